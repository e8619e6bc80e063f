// The mixing machine, whose bowl takes the batter, and the trolley that brings what goes into it.
#include <algorithm>
#include <string>

#include "art/donuts.h"
#include "art/kitchen.h"
#include "game/frame/idle_motion.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/mixer.h"
#include "scenes/props/pourers.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/donuts/donuts.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::donuts {
namespace {

using props::kParked;

constexpr Vec2 kSeat{0, -1.45F};                  // of the machine, under the bowl's middle
constexpr Vec2 kRim = kSeat + Vec2{0, 2.05F};     // where what is poured lands
constexpr float kLayerScale = 0.82F;              // the bowl's pictures into the machine's bowl
constexpr int kInBowl = props::kVesselOrder + 1;  // over the bowl's back, under its front
constexpr float kOnTrolley = 0.62F;
constexpr float kTrolleyX = 16.12F;

// The whirls show while the things in the bowl are mixed, and are gone once they have gathered into dough.
class FollowsMix final : public Component {
 public:
  Obj mix;
  void onLateFrame() override {
    const float made = std::min(1.0F, mix->alpha());
    object()->child(0)->setAlpha(std::clamp(std::min(made / 0.3F, (0.95F - made) / 0.45F), 0.0F, 1.0F));
  }
};

// Out of the batter the dough gathers, from a little in the middle into the ball that is turned out onto the table.
class Gathers final : public Component {
 public:
  void onLateFrame() override {
    const float made = std::min(1.0F, object()->parent()->alpha());
    object()->setScale(kLumpScale * (0.5F + 0.5F * made));
    // Nothing has gathered in an empty bowl: the lump shows only once the mixing has begun.
    object()->setAlpha(std::clamp((made - 0.15F) / 0.35F, 0.0F, 1.0F));
  }
  static constexpr float kLumpScale = 0.9F;
};

Obj layer(Obj bowl, Sprite picture, Color color = {}) {
  return sprite(bowl, picture,
                {.at = kRim - Vec2{0, 0.62F}, .scale = kLayerScale, .color = color, .alpha = 0, .order = kInBowl});
}

Obj whirl(Obj bowl, Vec2 at, float speed, Obj mix) {
  const Obj spinning = group(bowl, {.name = "whirl", .at = kRim + at, .order = kInBowl + 2});
  sprite(spinning, art::donuts::whirl, {.scale = 0.8F, .alpha = 0});
  const auto rotate = spinning->add<Rotate>();
  rotate->speed = speed;
  rotate->setEnabled(false);
  spinning->add<FollowsMix>()->mix = mix;
  return spinning;
}

// The machine is the bowl's child 0, then come the children that the steps name.
Obj machineBowl(level4& level, Obj table) {
  namespace pictures = art::kitchen;
  const Obj bowl = group(table, {.name = "bowl", .at = {0.65F, kParked}, .order = props::kApplianceOrder});
  const props::Mixer mixer = props::mixer(bowl, {.buttons = 0, .handle = true}, {.at = kSeat});
  layer(bowl, pictures::bowlFlour);
  layer(bowl, pictures::bowlWater);
  layer(bowl, pictures::bowlCustard);
  layer(bowl, pictures::bowlMilk);
  const Obj yolk = layer(bowl, pictures::bowlEgg);
  layer(bowl, pictures::bowlSugar);
  const Obj mix = layer(bowl, pictures::bowlMix, kDough);
  sprite(mix, art::donuts::doughLump, {.at = {0, 0.8F}, .scale = Gathers::kLumpScale * 0.5F, .lift = 1})
      ->add<Gathers>();
  level.mixtureParticleF = props::splashes(bowl, kDough, 2.6F, {.at = kRim, .order = kInBowl + 6});
  level.machineSound = loopingAudio(bowl, sound::fx::juicer);
  level.machineDoneSound = audio(bowl, sound::fx::ding);
  level.batter.eggCrackSound = audio(bowl, sound::fx::eggCrack);
  const auto mixIt = audio(bowl, sound::voice::holdTheHandle);
  props::cue(
      bowl, [handle = mixer.handle] { return handle->get<Shape>()->enabled(); }, [mixIt] { mixIt->play(); });
  whirl(bowl, {-0.55F, -0.05F}, 7, mix);
  whirl(bowl, {0.55F, 0.05F}, -7, mix);
  box(bowl, {3.8F, 3}, kRim + Vec2{0, 0.3F}, Starts::off);

  level.handle = pressable(mixer.handle);
  level.batter.egg = item(props::egg(table, {.name = "egg", .at = game::donut_batter::kEggAside.xy(), .scale = 0.9F}));
  // It knocks on the bowl's rim, in front of the machine's head rather than above it.
  animate(level.tableItems, props::cracking("eggMove2", level.batter.egg, bowl, yolk, 2.1F));
  return bowl;
}

// Each waits off to the right with the trolley's other load.
Obj pourer(Obj table, const char* name, const props::Ingredient& what, Vec3 aside, Obj bowl) {
  const props::Landing landing{.targets = {bowl}, .at = kRim, .width = 1.8F, .clearance = 1.6F, .needsContact = true};
  return item(props::pourer(table, what, landing, {.name = name, .at = aside.xy(), .scale = kOnTrolley}));
}

}  // namespace

void layOutBatter(level4& level, Obj table, const props::Kitchen& kitchen) {
  level.batter.bowl = item(machineBowl(level, table), {.pulses = false});
  level.batter.board = sprite(table, art::donuts::trolley, {.name = "trolley", .at = {kTrolleyX, 0.09F}, .order = 12});
  sprite(level.batter.board, art::donuts::eggCup, {.at = {1.1F, -1.2F}, .lift = 1});
  level.plateItemPos = group(kStage, {.name = "plateItemPos", .at = {5.04F, 0.14F}});

  const Obj bowl = level.batter.bowl;
  level.batter.powder = pourer(table, "powder", props::kFlour.tippedRight(), game::donut_batter::kPowderAside, bowl);
  level.batter.jug = pourer(table, "jug", props::kWater, game::donut_batter::kJugAside, bowl);
  level.batter.powder2 =
      pourer(table, "powder2", props::kCustardPowder.tippedRight(), game::donut_batter::kPowder2Aside, bowl);
  level.batter.milk = pourer(table, "milk", props::kMilk.tippedRight(), game::donut_batter::kMilkAside, bowl);
  props::drainsInto(level.batter.milk, bowl->child(level4::kMilkLayer));
  level.batter.sugar = pourer(table, "sugar", props::kSugar, game::donut_batter::kSugarAside, bowl);
  level.putALlThingsInChoclatemix = audio(kitchen.sounds, sound::voice::putItAllIn);
}

}  // namespace scenes::donuts
