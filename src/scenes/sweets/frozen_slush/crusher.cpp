// The crushed-ice machine, which two of the scenes bring: one has it stand over the bowl while the hammer breaks the
// tray, the other crushes the ice with it and spoons it into four bowls that hang under the slush machine.
#include <algorithm>
#include <string>

#include "art/ice.h"
#include "art/kitchen.h"
#include "game/frame/extension_methods.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/ice.h"
#include "scenes/props/slush_machine.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "sound/frozen.h"
#include "sound/fx.h"

namespace scenes::frozen {
namespace {

// Under the slush machine, out of view below the stage until the level lowers the rack for them.
constexpr float kBowlsHeight = -3.85F;
constexpr std::array<float, 4> kBowlColumns{0.9F, 2.85F, 4.8F, 6.75F};
// How long the machine takes to come down over the bowls once the glass is to be chosen.
constexpr float kMachineArrives = 0.7F;

// How much of its heap the big bowl keeps for the glass once the four small bowls have had their shares.
constexpr float kShare = 0.14F;
constexpr float kKept = 1 - 4 * kShare;
constexpr float kKeptHeap = 0.6F;  // the alpha of the glass bowl's heap that draws it as high as that

// A heap of crushed ice sunk to `left` of itself, its foot kept where it was.
void sink(Obj heap, Vec3 size, Vec3 place, float left) {
  const float foot = heap->sprite() ? boundsOf(*heap->sprite()).min.y * size.y : 0;
  heap->setScale({size.x * (0.5F + 0.5F * left), size.y * left, size.z});
  heap->setLocalPosition(place + Vec3{0, foot * (1 - left)});
}

// The big bowl gives up its crushed ice as the small bowls take it: its heap sinks by a share for each small bowl's
// fill, so that the ice is seen to leave it.
class GivesItsIce final : public Component {
 public:
  Obj heap;
  List<Obj> shares;
  Vec3 size;
  Vec3 place;

  void onLateFrame() override {
    float given = 0;
    for (const Obj share : shares) given += share->alpha();
    sink(heap, size, place, std::clamp(1 - kShare * given, kKept, 1.0F));
  }
};

// Once its ice has melted into it, a tank's slush goes down while its tap pours, so that what fills the glass is seen
// to leave the tank; some is always left in it.
class PoursOut final : public Component {
 public:
  Obj slush;
  Obj nozzle;  // the tap's, under the tank
  Vec3 full;
  Vec3 fullPlace;
  bool melted = false;

  void onLateFrame() override {
    if (!melted) return;
    bool pouring = false;
    for (const Obj& part : nozzle->children()) {
      const Ref<ParticleSystem> stream = part->get<ParticleSystem>();
      pouring = pouring || (stream && stream->isEmitting());
    }
    if (!pouring) return;
    constexpr float kDrains = 0.2F;  // of a full tank, each second
    constexpr float kLowest = 0.5F;
    left_ = std::max(kLowest, left_ - kDrains * world().frameTime());
    sink(slush, full, fullPlace, left_);
  }

 private:
  float left_ = 1;
};

// The machine's tanks, from left to right.
List<Obj> tanksOf(Obj machine) {
  List<Obj> tanks;
  for (const Obj tank : machine->child(0)->children()) {
    if (tank->tag == level5::kMouldTag) tanks.push_back(tank);
  }
  std::ranges::sort(tanks, {}, [](Obj tank) { return tank->position().x; });
  return tanks;
}

// The flavour of a tank, which its name numbers.
Color flavourOf(Obj tank) {
  const int colour = tank->name.back() - '0';
  return props::kSlushTints[std::clamp(colour, 0, props::kSlushColours - 1)];
}

// The nozzles of the machine's taps, from left to right, as its tanks are.
List<Obj> nozzlesOf(Obj machine) {
  List<Obj> nozzles;
  for (const Obj part : machine->child(0)->children()) {
    if (part->name == "nozzle") nozzles.push_back(part);
  }
  std::ranges::sort(nozzles, {}, [](Obj nozzle) { return nozzle->position().x; });
  return nozzles;
}

// Before the ice goes in, each tank holds only a little of its flavour's syrup, in its colour, on its floor: the ice
// the child tipped in melts into it and it rises to a tank of slush, so that the colour is seen to come from the tank.
constexpr float kSyrup = 0.35F;

void syrupInTheTanks(Obj machine) {
  for (const Obj tank : tanksOf(machine)) {
    const Obj slush = tank->child(0);
    sink(slush, slush->scale(), slush->localPosition(), kSyrup);
  }
}

// Once the glass is to be chosen, the four small bowls rise one after another into the tanks of the machine above
// them and tip their ice in, so that the ice the child shared out is seen to go into the slush.
void bowlsIntoTheTanks(const List<Obj>& bowls, Obj machine) {
  constexpr float kSoaking = 2.0F;
  const List<Obj> tanks = tanksOf(machine);
  const List<Obj> nozzles = nozzlesOf(machine);
  for (int i = 0; i < bowls.count() && i < tanks.count() && i < nozzles.count(); ++i) {
    const Obj bowl = bowls[i];
    const float delay = kMachineArrives + 0.2F * static_cast<float>(i);
    // The bowls and the machine hang from the same rack, which is still coming down: the way up to each tank is
    // taken within the rack.
    const Vec3 up = tanks[i]->position() - bowl->position();
    tween::moveTo(bowl, {.position = bowl->localPosition() + up,
                         .time = 0.5F,
                         .delay = delay,
                         .ease = Ease::easeInOutCubic,
                         .local = true});
    tween::rotateTo(bowl, {.rotation = Vec3{0, 0, -40}, .time = 0.5F, .delay = delay});
    // What it tipped in stays as a heap of crushed ice on the tank's slush, so that the tanks are seen to hold it.
    const Obj heap = sprite(tanks[i], art::ice::crushedIce, {.name = "crushedIce", .at = {0, 0.13F}, .scale = 0.45F});
    heap->setSiblingIndex(1);
    heap->hide();
    // The syrup on the tank's floor, as it was laid out, and the slush it rises to.
    const Obj slush = tanks[i]->child(0);
    const Vec3 syrupSize = slush->scale();
    const Vec3 syrupPlace = slush->localPosition();
    const float foot = slush->sprite() ? boundsOf(*slush->sprite()).min.y : 0;
    const Vec3 full{syrupSize.x / (0.5F + 0.5F * kSyrup), syrupSize.y / kSyrup, syrupSize.z};
    const Vec3 fullPlace = syrupPlace - Vec3{0, foot * (full.y - syrupSize.y)};
    const Color flavour = flavourOf(tanks[i]);
    const auto drains = tanks[i]->add<PoursOut>();
    drains->slush = slush;
    drains->nozzle = nozzles[i];
    drains->full = full;
    drains->fullPlace = fullPlace;
    tween::scaleTo(bowl, {.scale = bowl->scale() * 0.5F,
                          .time = 0.5F,
                          .delay = delay,
                          .ease = Ease::easeInCubic,
                          .onComplete = [bowl, heap, slush, full, fullPlace, flavour, drains] {
                            bowl->hide();
                            heap->show();
                            // The ice sinks into the syrup of the tank it lies in and melts into its slush, so
                            // that the slush the tap pours is seen to be made of the ice the child tipped in.
                            const Vec3 lying = heap->localPosition();
                            const Vec3 size = heap->scale();
                            const auto soaks = [heap, lying, size, slush, full, fullPlace, flavour,
                                                drains](float sunk) {
                              constexpr float kSinks = 0.35F;
                              constexpr float kTakesTheColour = 0.7F;
                              heap->setLocalPosition(lying + Vec3{0, -kSinks * sunk});
                              heap->setScale(size * (1 - 0.3F * sunk));
                              // It takes the syrup's colour as it soaks in it and melts away wholly, so that the
                              // tank is left holding clean slush of its flavour, the ice in it all slush now.
                              heap->setAlpha(1 - sunk);
                              if (sunk >= 1) {
                                heap->hide();
                                drains->melted = true;
                              }
                              const float tint = kTakesTheColour * sunk;
                              heap->get<Graphic>()->color = {1 + (flavour.r - 1) * tint, 1 + (flavour.g - 1) * tint,
                                                             1 + (flavour.b - 1) * tint, 1};
                              sink(slush, full, fullPlace, kSyrup + (1 - kSyrup) * sunk);
                            };
                            ExtensionMethods::ValueUpdate(heap, 0, 1, kSoaking, soaks);
                          }});
  }
}

}  // namespace

void standsOnTheFloor(Obj bowl, Vec2 size) {
  // The bowl's inner floor, above its foot.
  constexpr float kFloor = -0.88F;
  const Obj layer = bowl->child(0);
  layer->setScale(1);
  layer->setLocalPosition({});
  // The heap grows from its foot on the floor, and its picture stands on that foot.
  const Obj heap = layer->find("heap");
  heap->setLocalPosition({0, kFloor});
  const Obj picture = heap->child(0);
  picture->setScale({size.x, size.y, 1});
  picture->setLocalPosition({0, -boundsOf(art::ice::bowlCrushed).min.y * size.y});
}

void layOutCrusher(level5& level, const props::Kitchen& kitchen, Vec2 at) {
  const props::Crusher made = props::crusher(kStage, {.at = at});
  level.machine = pressable(made.machine, {.pulses = false});
  level.sideSteps.handle = made.handle;
  level.sideSteps.machineSound = loopingAudio(made.machine, sound::fx::juicer);
  level.sideSteps.crushIce = audio(kitchen.sounds, sound::frozen::crushTheIce);
  animate(level.tableItems, Clip("machineAniN").angle(made.handle, {{0, 0}, {0.6F, -180}, {1.2F, -360}}).looping());
}

void standByBowl(level5& level) {
  // It goes once the bowl under it has.
  const Obj machine = level.machine;
  props::cue(
      level.tableItems, [bowl = level.bowlIce] { return bowl->position().y < -5; },
      [machine] {
        slideInWorld(machine, {level5::kIcePlaces.machine.x, -11.38F});
      });
}

void crushIntoBowls(level5& level, const props::Kitchen& kitchen) {
  level.machine->setPosition(level5::kIcePlaces.machine);
  level.bowlIce->setPosition(level5::kIcePlaces.iceBowl);
  // As large as it is once carried and set down again.
  level.bowlIce->setScale(0.9F);
  item(level.bowlIce);
  level.iceFall = level.machine->find("snow")->get<ParticleSystem>();

  // The crushed ice fills the bowl under the machine, and pours from it as its child 0.
  const Obj crushed = sprite(level.bowlIce, art::ice::bowlCrushed,
                             {.name = "crushed", .at = {0, 0.25F}, .scale = 0.9F, .alpha = 0, .lift = 2});
  level.sideSteps.crushedIce = crushed;
  const Obj rack = group(level.hanger3, {.name = "iceBowls", .at = {-2.17F, kBowlsHeight}});
  for (int i = 0; i < 4; ++i) {
    const Obj bowl = props::glassBowl(
        rack, art::ice::bowlCrushed,
        {.name = std::to_string(i), .tag = level5::kMouldTag, .at = {kBowlColumns[i], 0}, .scale = 0.55F});
    level.slushMachine.icecreamBowls.push_back(bowl);
    level.slushMachine.crushIceInBowl.push_back(bowl->child(0));
    // Narrower than the bowl's floor and a little taller than wide, so that it heaps up to the rim within its sides.
    standsOnTheFloor(bowl, {0.78F, 1.0F});
  }
  // From the rim that the carried bowl tips down, drawn in front of both bowls so that the ice is seen to fall.
  const Ref<ParticleSystem> pour = props::stream(level.bowlIce, {1.5F, 0.6F}, {props::Flow::grains, rgb(0xf2fbff)});
  pour->object()->setSiblingIndex(0);
  pour->object()->setLift(props::kVesselDepth + 3);
  props::aim(pour, {.targets = level.slushMachine.icecreamBowls,
                    .at = {0, -0.1F},
                    .width = 0.4F,
                    .clearance = 1.4F,
                    .needsContact = true});
  level.slushMachine.iceDropSound = audio(kitchen.sounds, sound::fx::ice);
  // The glass's crushed ice is spooned from what the big bowl kept.
  const Obj kept = level.bowlIce2->child(0);
  // Its heap stands on the bowl's floor, a little lower than full: the layer's alpha is the heap's size.
  kept->setAlpha(kKeptHeap);
  props::cue(
      level.tableItems, [cabinet = level.slushMachine.gridWaffles] { return cabinet->shown(); },
      [bowls = level.slushMachine.icecreamBowls, machine = level.hanger3->find("slushMachine")] {
        bowlsIntoTheTanks(bowls, machine);
      });
  const auto gives = level.bowlIce->add<GivesItsIce>();
  gives->heap = crushed;
  gives->shares = level.slushMachine.crushIceInBowl;
  gives->size = crushed->scale();
  gives->place = crushed->localPosition();
  // The rack brings only the bowls at first: the slush machine, which would stand above them under the banner and
  // past the top of the screen, comes once they are full and the glass is to be chosen.
  level.hanger3->find("mouldRack")->hide();
  level.hanger3->find("slushMachine")->hide();
  syrupInTheTanks(level.hanger3->find("slushMachine"));
}

}  // namespace scenes::frozen
