#include "scenes/diner/kitchen/stove_and_pan.h"

#include "art/kitchen.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/props/lying_tool.h"
#include "scenes/props/stove.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "sound/fx.h"

namespace scenes::kitchen {
namespace {

using game::kitchen::Frying;
using game::kitchen::Serving;
using game::kitchen::Stirring;
using props::kParked;

constexpr Vec2 kPanOnStove{0, 0.55F};
constexpr Vec2 kSlots[]{{-0.75F, 0.05F}, {0.75F, 0.05F}};
constexpr float kSlotScale = 0.55F;
// Under what is fried in it, whose pieces are drawn at 35, and over the flames; its rim then goes over them.
constexpr int kPanOrder = 33;
constexpr Vec2 kFlamesUnderPan{0, -0.45F};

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
  // Beside the stove it lies on its back on the counter, bowl to the right, with its shadow; taken up, it stirs.
  props::liesFlatAtRest(spoon,
                        {.angle = -84, .shadeAt = {0, -0.3F}, .shadeLength = 2.6F, .held = Stirring::kSpoonAtRest});
  return kitchenItem(spoon);
}

}  // namespace

Obj oilBottle(std::string name, float x, const props::Landing& landing) {
  const Obj bottle = group(kStage, {.name = std::move(name), .at = {x, kParked}, .order = props::kToolOrder});
  props::aim(props::stream(bottle, {0, 1.5F}, {props::Flow::liquid, rgb(0xffd24a), 0.8F}), landing);
  sprite(bottle, art::kitchen::oil);
  box(bottle, {1.6F, 3.1F}, {}, Starts::off);
  return kitchenItem(bottle);
}

StoveAndPan stoveAndPan(levelFries& level, Vec2 portionsAt, const std::function<void(Obj pan)>& more) {
  const props::Stove stove = props::stove(kStage, {.name = "stove", .at = {Frying::kPlaces.stove.x, kParked}});
  level.stove = kitchenItem(stove.body, {.pulses = false});
  const Obj pan = sprite(stove.body, art::kitchen::fryingPan,
                         {.name = "fryPan", .at = props::kOnTheGrate + kPanOnStove, .order = kPanOrder});
  const Obj oil = sprite(pan, art::kitchen::panOil, {.name = "oil", .at = {0, 0.06F}, .alpha = 0, .lift = 1});
  // The golden film that the frying leaves in the pan, seen once the stirring begins.
  sprite(oil, art::kitchen::panOilFilm, {.name = "film", .alpha = 0});
  for (const Vec2 slot : kSlots) group(pan, {.name = "slot", .at = slot, .scale = kSlotScale});
  sprite(pan, art::kitchen::fryingPanRim, {.name = "rim", .lift = 10});
  if (more) more(pan);
  // The pan's foot sinks below the grate, so the flames lick up in front of it, low, from under its bottom.
  const Obj flames = stove.flames->object();
  flames->setOrder(kPanOrder + 1);
  flames->setLocalPosition(props::kOnTheGrate + kFlamesUnderPan);
  stove.flames->emitter.speed = {0.5F, 0.8F};
  stove.flames->emitter.size = {0.35F, 0.6F};
  box(pan, {3, 1.2F}, {}, Starts::off);
  pan->add<Body>();
  // What is carried to the stove goes into the pan, so it meets the stove only once it is over the pan's middle; a
  // press anywhere on the stove or its pan still turns the knob.
  const auto meets = stove.body->get<BoxShape>();
  const Vec2 panMiddle = props::kOnTheGrate + kPanOnStove;
  meets->grip = {meets->size.x, (panMiddle.y - (meets->centre.y - (meets->size.y / 2))) * 2};
  meets->size = {0.8F, 0.8F};
  meets->centre = panMiddle;
  level.fryPan = pan;
  level.frying.stoveSound = loopingAudio(stove.body, sound::fx::sizzle);

  level.oil = oilBottle("oil", Frying::kPlaces.oil.x,
                        {.targets = {stove.body},
                         .at = props::kOnTheGrate + kPanOnStove,
                         .width = 2,
                         .clearance = 1.2F,
                         .needsContact = true});
  level.frying.spoonD = stirringSpoon();
  const Obj spoon2 =
      sprite(kStage, art::kitchen::slottedSpoon,
             {.name = "spoonD2", .at = {Serving::kSpoonReady.x, kParked}, .order = props::kToolOrder, .hidden = true});
  // Its bowl is its pivot, which is where it empties into a serving.
  const Obj load = group(spoon2, {.name = "load", .lift = 1, .hidden = true});
  box(spoon2, {1.6F, 2.8F}, {0, 0.6F}, Starts::off);
  level.serving.spoonD2 = kitchenItem(spoon2);

  props::handClip(level.handIndi, "handIndiFries",
                  {portionsAt, Frying::kPlaces.stove.xy() + props::kOnTheGrate + kPanOnStove + Vec2{0, 1}});
  return {.stove = stove.body, .pan = pan, .spoonLoad = load};
}

}  // namespace scenes::kitchen
