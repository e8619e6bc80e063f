// The ice-cream machine with its eight cups and colour button, and the shelf of four creams.
#include <algorithm>
#include <string>

#include "art/ice.h"
#include "game/frame/motion_helpers.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/props/ice_cream.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "sound/frozen.h"
#include "sound/fx.h"

namespace scenes::frozen {
namespace {

using props::kParked;

// The machine's place in the world, on its foot.
constexpr Vec2 kMachinePlace{Machines::kMachine4Place.x, -0.52F};
constexpr std::array<Vec2, level5::kCreams> kCreamRests{
    {{-2.5F, -0.35F}, {-0.9F, -0.35F}, {0.7F, -0.35F}, {2.3F, -0.35F}}};
constexpr std::array<Color, level5::kCreams> kCreamColours{rgb(0xff8fb0), rgb(0x9a6440), rgb(0x9be3c4), rgb(0x9fb5ff)};

// The batter bowl goes down as the cups fill: its batter sinks and narrows into the bowl with each cup, and the bowl is
// empty once the eighth is full. An empty cup shows no ice cream until the batter reaches it.
class BatterGoesIntoTheCups final : public Component {
 public:
  List<Obj> cups;

  void onLateFrame() override {
    constexpr float kEmpty = props::IceCreamMachine::kEmptyScoop;
    constexpr float kFull = 0.98F;
    float filled = 0;
    for (const Obj cup : cups) {
      const Obj scoop = cup->child(0);
      const float share = std::clamp((scoop->scale().y - kEmpty) / (kFull - kEmpty), 0.0F, 1.0F);
      scoop->setAlpha(scoop->scale().y > kEmpty + 0.005F ? 1.0F : 0.0F);
      filled += share / static_cast<float>(cups.count());
    }
    // Once the bowl is set upright it pours no more: what was falling from its lip has landed.
    const Obj stream = object()->child(level5::kBowlStream);
    const Ref<ParticleSystem> drops = stream->get<ParticleSystem>();
    if (filled > 0 && !drops->isEmitting() && drops->particleCount() > 0 && object()->angle() == 0) {
      stream->hide();
      stream->show();
    }
    if (filled == written_) return;
    const Obj mix = object()->child(level5::kBowlMix);
    if (written_ == 0) {
      place_ = mix->localPosition();
      size_ = mix->scale();
    }
    written_ = filled;
    if (filled <= 0) return;
    constexpr float kSinks = 0.95F;
    constexpr float kNarrows = 0.3F;
    mix->setLocalPosition(place_ + Vec3{0, -kSinks * filled});
    mix->setScale(size_ * (1 - kNarrows * filled));
    mix->setAlpha(filled >= 0.999F ? 0.0F : 1.0F);
  }

 private:
  float written_ = 0;
  Vec3 place_;
  Vec3 size_;
};

// At the machine the level sets the bowl down smaller than on the counter; from then on its pulse beats about that
// size, rather than swelling back to twice it whenever it is let go.
class PulsesAtTheMachine final : public Component {
 public:
  Obj machine;
  float beat = 1;  // how much larger than its size the pulse draws it

  void onLateFrame() override {
    constexpr float kAtTheMachine = 0.65F;  // the size the level gives it there
    if (done_ || !machine->shown()) return;
    done_ = true;
    const Ref<ScaleHelper2> pulse = object()->get<ScaleHelper2>();
    if (!pulse) return;
    pulse->FinalScale = {kAtTheMachine * beat, kAtTheMachine * beat, pulse->FinalScale.z};
    if (pulse->enabled()) {
      pulse->setEnabled(false);
      pulse->setEnabled(true);
    }
  }

 private:
  bool done_ = false;
};

}  // namespace

void aimBowlAtCups(const level5& level) {
  props::aim(streamOf(level.batter.bowl, level5::kBowlStream), {.targets = level.creamBowl,
                                                                .at = {0, 0.55F},
                                                                .width = 0.3F,
                                                                .clearance = 1.2F,
                                                                .needsContact = true,
                                                                .nozzle = level.batter.bowl->child(level5::kBowlRim)});
}

void layOutMachines(level5& level) {
  // The level raises the machine half a unit, which its parent makes up for, so that it stands on the counter.
  const Obj foot = group(kStage, {.name = "machineFoot", .at = {0, -0.5F}});
  const props::IceCreamMachine made = props::iceCreamMachine(
      foot, {.name = "machine4", .at = {kMachinePlace.x, kParked}, .scale = 0.82F, .hidden = true});
  level.machines.machine4 = made.machine;
  level.creamBowl = made.cups;
  level.machines.colorMachine4 = made.toppings;
  level.machines.btnMachine5 = pressable(made.button);
  level.machines.machine4Particle = made.sparkles;
  level.machines.machineSound5 = loopingAudio(made.machine, sound::frozen::machine);
  level.table = group(kStage, {.name = "table"});

  aimBowlAtCups(level);
  level.batter.bowl->add<BatterGoesIntoTheCups>()->cups = made.cups;
  const auto beats = level.batter.bowl->add<PulsesAtTheMachine>();
  beats->machine = made.machine;
  if (const Ref<ScaleHelper2> pulse = level.batter.bowl->get<ScaleHelper2>())
    beats->beat = pulse->FinalScale.x / level.batter.bowl->scale().x;
  std::vector<Vec2> cups;
  for (const Obj cup : made.cups)
    cups.push_back(kMachinePlace + Vec2{0, -0.5F} + cup->localPosition().xy() * 0.82F + Vec2{0, 1.2F});
  props::handClip(level.handIndi, "handIndiBowlIce", cups);

  level.machines.hanger5 = group(kStage, {.name = "hanger5", .at = Machines::kCreamShelfAway});
  sprite(level.machines.hanger5, art::ice::shelf, {.at = {0, -1.5F}, .scale = {0.85F, 1}, .order = 24});
  for (int i = 0; i < level5::kCreams; ++i) {
    const Obj bottle =
        sprite(level.machines.hanger5, art::ice::creamBottle[i],
               {.name = std::to_string(i), .tag = level5::kCreamTag, .at = kCreamRests[i], .scale = 0.7F, .order = 50});
    props::aim(props::stream(bottle, {0, 1.45F}, {props::Flow::cream, kCreamColours[i], 0.8F}),
               {.targets = made.cups, .at = {0, 0.7F}, .width = 0.3F, .clearance = 1, .needsContact = true});
    box(bottle, {1.3F, 2.7F}, {}, Starts::off)->grip = {1.8F, 2.7F};
    level.machines.creams2.push_back(item(bottle));
    level.machines.creamPos2.push_back(kCreamRests[i]);
    made.cups[i]->child(0)->child(0)->setSprite(art::ice::cupTint[i]);
  }
  audio(made.machine, sound::frozen::makeIceCream)->playOnShow = true;
}

}  // namespace scenes::frozen
