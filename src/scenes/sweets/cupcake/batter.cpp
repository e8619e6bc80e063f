// The mixing bowl, and all that goes into it.
#include "art/cupcake.h"
#include "art/kitchen.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/pourers.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/cupcake/cupcake.h"
#include "sound/fx.h"

namespace scenes::cupcake {
namespace {

using props::kParked;

// The steps place things around the middle of the stage; this brings them forward on the counter.
constexpr Vec2 kForward{0, -0.7F};
// The arrow and the hand's clip get this point as it stands, while the bowl hangs under a table
// group already moved by kForward, so the shift is added by hand: (-0.77, 0.3) becomes (-0.77,
// -0.4).
constexpr Vec2 kBowlRim = Vec2{-0.77F, 0.3F} + kForward;
constexpr Color kBatterColor = rgb(0xffe19a);

// layOutBatter later takes the bowl's children by index and reads them through level2's layer
// constants, so the order of these pictures has to agree with those constants. The x of -0.77 is
// the same as in kBowlRim: move one and the other must follow.
Obj mixingBowl(Obj table) {
  namespace pictures = art::kitchen;
  return props::mixingBowl(table,
                           {{pictures::bowlFlour},
                            {pictures::bowlWater},
                            {pictures::bowlCustard},
                            {pictures::bowlMilk},
                            {pictures::bowlEgg},
                            {pictures::bowlSugar},
                            {art::cupcake::bowlBatter}},
                           {props::Flow::liquid, kBatterColor, 1.6F}, {.name = "bowl", .at = {-0.77F, kParked}});
}

// Needs level.bowl to be set, since the landing, the sieve and the egg's crack are all built on
// it.
void addIngredients(level2& level, Obj table) {
  const props::Landing inBowl = props::intoBowl(level.bowl);
  const auto pourer = [table](const char* name, const props::Ingredient& what, float x, const props::Landing& landing) {
    return item(props::pourer(table, what, landing, {.name = name, .at = {x, kParked}}));
  };

  // The sieve rides in on the bowl. It lies over the rim and under the stream, which ends in its mesh.
  level.stainer = props::sieve(group(level.bowl, {.name = "sieveRest", .at = {0, 1.12F}}),
                               {.name = "stainer", .at = {-0.01F, 0.22F}, .order = props::kToolOrder - 2});
  // Only the flour uses this copy. It keeps the bowl's target and changes just where the stream
  // ends and how wide and high it is, so the other pourers still get inBowl untouched.
  props::Landing throughSieve = inBowl;
  throughSieve.width = 1;
  throughSieve.at.y = 1.4F;
  throughSieve.clearance = 2;

  level.powder = pourer("powder", props::kFlour, 4, throughSieve);
  level.jug = pourer("jug", props::kWater, 4, inBowl);
  level.powder2 = pourer("powder2", props::kCustardPowder, 4, inBowl);
  level.milk = pourer("milk", props::kMilk, 3.07F, inBowl);
  level.sugar = pourer("sugar", props::kSugar, 3.07F, inBowl);
  level.egg = item(props::egg(table, {.name = "egg", .at = {3.07F, kParked}}));
  // The egg's layer is looked up by name, unlike the layers in bowlItems, so renaming that picture
  // breaks the crack.
  animate(level.tableItems, props::cracking("eggMove2", level.egg, level.bowl, level.bowl->find("bowl_egg")));
  props::handClip(level.handIndi, "handIndiBowl", {kBowlRim + Vec2{0, 0.3F}});
}

void addWhisk(level2& level, Obj table) {
  level.grander = item(props::whisk(table, {.name = "grander", .at = {5.07F, kParked}}));
  // A child of the bowl, so the area that the whisk dips into and the splashes travel with the
  // bowl when it moves.
  level.bowlCollider = group(level.bowl, {.name = "bowlCollider", .at = {0, 0.7F}});
  box(level.bowlCollider, {2.2F, 1.6F}, {}, Starts::off);
  props::dipInto(level.grander, level.bowlCollider, Rect::around({0, 0.1F}, {2, 0.4F}));
  level.arrow = props::stirArrow(kStage, kBowlRim);
  level.mixParticle = props::splashes(level.bowlCollider, kBatterColor, 2.4F, {.lift = props::kVesselDepth + 1});
  animate(level.tableItems, props::stirring("granderAni", level.grander));
}

}  // namespace

// The bowl comes first: addIngredients and addWhisk both hang things on level->bowl.
void layOutBatter(Ref<level2> level, const props::Kitchen& kitchen) {
  const Obj table = group(level->tableItems, {.name = "batter", .at = kForward});
  level->bowl = item(mixingBowl(table));
  // The bound is inclusive because kBatter is itself the index of a layer, so the list ends up
  // with kBatter + 1 entries.
  for (int i = 0; i <= level2::kBatter; ++i) level->bowlItems.push_back(level->bowl->child(i));
  props::heapsUp(level->bowlItems[level2::kPowderLayer], {0, 0.3F});
  props::heapsUp(level->bowlItems[level2::kPowder2Layer], {-0.72F, 0.55F});
  props::heapsUp(level->bowlItems[level2::kSugarLayer], {0.97F, 0.65F});
  addIngredients(*level, table);
  addWhisk(*level, table);
  level->eggCrackSound = audio(kitchen.sounds, sound::fx::eggCrack);
  level->granderSOund = audio(kitchen.sounds, sound::fx::whisk);
}

}  // namespace scenes::cupcake
