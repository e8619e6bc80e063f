/*
 * Lays out the batter stage: builds the bowl first, then the sieve, pourers, egg and whisk around
 * it, and stores each in the BatterStage that the steps work with. The caller's `item` turns the
 * bowl and the tools into draggable things, while Look supplies the pictures, colours, tilts and
 * resting places. The bowl has to come first, since the streams, the cracking egg and the whisk's
 * collider are all tied to it or to its layers.
 */
#include "scenes/sweets/batter_stage.h"

#include "art/cupcake.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/pourers.h"
#include "scenes/props/utensils.h"
#include "sound/fx.h"

namespace scenes::batter_stage {
namespace {

using props::kParked;

// Shared by both powders and the jug only; the milk and the sugar take their x from Look, so a
// change here does not move them.
constexpr float kToolsX = 4;
constexpr float kEggX = 3.07F;
constexpr float kWhiskX = 5.07F;

Obj mixingBowl(Obj parent, const Look& look, float x) {
  namespace pictures = art::kitchen;
  // The layers are later fetched by child index, so this list must keep the order of BatterStage's
  // layer constants.
  return props::mixingBowl(parent,
                           {look.firstLayer,
                            {pictures::bowlWater},
                            {look.thirdLayer},
                            {pictures::bowlMilk},
                            {pictures::bowlEgg},
                            {pictures::bowlSugar},
                            look.batter},
                           {props::Flow::liquid, look.batterColor, 1.6F}, {.name = "bowl", .at = {x, kParked}});
}

}  // namespace

// Needs the frame's table items and hand, and the kitchen's sounds, to exist already. Run it once
// per stage: bowlItems is appended to, so a second run would leave the old bowl's layers at the
// low indices.
void layOutBatter(RecipeLevel& frame, BatterStage& batter, const std::function<Obj(Obj)>& item,
                  const props::Kitchen& kitchen, const Look& look) {
  // The bowl comes straight up to its place, and the hints stand over its rim.
  const float bowlX = batter.places().bowl.x;
  // Things under `counter` get kForward from their parent, but the arrow hangs on the stage
  // itself, so the offset is added here: 0.3 - 0.7 puts the rim at y -0.4.
  const Vec2 rim = Vec2{bowlX, 0.3F} + kForward;
  const Obj counter = group(frame.tableItems, {.name = "batter", .at = kForward});
  batter.bowl = item(mixingBowl(counter, look, bowlX));
  for (int i = 0; i < BatterStage::kBowlItems; ++i) batter.bowlItems.push_back(batter.bowl->child(i));
  props::heapsUp(batter.bowlItems[BatterStage::kPowderLayer], {0, 0.3F});
  if (look.heapsUp) props::heapsUp(batter.bowlItems[BatterStage::kPowder2Layer], {-0.72F, 0.55F});
  props::heapsUp(batter.bowlItems[BatterStage::kSugarLayer], {0.97F, 0.65F});

  const props::Landing inBowl = props::intoBowl(batter.bowl);
  const auto pourer = [&](const char* name, const props::Ingredient& what, float x, const props::Landing& landing) {
    return item(props::pourer(counter, what, landing, {.name = name, .at = {x, kParked}}));
  };
  // The sieve rides in on the bowl. It lies over the rim and under the stream, which ends in its mesh.
  batter.stainer =
      props::sieve(group(batter.bowl, {.name = "sieveRest", .at = {0, 1.12F}}),
                   {.name = "stainer", .at = BatterStage::kSieveRest.xy(), .order = props::kToolOrder - 2});
  // A copy, so that only the first powder gets the narrower, higher landing; the other pourers
  // keep inBowl unchanged.
  props::Landing throughSieve = inBowl;
  throughSieve.width = 1;
  throughSieve.at.y = 1.4F;
  throughSieve.clearance = 2;
  batter.powder = pourer("powder", look.firstPowder, kToolsX, throughSieve);
  batter.powder->setAngle(look.powderTilt);
  batter.jug = pourer("jug", props::kWater, kToolsX, inBowl);
  batter.powder2 = pourer("powder2", look.secondPowder, kToolsX, inBowl);
  batter.milk = pourer("milk", props::kMilk, look.milkX, inBowl);
  batter.milk->setAngle(look.milkTilt);
  props::drainsInto(batter.milk, batter.bowlItems[BatterStage::kMilkLayer]);
  batter.sugar = pourer("sugar", props::kSugar, look.sugarX, inBowl);
  batter.egg = item(props::egg(counter, {.name = "egg", .at = {kEggX, kParked}}));
  animate(frame.tableItems, props::cracking("eggMove2", batter.egg, batter.bowl,
                                            batter.bowl->child(BatterStage::kEggLayer), look.eggHeight));
  props::handClip(frame.handIndi, "handIndiBowl", {rim + Vec2{0, 0.3F}});

  batter.grander = item(props::whisk(counter, {.name = "grander", .at = {kWhiskX, kParked}}));
  batter.bowlCollider = group(batter.bowl, {.name = "bowlCollider", .at = {0, 0.7F}});
  // Being a child of the bowl, the collider moves with it. The box reaches from -0.1 to 1.5 above
  // the bowl's origin, and starts off, so it has to be switched on before the whisk can meet it.
  box(batter.bowlCollider, {2.2F, 1.6F}, {}, Starts::off);
  props::dipInto(batter.grander, batter.bowlCollider, Rect::around({0, 0.1F}, {2, 0.4F}));
  frame.arrow = props::stirArrow(kStage, rim);
  batter.mixParticle = props::splashes(batter.bowlCollider, look.batterColor, 2.4F, {.lift = props::kVesselDepth + 1});
  // One clip per name, all moving the same whisk: the default Look makes one, the layer cakes' two
  // names make two.
  for (const std::string_view clip : look.whiskClips)
    animate(frame.tableItems, props::stirring(std::string(clip), batter.grander));
  batter.eggCrackSound = audio(kitchen.sounds, sound::fx::eggCrack);
  batter.granderSOund = audio(kitchen.sounds, sound::fx::whisk);
}

}  // namespace scenes::batter_stage
