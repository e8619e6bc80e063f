#include "scenes/diner/kitchen/stove_and_pan.h"

#include "art/kitchen.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/props/streams.h"
#include "sound/fx.h"

namespace scenes::kitchen {
namespace {

using game::kitchen::Frying;
using game::kitchen::Serving;
using game::kitchen::Stirring;
using props::kParked;

constexpr Vec2 kAbovePan{0, 2.1F};  // where the hand's clip ends, over the pan on its stove
constexpr Vec2 kInPan{0, 1.15F};    // of the stove, where the oil lands

Obj oilBottle(Obj stove) {
  const Obj bottle = group(kStage, {.name = "oil", .at = {Frying::kPlaces.oil.x, kParked}, .order = props::kToolOrder});
  const auto stream = props::stream(bottle, {0, 1.5F}, {props::Flow::liquid, rgb(0xffd24a), 0.8F});
  props::aim(stream, {.targets = {stove}, .at = kInPan, .width = 2, .clearance = 1.2F, .needsContact = true});
  sprite(bottle, art::kitchen::oil);
  box(bottle, {1.6F, 3.1F}, {}, Starts::off);
  return kitchenItem(bottle);
}

// The stirring spoon touches the pan with its bowl, its child "spoonDCollider".
Obj stirringSpoon() {
  const Obj spoon = group(kStage, {.name = "spoonD",
                                   .at = {Frying::kPlaces.spoonD.x, kParked},
                                   .angle = Stirring::kSpoonAtRest,
                                   .order = props::kToolOrder});
  const Obj tip = group(spoon, {.name = "spoonDCollider", .at = {0, 1.2F}});
  box(tip, {1.2F, 1}, {}, Starts::off);
  kitchenItem(tip, {.pulses = false, .frozen = false});
  sprite(spoon, art::kitchen::fryingSpoon);
  box(spoon, {1.4F, 4}, {}, Starts::off);
  return kitchenItem(spoon);
}

}  // namespace

StoveAndPan stoveAndPan(levelFries& level, Vec2 portionsAt, const std::function<void(Obj pan)>& more) {
  const Obj pan = level.fryPan;
  if (more) more(pan);
  level.frying.stoveSound = loopingAudio(level.stove, sound::fx::sizzle);
  level.oil = oilBottle(level.stove);
  level.frying.spoonD = stirringSpoon();
  // Its bowl is its pivot, which is where it empties into a serving.
  const Obj spoon2 =
      sprite(kStage, art::kitchen::slottedSpoon,
             {.name = "spoonD2", .at = {Serving::kSpoonReady.x, kParked}, .order = props::kToolOrder, .hidden = true});
  const Obj load = group(spoon2, {.name = "load", .lift = 1, .hidden = true});
  box(spoon2, {1.6F, 2.8F}, {0, 0.6F}, Starts::off);
  level.serving.spoonD2 = kitchenItem(spoon2);

  props::handClip(level.handIndi, "handIndiFries", {portionsAt, levelFries::kStovePlace.xy() + kAbovePan});
  return {.stove = level.stove, .pan = pan, .spoonLoad = load};
}

}  // namespace scenes::kitchen
