// The batter bowl, the ingredients on the counter behind it, and the grater.
#include "art/ice.h"
#include "art/kitchen.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/pourers.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::frozen {
namespace {

using props::kParked;

constexpr BatterStage::Places kPlaces = level5::kBatterPlaces;
constexpr Vec2 kBowlPlace = kPlaces.bowl.xy();
constexpr Color kBatterColor = rgb(0xfff0c8);

Obj batterBowl(Obj parent) {
  namespace pictures = art::kitchen;
  const Obj bowl =
      props::mixingBowl(parent,
                        {{pictures::bowlFlour},
                         {pictures::bowlWater},
                         {pictures::bowlCustard},
                         {pictures::bowlMilk},
                         {pictures::bowlEgg},
                         {pictures::bowlSugar},
                         {pictures::bowlMix, kBatterColor}},
                        {props::Flow::liquid, kBatterColor, 1.4F}, {.name = "bowl", .at = {kBowlPlace.x, kParked}});
  return item(bowl);
}

// The level knows the bowl's stream into the cups as its child 14, and the spout that meets them as its child 17.
void addSpout(level5& level) {
  const Obj bowl = level.batter.bowl;
  while (bowl->childCount() < level5::kBowlStream + 1) group(bowl, {.name = "spare"});
  bowl->find("stream")->setSiblingIndex(level5::kBowlStream);
  while (bowl->childCount() < level5::kBowlRim) group(bowl, {.name = "spare"});
  // The level tips the carried bowl to the left, so its left rim is the lip it pours from; what meets a cup hangs
  // below that lip, so that the bowl is held over the cups, not in front of them.
  const Obj spout = group(bowl, {.name = "bowlCollider2", .at = {-1.95F, 0.8F}});
  box(spout, {1.2F, 1.2F}, {-1.1F, -0.4F}, Starts::off);
  spout->add<level5Collider>();
  spout->add<Body>();
}

void addIngredients(level5& level) {
  const props::Landing inBowl = props::intoBowl(level.batter.bowl);
  // What the board brings waits below the place where it brings it; what comes later waits along the counter, off to
  // the right, and comes in from there.
  const auto below = [](Vec3 place) { return Vec2{place.x, kParked}; };
  const auto offTheRight = [](Vec3 place) { return Vec2{place.x + 10, place.y}; };
  const auto pourer = [](const char* name, const props::Ingredient& what, Vec2 at, const props::Landing& landing) {
    return item(props::pourer(kStage, what, landing, {.name = name, .at = at}));
  };
  BatterStage& batter = level.batter;
  batter.powder = pourer("powder", props::kFlour.tippedRight(), below(kPlaces.powder), inBowl);
  batter.jug = pourer("jug", props::kWater, below(kPlaces.jug), inBowl);
  batter.powder2 = pourer("powder2", props::kCustardPowder, below(kPlaces.powder2), inBowl);
  batter.milk = pourer("milk", props::kMilk, offTheRight(kPlaces.milk), inBowl);
  batter.sugar = pourer("sugar", props::kSugar.tippedRight(), offTheRight(kPlaces.sugar), inBowl);
  batter.egg = item(props::egg(kStage, {.name = "egg", .at = offTheRight(kPlaces.egg)}));
  // The egg knocks just over the bowl's rim, so that its yolk drops straight in rather than from up by the shelves.
  constexpr float kOverTheRim = 1.75F;
  animate(level.tableItems, props::cracking("eggMove2", batter.egg, level.batter.bowl,
                                            level.batter.bowl->child(BatterStage::kEggLayer), kOverTheRim));
}

void addGrater(level5& level) {
  level.batter.grander = item(props::whisk(kStage, {.name = "grander", .at = {kPlaces.whisk.x, kParked}}));
  level.batter.bowlCollider = group(level.batter.bowl, {.name = "bowlCollider", .at = {0, 0.7F}});
  box(level.batter.bowlCollider, {2.2F, 1.6F}, {}, Starts::off);
  props::dipInto(level.batter.grander, level.batter.bowlCollider, Rect::around({0, 0.1F}, {2, 0.4F}));
  level.batter.mixParticle =
      props::splashes(level.batter.bowlCollider, kBatterColor, 2.4F, {.lift = props::kVesselDepth + 1});
  animate(level.tableItems, props::stirring("granderAni2", level.batter.grander));
}

}  // namespace

void layOutBatter(level5& level, const props::Kitchen& kitchen) {
  level.batter.bowl = batterBowl(kStage);
  for (int i = 0; i <= level5::kBowlMix; ++i) level.batter.bowlItems.push_back(level.batter.bowl->child(i));
  props::heapsUp(level.batter.bowlItems[BatterStage::kPowderLayer], {0, 0.3F});
  props::heapsUp(level.batter.bowlItems[BatterStage::kPowder2Layer], {-0.72F, 0.55F});
  props::heapsUp(level.batter.bowlItems[BatterStage::kSugarLayer], {0.97F, 0.65F});
  // The board stands behind the ingredients, which the level places on it.
  level.batter.board = group(kStage, {.name = "platesItems", .at = {level5::kBoardPlace.x, kParked}, .order = 25});
  addIngredients(level);
  addGrater(level);
  addSpout(level);
  level.arrow = props::stirArrow(kStage, kBowlPlace + Vec2{0, 1});
  props::handClip(level.handIndi, "handIndiBowl", {kBowlPlace + Vec2{0, 1.3F}});
  level.batter.eggCrackSound = audio(kitchen.sounds, sound::fx::eggCrack);
  level.batter.granderSOund = audio(kitchen.sounds, sound::fx::whisk);
  level.mixAllThing = audio(kitchen.sounds, sound::voice::allMixed);
}

}  // namespace scenes::frozen
