// The stove with the mixing bowl on it, everything that is poured in, the egg and the whisk, and the tin that the
// batter goes into.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/kitchen.h"
#include "art/roll_cake.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/pourers.h"
#include "scenes/props/stove.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "sound/fx.h"
#include "sound/roll_cake.h"

namespace scenes::roll_cake {
namespace {

using props::kParked;

// The tools wait just off the stage below, rather than far down, so that they are up on their plates in a moment and
// are not caught half in view at the bottom edge on the way. Waiting there, they are not yet about: the chef stays.
constexpr float kToolsWait = -9.6F;
// The plates wait this much higher than where they go once used, as far below their place as the tools wait below
// theirs, so that each tool rides up on its plate.
constexpr float kPlatesWaitBy = 2.1F;

constexpr Color kCocoa = rgb(0x8e4a26);
constexpr Color kBatter = rgb(0x5b2c14);
// The water stirs the cocoa into a thin brown, and the milk lightens it: the bowl keeps the colour of what is in it.
constexpr Color kCocoaWater = rgb(0x9a5530);
constexpr Color kMilkyCocoa = rgb(0xc79a74);
// The solid squares settle a little deeper, and soften to the batter's brown, with each thing poured over them, so
// that the bowl is seen to fill round them.
class SinksIn final : public Component {
 public:
  std::vector<Obj> poured;
  Vec3 top;
  float size = 1;

  void onLateFrame() override {
    float filled = 0;
    for (const Obj layer : poured) filled += std::clamp(layer->alpha(), 0.0F, 1.0F);
    const float deep = filled / static_cast<float>(std::max<std::size_t>(1, poured.size()));
    constexpr float kSinks = 0.35F;
    constexpr float kShrinks = 0.25F;
    object()->setLocalPosition({top.x, top.y - kSinks * deep, top.z});
    object()->setScale(size * (1 - kShrinks * deep));
  }
};

// A jug or a bag that has given most of what it holds into the bowl is seen with little left in it, and goes home so.
class GivesOut final : public Component {
 public:
  Obj into;  // the bowl's layer of what it pours
  Sprite poured;

  void onLateFrame() override {
    constexpr float kMostOfIt = 0.6F;
    const Obj picture = object()->child(1);
    if (into->alpha() >= kMostOfIt && picture->sprite() != poured) picture->setSprite(poured);
  }
};

void givesOut(Obj pourer, Obj into, Sprite poured) {
  const auto gives = pourer->add<GivesOut>();
  gives->into = into;
  gives->poured = poured;
}

constexpr props::Ingredient kCocoaPowder{art::roll_cake::cocoa, {-0.5F, 1.3F}, {props::Flow::powder, kCocoa}};

Obj mixingBowl(Obj table) {
  namespace pictures = art::kitchen;
  return props::mixingBowl(table,
                           {{pictures::crushedChocolate},
                            {pictures::bowlFlour, kCocoa},
                            {pictures::bowlMix, kCocoaWater},
                            {pictures::bowlFlour},
                            {pictures::bowlMix, kMilkyCocoa},
                            {pictures::bowlEgg},
                            {art::roll_cake::bowlWhiteSugar},
                            {pictures::bowlMix, kBatter}},
                           {props::Flow::liquid, kBatter, 1.6F}, {.name = "bowl", .at = {-0.09F, kParked}});
}

// Each stands on its own little plate.
void addIngredients(level3& level, Obj table) {
  const props::Landing inBowl = props::intoBowl(level.batter.bowl);
  const auto pourer = [table, &inBowl](const char* name, const props::Ingredient& what, float x) {
    return item(props::pourer(table, what, inBowl, {.name = name, .at = {x, kToolsWait}, .scale = 0.78F}));
  };
  // Each waits below its place. A tilt below 0 tips a thing to the right.
  constexpr BatterStage::Places kPlaces = level3::kBatterPlaces;
  level.batter.powder = pourer("powder", kCocoaPowder.tippedRight(), kPlaces.powder.x);
  level.batter.jug = pourer("jug", props::kWater, kPlaces.jug.x);
  level.batter.powder2 = pourer("powder2", props::kFlour.tippedRight(), kPlaces.powder2.x);
  givesOut(level.batter.jug, level.batter.bowl->child(level3::kWaterLayer), art::roll_cake::waterJugPoured);
  givesOut(level.batter.powder2, level.batter.bowl->child(level3::kPowder2Layer), art::roll_cake::flourPoured);
  // The bottle is tipped mouth down, and so is held a little higher to keep clear of the rim of this deep bowl, its
  // base still under the banner.
  props::Landing overTheRim = inBowl;
  overTheRim.clearance = 1.4F;
  level.batter.milk = item(props::pourer(table, props::kMilk.tippedRight(), overTheRim,
                                         {.name = "milk", .at = {kPlaces.milk.x, kToolsWait}, .scale = 0.78F}));
  props::drainsInto(level.batter.milk, level.batter.bowl->child(level3::kMilkLayer));
  // Held leaning to the right, it is read as leaning that way, so it tips on over until its mouth is down.
  props::tipWhilePouringEitherWay(level.batter.milk->child(0)->get<ParticleSystem>(), props::kMilk.pourLean);
  level.batter.sugar = pourer("sugar", props::kSugar, kPlaces.sugar.x);
  level.batter.egg = item(props::egg(table, {.name = "egg", .at = {kPlaces.egg.x, kToolsWait}, .scale = 1.0F}));
  level.batter.egg->get<Shape>()->grip = {1.65F, 1.65F};  // 116 px at its size
  animate(level.tableItems, props::cracking("eggMove2", level.batter.egg, level.batter.bowl,
                                            level.batter.bowl->child(level3::kEggLayer), 1.6F));

  const Vec2 gone = level3::kFirstSetPlaces.platesGone.xy();
  level.batter.board = group(table, {.name = "platesItems", .at = {gone.x, gone.y + kPlatesWaitBy}});
  // Two tools that take turns at one spot (the milk and then the sugar, the cocoa and then the egg) share its plate,
  // rather than standing on two plates laid one over the other.
  std::vector<float> laid;
  for (const Vec3 place : {kPlaces.powder, kPlaces.jug, kPlaces.powder2, kPlaces.milk, kPlaces.sugar, kPlaces.egg}) {
    const float x = place.x;
    if (std::ranges::any_of(laid, [x](float other) { return std::abs(other - x) < 0.5F; })) continue;
    laid.push_back(x);
    sprite(level.batter.board, art::kitchen::plate, {.at = {x - 0.05F, 0.1F}, .scale = 0.42F, .order = 20});
  }
}

void addWhisk(level3& level, Obj table) {
  level.grander = item(props::whisk(table, {.name = "grander", .at = {0.31F, kParked}}));
  props::dipInto(level.grander, level.batter.bowl, Rect::around({0, 0.8F}, {2.2F, 0.4F}));
  level.arrow = props::stirArrow(kStage, {-0.09F, 0.9F});
  level.mixParticle =
      props::splashes(level.batter.bowl, kBatter, 2.4F, {.at = {0, 1}, .lift = props::kVesselDepth + 1});
  for (int i = 0; i < level3::kBowlItems; ++i) level.bowlItems.push_back(level.batter.bowl->child(i));
}

// The tin that the batter is poured into, and that sets in the fridge.
Obj tin(Obj table) {
  const Obj tin = sprite(table, art::roll_cake::cakeTin, {.name = "bowl3", .at = {-4.51F, kParked}, .order = 44});
  sprite(tin, art::roll_cake::tinBatter, {.alpha = 0, .lift = 1});
  box(tin, {3.4F, 2.2F}, {0, -0.1F}, Starts::off);
  return item(tin);
}

}  // namespace

void layOutBatter(Ref<level3> level, const props::Kitchen& kitchen, const StageLayout& stages) {
  const Obj table = group(kStage, {.name = "stoveTable"});
  stages(RecipeStage::stove, [&] {
    // The stove's place is its grate, on which the bowl's foot stands.
    const Obj underTheBowl = group(table, {.name = "stovePlace", .at = {0, -0.92F}});
    const props::Stove stove =
        props::stove(underTheBowl, {.name = "stove", .at = level3::kFirstSetPlaces.stoveGone.xy(), .scale = 1.15F});
    level->stove = pressable(stove.body);
    // The mixing bowl is wide: a close ring of flames shows on both sides of its foot, so they read as burning under
    // it rather than as a flame or two at its edge.
    stove.flames->emitter.rate = 140;
    stove.flames->emitter.area = {2.9F, 0.05F};
    stove.flames->emitter.life = {0.4F, 0.55F};
  });
  stages(RecipeStage::batter, [&] {
    level->batter.bowl = item(mixingBowl(table));
    // The crushed squares land in the cold bowl as squares, heaping up where they fall; they melt into the batter
    // only as it is whisked over the lit stove. Until then they lie solid on top of whatever is poured over them:
    // the cocoa, the water, the flour and the milk settle round them, and the water stays clear.
    const Obj squares = level->batter.bowl->child(level3::kChocolateLayer);
    squares->setLift(2);
    squares->setLocalPosition({0, 0.5F});
    squares->setScale(1.1F);
    props::heapsUp(squares, {0, 0});
    const auto sinks = squares->add<SinksIn>();
    sinks->top = squares->localPosition();
    sinks->size = 1.1F;
    for (const int layer :
         {level3::kWaterLayer, level3::kPowder2Layer, level3::kMilkLayer, level3::kEggLayer, level3::kSugarLayer}) {
      sinks->poured.push_back(level->batter.bowl->child(layer));
    }
    // The yolk and the sugar land on top of the squares, where they are seen.
    level->batter.bowl->child(level3::kEggLayer)->setLift(3);
    // The cocoa heaps up as brown as it pours: its heap takes the layer's colour.
    const Obj cocoa = props::heapsUp(level->batter.bowl->child(level3::kPowderLayer), {0, 0.3F});
    Color brown = cocoa->get<SpriteRenderer>()->color;
    brown.a = 1;
    cocoa->find("heap")->child(0)->get<SpriteRenderer>()->color = brown;
    props::heapsUp(level->batter.bowl->child(level3::kPowder2Layer), {-0.72F, 0.55F});
    props::heapsUp(level->batter.bowl->child(level3::kSugarLayer), {0.97F, 0.65F})->setLift(3);
    // The glass bowl is tall: it tips with its lip just inside the mixing bowl's rim, lower than a jug would, so that
    // the whole of it stays in view below the banner.
    props::Landing chocolateIn = props::intoBowl(level->batter.bowl);
    chocolateIn.clearance = 0.6F;
    props::aim(streamOf(level->bowl2, 1), chocolateIn);
  });
  stages(RecipeStage::stove, [&] {
    addIngredients(*level, table);
    addWhisk(*level, table);
    level->bowl3 = tin(table);
  });
  props::aim(streamOf(level->batter.bowl, level3::kBatterStream),
             {.targets = {level->bowl3}, .at = {0, 0.2F}, .width = 1.6F, .clearance = 1.2F, .needsContact = true});
  // The hand carries it upright; it is seen tipped over its right rim as the batter runs out.
  props::tipWhilePouring(streamOf(level->batter.bowl, level3::kBatterStream), -48);

  props::handClip(level->handIndi, "handIndiBowl", {{-0.09F, 1.4F}});
  props::handClip(level->handIndi, "handIndiChocBowl", {{-0.09F, 1.2F}, {-4.51F, 0.3F}});
  level->eggCrackSound = audio(kitchen.sounds, sound::fx::eggCrack);
  level->stoveSound = loopingAudio(kitchen.sounds, sound::fx::fire);
  level->mixSound = loopingAudio(kitchen.sounds, sound::fx::whisk);
  level->stoveCook = audio(kitchen.sounds, sound::rollCake::stoveCook);
  level->putALlThingsInChoclatemix = audio(kitchen.sounds, sound::rollCake::putItAllIn);
}

}  // namespace scenes::roll_cake
