// The vegetable omelette: a tomato, a pepper and a mushroom cut on the board; two eggs cracked into the bowl, cheese
// and four seasonings; three plates of the cut vegetables; the mixer; the bowl poured into the pan on the stove; oil,
// the flame, a stir, and the two halves served on plates and eaten.
#include <string>

#include "art/bakery.h"
#include "art/covered_cake.h"
#include "art/kitchen.h"
#include "art/pizza.h"
#include "scenes/builders.h"
#include "scenes/diner/kitchen/bowl_and_board.h"
#include "scenes/diner/kitchen/stove_and_pan.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/effects.h"
#include "scenes/props/fruits.h"
#include "scenes/props/hand.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "sound/fx.h"

namespace scenes {
namespace {

using game::kitchen::Bowl;
using game::kitchen::Salad;
using game::kitchen::Serving;
using props::kParked;

constexpr props::Vegetable kVegetables[]{{art::pizza::tomato, art::pizza::tomatoSlice},
                                         {art::pizza::pepper, art::pizza::pepperRing},
                                         {art::pizza::mushroom, art::pizza::mushroomSlice}};
constexpr float kBowlScale = 0.72F;
constexpr Vec2 kEggPlace{5, 0};
constexpr Vec2 kShakerPlace{4.75F, 0};
constexpr float kCheesePlateX = 4;
// The mixed bowl stands here, well on the counter, and keeps most of its size so that it does not seem to shrink.
constexpr Vec3 kPouringBowl{1.4F, -1.05F};
constexpr float kPouringBowlScale = 0.64F;

// The bowl's children, in the order the steps count them: the first egg (and in it the second), the cheese, four
// seasonings, the three vegetables, the mixed eggs and the mixer's splashes.
Obj eggBowl() {
  return kitchen::mixingBowl(-0.57F, kBowlScale, [](Obj bowl) {
    const Obj first = sprite(bowl, art::kitchen::bowlEgg, {.name = "egg", .at = {-0.4F, 0.1F}, .alpha = 0, .lift = 1});
    sprite(first, art::kitchen::bowlEgg, {.name = "egg2", .at = {0.8F, -0.1F}, .hidden = true});
    sprite(bowl, art::kitchen::gratedCheese,
           {.name = "cheese", .at = {0, 0.9F}, .scale = 1.3F, .lift = 2, .hidden = true});
    for (const Color spice : {rgb(0xffffff), rgb(0x3a2a22), rgb(0xe0452a), rgb(0x4fb04a)}) {
      kitchen::seasoning(bowl, spice);
    }
    kitchen::threePieces(bowl, art::pizza::tomatoSlice,
                         {.name = "tomato", .at = {-1.45F, 0.45F}, .scale = 0.8F, .lift = 3, .hidden = true});
    kitchen::threePieces(bowl, art::pizza::pepperRing,
                         {.name = "pepper", .at = {0.95F, 0.55F}, .scale = 0.7F, .lift = 3, .hidden = true});
    kitchen::threePieces(bowl, art::pizza::mushroomSlice,
                         {.name = "mushroom", .at = {-0.3F, 0.95F}, .scale = 0.6F, .lift = 3, .hidden = true});
    sprite(bowl, art::kitchen::bowlBatter, {.name = "mixed", .alpha = 0, .lift = 3});
    props::splashes(bowl, rgb(0xffd84a), 2.6F, {.at = {0, 1}});
  });
}

// The bowl that pours: a smaller copy of the mixed bowl, which takes its place once it is mixed.
Obj pouringBowl() {
  const Obj bowl2 = sprite(
      kStage, art::kitchen::bowlBack,
      {.name = "bowl2", .at = kPouringBowl, .scale = kPouringBowlScale, .order = props::kVesselOrder, .hidden = true});
  sprite(bowl2, art::kitchen::bowlBatter, {.name = "batter", .lift = 1});
  sprite(bowl2, art::kitchen::bowlFront, {.lift = props::kVesselDepth});
  // Easy to grab, but it meets the stove only by its middle, once it is over the pan.
  box(bowl2, {1.6F, 1.4F}, {0, 0.4F}, Starts::off)->grip = {4.2F, 3.7F};
  return kitchen::kitchenItem(bowl2);
}

void layOutBowl(levelFries& level) {
  level.bowl = eggBowl();
  props::handClip(level.handIndi, "handIndiBowl", {Salad::kEggBowlIn.xy() + Vec2{0, 1.4F}});
  Bowl& bowls = level.bowls;
  bowls.egg = kitchen::crackingEgg(kEggPlace);
  bowls.egg2 = group(kStage, {.name = "egg2", .at = {kEggPlace.x, kParked}});
  bowls.eggCrackSound = audio(level.tableItems, sound::fx::eggCrack);
  animate(level.tableItems, kitchen::cracking("eggMove2", bowls.egg, level.bowl, level.bowl->child(0)));

  bowls.plateCheez =
      props::plate(kStage, {.name = "plateCheez", .at = {kCheesePlateX, kParked}, .scale = 0.45F, .order = 40});
  bowls.cheez = kitchen::kitchenItem(sprite(bowls.plateCheez, art::kitchen::gratedCheeseHeap,
                                            {.name = "cheez", .at = {0, 0.7F}, .scale = 2.2F, .lift = 2}));
  box(bowls.cheez, {1.9F, 1.9F}, {0, 0.4F}, Starts::off);  // a fingertip wide round the low heap

  level.pours.saltsM = kitchen::shakers(kShakerPlace, level.bowl);
}

void layOutPlates(levelFries& level) {
  Salad& salad = level.salad;
  const Sprite kinds[]{art::pizza::tomatoSlice, art::pizza::pepperRing, art::pizza::mushroomSlice};
  for (int i = 0; i < Salad::kPortions; ++i) {
    const Obj plate = props::plate(
        kStage,
        {.name = "plateE" + std::to_string(i), .at = {Salad::kSidePlateIn.x, kParked}, .scale = 0.5F, .order = 40});
    const Obj portion = kitchen::threePieces(plate, kinds[i],
                                             {.name = "saladE",
                                              .tag = Salad::kOmelettePortionTag,
                                              .at = {-0.67F, 0.3F},
                                              .scale = 1.6F,
                                              .lift = 2,
                                              .hidden = true});
    box(portion, {3, 2.6F}, {0.52F, 0.05F}, Starts::off);  // a fingertip wide, over the plate
    salad.platesVegeE.push_back(plate);
    salad.saladE.push_back(kitchen::kitchenItem(portion, {.pulses = false}));
  }
  for (int i = 6; i <= 8; ++i) salad.saldD.push_back(level.bowl->child(i));
  level.stirring.mixer2 = kitchen::handMixerFor(
      kitchen::kitchenItem(props::handBlender(kStage, {.name = "mixer2", .at = {Bowl::kMixerIn.x, kParked}})),
      level.bowl);
  level.stirring.bowl2 = pouringBowl();
}

constexpr int kBitesEach = 5;

// A plate named "cone", as every serving is: child 0 the omelette, which the bites (child 1) take away.
Obj omelettePlate(float x) {
  const Obj plate = sprite(kStage, art::kitchen::plate,
                           {.name = "cone", .at = {x, kParked}, .scale = 0.62F, .order = props::kApplianceOrder});
  const Obj omelette = sprite(plate, art::kitchen::omeletteFolded,
                              {.name = "omelette", .at = {0, 0.35F}, .scale = 1.5F, .lift = 2, .hidden = true});
  omelette->get<SpriteRenderer>()->masking = Masking::outside;
  const Obj bites = group(plate, {.name = "bites", .lift = 20});
  // Wide enough for a fingertip each: they overlap, and a bite is taken from the one nearest the finger.
  for (int i = 0; i < kBitesEach; ++i) {
    const Vec2 at{-1.2F + (0.6F * static_cast<float>(i)), 0.35F + (0.25F * static_cast<float>(i % 2))};
    const Obj bite = group(bites, {.name = std::to_string(i), .tag = "dummy4", .at = at, .scale = 1.6F});
    bite->add<SpriteMask>()->sprite = art::bakery::bite;
    bite->disable<SpriteMask>();
    circle(bite, 0.3F, {}, Starts::off)->grip = {1.9F, 1.9F};
    kitchen::kitchenItem(bite, {.pulses = false});
  }
  box(plate, {3.4F, 2.4F}, {0, 0.55F}, Starts::off);
  plate->add<Body>();
  return plate;
}

// The pan holds the poured eggs, runny until the flame sets them into one omelette, served in two halves.
void layOutPan(levelFries& level) {
  const kitchen::StoveAndPan stove = kitchen::stoveAndPan(level, kPouringBowl.xy(), [&level](Obj pan) {
    // The pan is clean when the eggs go in; the oil poured after them runs in round them, under the runny eggs.
    // The two halves meet along a straight cut, so the pan holds one round omelette that is served in two.
    for (const float x : {-0.72F, 0.72F}) {
      const Obj half = group(pan, {.name = "omelette", .tag = "circle1", .lift = 2, .hidden = true});
      const Obj raw =
          sprite(half, art::kitchen::omeletteRaw, {.at = {x, 0.05F}, .scale = {x < 0 ? 0.85F : -0.85F, 0.85F}});
      sprite(raw, art::kitchen::omeletteFried, {.alpha = 0, .lift = 1});
      level.cutsParent.push_back(half);
    }
  });
  // The spoon folds the half over as it lifts it, so it carries the half-moon that the plate shows.
  sprite(stove.spoonLoad, art::kitchen::omeletteFolded, {.scale = 0.62F});

  // The eggs run from the tilted bowl's rim into the pan while it pours, and stop as it comes upright.
  const Obj bowl2 = level.stirring.bowl2;
  const Ref<ParticleSystem> eggs = props::stream(bowl2, {-1.95F, 0.8F}, {props::Flow::liquid, rgb(0xffd84a), 1.2F});
  eggs->object()->setLift(props::kVesselDepth + 1);
  props::aim(eggs, {.targets = {stove.pan}, .at = {0, 0.2F}, .width = 1.2F, .clearance = 0});
  const auto tilted = [bowl2] { return bowl2->shown() && bowl2->angle() > 1; };
  props::cue(level.tableItems, tilted, [eggs] { eggs->play(); });
  props::cue(
      level.tableItems, [tilted] { return !tilted(); }, [eggs] { eggs->stop(); });
}

}  // namespace

void buildOmelette() {
  const auto room = kitchen::kitchenRoom();
  levelFries& level = *room.level;
  kitchen::vegetableBoard(level, kVegetables);
  layOutBowl(level);
  layOutPlates(level);
  layOutPan(level);
  level.cones = {omelettePlate(Serving::kBurgerPlates[0].x), omelettePlate(Serving::kBurgerPlates[1].x)};
  kitchen::mealTable(level, {0, -1.2F});
}

}  // namespace scenes
