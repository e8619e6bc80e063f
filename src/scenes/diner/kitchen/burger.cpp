// The burger: meat through the machine, seasoned and mixed in the bowl, four patties shaped on the tray; a tomato, a
// cucumber and an onion cut on the board; the patties fried and served on two buns, five plates of salad and the top
// buns laid on them, and both burgers eaten.
#include <string>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "art/pizza.h"
#include "scenes/builders.h"
#include "scenes/diner/kitchen/bowl_and_board.h"
#include "scenes/diner/kitchen/cutting_machine.h"
#include "scenes/diner/kitchen/stove_and_pan.h"
#include "scenes/props/counter.h"
#include "scenes/props/eaten_from_the_top.h"
#include "scenes/props/effects.h"
#include "scenes/props/fruits.h"
#include "scenes/props/hand.h"
#include "scenes/props/utensils.h"

namespace scenes {
namespace {

using game::kitchen::Bowl;
using game::kitchen::Burger;
using game::kitchen::Salad;
using game::kitchen::Serving;
using props::kParked;

constexpr props::Vegetable kVegetables[]{{art::pizza::tomato, art::pizza::tomatoSlice},
                                         {art::kitchen::cucumber, art::kitchen::cucumberSlice},
                                         {art::kitchen::onion, art::kitchen::onionRing}};
constexpr float kBowlScale = 0.72F;
constexpr Vec2 kShakerPlace{4.75F, 0};
// The outlines on the tray, in the order the patties are shaped: the back row, then the front.
constexpr Vec2 kSpots[Burger::kShapes]{{-1, 0.56F}, {1, 0.56F}, {-1, -0.48F}, {1, -0.48F}};
// Where each patty waits to be shaped: the first two over the bowl, the last two where the bowl stood.
constexpr Vec2 kShapesWait[Burger::kShapes]{{4.59F, 0.3F}, {4.59F, 0.3F}, {3.9F, -0.6F}, {5.3F, -0.6F}};
constexpr float kPairApart = 0.85F;  // each patty of a row from the row's middle, once shaped
constexpr Color kUnshaped = rgb(0x8a5a60, 0.45F);

// The bowl's children, in the order the steps count them: the mince in two heaps, four seasonings, the mixed meat
// beneath them and the mixer's splashes.
Obj meatBowl() {
  return kitchen::mixingBowl(Bowl::kBowlIn.x, kBowlScale, [](Obj bowl) {
    sprite(bowl, art::kitchen::bowlMince, {.name = "mince", .lift = 3});
    sprite(bowl, art::kitchen::bowlMince, {.name = "mince2", .at = {0.3F, 0.1F}, .scale = {-0.9F, 0.9F}, .lift = 3});
    for (const Color spice : {rgb(0xffffff), rgb(0x3a2a22), rgb(0xe0452a), rgb(0x4fb04a)}) {
      kitchen::seasoning(bowl, spice);
    }
    sprite(bowl, art::kitchen::bowlMinceMixed, {.name = "mixed", .lift = 1});
    props::splashes(bowl, rgb(0xe0606a), 2.6F, {.at = {0, 1}});
  });
}

// Four outlines, then the two rows of patties that go to the pan, each patty with its fried look as child 0.
void layOutTray(levelFries& level) {
  Burger& burger = level.burger;
  burger.tray = sprite(kStage, art::kitchen::pattyTray,
                       {.name = "tray", .at = {-2.55F, kParked}, .scale = 0.8F, .order = props::kApplianceOrder});
  for (const Vec2 spot : kSpots) {
    const Obj outline = sprite(burger.tray, art::kitchen::pattyRaw,
                               {.tag = Burger::kOutlineTag, .at = spot, .color = kUnshaped, .lift = 2, .hidden = true});
    box(outline, {1.6F, 0.9F}, {}, Starts::off);
    outline->add<Body>();
    burger.shaesShadow.push_back(outline);
  }
  // Each row's pair is centred on the row, a little closer than the outlines, so that both rows lie flat in the pan
  // side by side and none rides up on its rim.
  for (int row = 0; row < 2; ++row) {
    const Obj batch = group(
        burger.tray, {.name = "patties", .tag = "circle1", .at = {0, kSpots[row * 2].y}, .lift = 3, .hidden = true});
    for (const float x : {-kPairApart, kPairApart}) {
      const Obj patty = sprite(batch, art::kitchen::pattyRaw, {.at = {x, 0}});
      sprite(patty, art::kitchen::pattyFried, {.alpha = 0, .lift = 1});
    }
    box(batch, {3.6F, 1.6F}, {}, Starts::off);
    kitchen::kitchenItem(batch, {.pulses = false});
  }
  for (int i = 0; i < Burger::kShapes; ++i) {
    const Obj shape = sprite(kStage, art::kitchen::pattyRaw,
                             {.name = "patty" + std::to_string(i),
                              .tag = Burger::kShapeTag,
                              .at = kShapesWait[i],
                              .scale = 0.8F,
                              .order = props::kToolOrder,
                              .hidden = true});
    box(shape, {1.7F, 1.6F}, {}, Starts::off);
    burger.shapes.push_back(kitchen::kitchenItem(shape, {.pulses = false}));
  }
}

// What goes on a burger, from the bottom: each plate brings two of a kind.
struct Layer {
  Picture picture;
  int count;  // side by side
  float width;
  float height;  // of its middle above the bun's
};
constexpr Layer kPatties{art::kitchen::pattyFried, 1, 0, 0.42F};
constexpr Layer kLayers[]{{art::kitchen::lettuce, 1, 0, 0.66F},
                          {art::pizza::tomatoSlice, 2, 0.9F, 0.8F},
                          {art::kitchen::cucumberSlice, 3, 1.1F, 0.92F},
                          {art::kitchen::onionRing, 2, 0.9F, 1.02F},
                          {art::kitchen::bunTop, 1, 0, 1.3F}};
constexpr int kBiteGroup = 7;
constexpr int kBitesEach = 6;

// Several of one picture across a width.
Obj layer(Obj parent, const Layer& kind, const Pose& pose) {
  const Obj made = group(parent, pose);
  for (int i = 0; i < kind.count; ++i) {
    const float x = kind.count == 1 ? 0 : (-kind.width / 2) + (kind.width * static_cast<float>(i) / (kind.count - 1));
    sprite(made, kind.picture, {.at = {x, 0}, .scale = kind.count == 1 ? 1.0F : 0.75F});
  }
  return made;
}

// A bun on a plate, named "cone" as every serving is: child 0 the patties, 1 to 5 what the plates bring, 6 the bottom
// bun and 7 the bites, which take away what lies under them.
Obj burgerPlate(float x) {
  const Obj plate = sprite(
      kStage, art::kitchen::plate,
      {.name = "cone", .tag = Salad::kServingTag, .at = {x, kParked}, .scale = 0.68F, .order = props::kApplianceOrder});
  const Obj patties = group(plate, {.name = "patties", .at = {0, kPatties.height}, .lift = 2, .hidden = true});
  sprite(patties, kPatties.picture, {.at = {0, -0.22F}});
  sprite(patties, kPatties.picture, {.at = {0, 0.12F}});
  int lift = 3;
  for (const Layer& kind : kLayers) {
    layer(plate, kind, {.name = "layer", .at = {0, kind.height}, .lift = lift++, .hidden = true});
  }
  sprite(plate, art::kitchen::bunBottom, {.name = "bun", .at = {0, 0.05F}, .lift = 1});
  for (const Obj part : plate->children()) {
    for (const Obj picture : part->children()) picture->get<SpriteRenderer>()->masking = Masking::outside;
    if (const auto own = part->get<SpriteRenderer>()) own->masking = Masking::outside;
  }
  // A burger is bitten from its sides, through every layer at once, each side on its own: wherever a finger bites on
  // a side, the mouthful comes off the outermost part of that side that is left, so that each bite is a crescent
  // taken from the edge, never a layer lifted off the top.
  const Obj bites = group(plate, {.name = "bites", .lift = 20});
  const auto fromTheEdge = bites->add<props::EatenFromTheTop>();
  fromTheEdge->columns.resize(2);
  fromTheEdge->places.resize(2);
  constexpr float kBiteHeight = 0.95F;  // the middle of the burger, from bun to bun
  constexpr Vec3 kBiteShape{1.1F, 2.4F, 1};
  for (int i = 0; i < kBitesEach; ++i) {
    const float side = i % 2 == 0 ? -1.0F : 1.0F;
    const float inward = 0.45F + (0.5F * static_cast<float>(i / 2));  // from the middle out
    const Obj bite =
        group(bites, {.name = std::to_string(i), .tag = "dummy2", .at = {side * inward, kBiteHeight}, .scale = 1});
    bite->setScale(kBiteShape);
    fromTheEdge->columns[static_cast<std::size_t>(i % 2)].push_back(bite);
    fromTheEdge->places[static_cast<std::size_t>(i % 2)].push_back(bite->localPosition());
    bite->add<SpriteMask>()->sprite = art::bakery::bite;
    bite->disable<SpriteMask>();
    circle(bite, 0.42F, {}, Starts::off)->grip = {1.5F, 0.7F};  // a fingertip wide, once stretched
    kitchen::kitchenItem(bite, {.pulses = false});
  }
  box(plate, {3.2F, 2.6F}, {0, 0.85F}, Starts::off);
  plate->add<Body>();
  return plate;
}

// Five plates of two portions: the burgers' salad and their top buns. Both portions of a plate lie on it in a little
// heap, the first in front, so that the plate shows what it brings until its last portion is taken.
void layOutSalad(levelFries& level) {
  struct InHeap {
    Vec2 at;
    int lift;
  };
  constexpr InHeap kHeap[]{{{0.3F, 0.1F}, 3}, {{-0.3F, 0.38F}, 2}};
  Salad& salad = level.salad;
  for (int k = 0; k < 5; ++k) {
    const Obj plate = props::plate(
        kStage,
        {.name = "plateS" + std::to_string(k), .at = {Salad::kBurgerPlateIn.x, kParked}, .scale = 0.8F, .order = 40});
    for (const InHeap& place : kHeap) {
      const Obj portion = layer(plate, kLayers[k],
                                {.name = "salad",
                                 .tag = Salad::kBurgerPortionTag,
                                 .at = place.at,
                                 .scale = 1.5F,
                                 .lift = place.lift,
                                 .hidden = true});
      box(portion, {1.8F, 1.6F}, {}, Starts::off);
      salad.salad.push_back(kitchen::kitchenItem(portion, {.pulses = false}));
    }
    salad.platesSalad.push_back(plate);
  }
  for (int k = 1; k <= 5; ++k) {
    for (const Obj cone : level.cones) salad.saldB.push_back(cone->child(k));
  }
  salad.saladCollider = level.cones[0];
}

// Three pieces of meat on their plate, which go through the machine one by one, and the mince that comes out of it.
void layOutMeat(levelFries& level) {
  const Obj plate = props::plate(
      kStage, {.name = "meatParent", .at = {4.8F, kParked}, .scale = 0.6F, .order = props::kApplianceOrder});
  level.burger.meatParent = plate;
  // The mince comes out of the machine's chute onto a dish that waits in front of it, and goes when the meat's plate
  // goes, with the mince.
  constexpr Vec2 kUnderTheMince{-1.55F, -2.72F};
  constexpr float kMeatPlateScale = 0.6F;
  props::plate(plate, {.name = "minceDish",
                       .at = (kUnderTheMince - Burger::kMeatIn.xy()) / kMeatPlateScale,
                       .scale = 0.56F / kMeatPlateScale,
                       .lift = 3});
  for (const Vec2 at : {Vec2{-1.1F, 0.3F}, Vec2{0, 0.55F}, Vec2{1.1F, 0.3F}}) {
    const Obj piece =
        sprite(plate, art::kitchen::meatChunk, {.name = "meat", .tag = "circle0", .at = at, .scale = 1.5F, .lift = 2});
    box(piece, {1.5F, 1.4F}, {}, Starts::off);
    level.peeling.potatosP.push_back(kitchen::kitchenItem(piece));
  }
  for (int i = 0; i < 3; ++i) {
    level.cutsParent.push_back(
        sprite(kStage, art::kitchen::mincedMeat,
               {.name = "mince", .scale = 0.8F, .order = props::kApplianceOrder + 6, .hidden = true}));
  }
  kitchen::cuttingMachine(level, art::kitchen::meatChunk, 0.7F);
  // The machine takes the fries' board away with it; the meat has its plate instead, which goes on its own.
  level.cuttingBoard = group(kStage, {.name = "cuttingBoard", .at = {0, kParked}});
}

}  // namespace

void buildBurger() {
  const auto room = kitchen::kitchenRoom();
  levelFries& level = *room.level;

  layOutMeat(level);
  level.bowl = meatBowl();
  level.pours.saltsM = kitchen::shakers(kShakerPlace, level.bowl);
  level.stirring.mixer = kitchen::handMixerFor(
      kitchen::kitchenItem(props::handBlender(kStage, {.name = "mixer", .at = {Bowl::kMixerIn.x, kParked}})),
      level.bowl);
  props::handClip(level.handIndi, "handIndiBowl", {Bowl::kBowlIn.xy() + Vec2{0, 1.4F}});
  layOutTray(level);
  kitchen::vegetableBoard(level, kVegetables);
  // The two rows of patties lie in the pan as they lay on the tray, the back row behind the front, all four within
  // its walls, none on its rim or its handle.
  const kitchen::StoveAndPan stove = kitchen::stoveAndPan(level, {4.48F, 0}, [](Obj pan) {
    constexpr float kRowHeights[]{0.3F, -0.2F};
    constexpr float kRowScale = 0.5F;
    for (int row = 0; row < 2; ++row) {
      const Obj slot = pan->child(game::kitchen::Frying::kFirstSlot + row);
      slot->setLocalPosition(Vec2{0, kRowHeights[row]});
      slot->setScale(Vec3{kRowScale, kRowScale, 1});
    }
  });
  for (const float y : {-0.22F, 0.12F})
    sprite(stove.spoonLoad, art::kitchen::pattyFried, {.at = {0, y}, .scale = 0.6F});
  level.cones = {burgerPlate(Serving::kBurgerPlates[0].x), burgerPlate(Serving::kBurgerPlates[1].x)};
  layOutSalad(level);
  // The prompt's bubble stands to the right of the burgers, where the hand that points at a bite leaves its word clear.
  kitchen::mealTable(level, {0.9F, -1.2F});
}

}  // namespace scenes
