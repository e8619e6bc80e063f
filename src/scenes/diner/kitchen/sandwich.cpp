// The sandwich: a loaf cut into four slices along three arrows and oiled; a tomato, a cucumber and a pepper cut on
// their board; a slab of meat cut in two and both halves fried in the pan and laid on the two bottom slices. Fillings
// are chosen from a plate and stamped wherever the child touches either bread, then ketchup and the top slices; each
// sandwich is pressed in the sandwich press, served on its plate, decorated and eaten.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "art/bakery.h"
#include "art/covered_cake.h"
#include "art/kitchen.h"
#include "art/pizza.h"
#include "art/potato_egg.h"
#include "scenes/builders.h"
#include "scenes/diner/kitchen/bowl_and_board.h"
#include "scenes/diner/kitchen/kitchen_room.h"
#include "scenes/diner/kitchen/stove_and_pan.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/eating.h"
#include "scenes/props/fruits.h"
#include "scenes/props/hand.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "sound/fx.h"

namespace scenes {
namespace {

constexpr float kDecorationTiles = 1.08F;  // the diner's grids have room for tiles a finger's width

using game::kitchen::Frying;
using game::kitchen::Knife;
using game::kitchen::Pours;
using game::kitchen::Sandwich;
using game::kitchen::Serving;
using props::kParked;

constexpr const Sandwich::Places& kPlaces = Sandwich::kPlaces;
constexpr props::Vegetable kVegetables[]{{art::pizza::tomato, art::pizza::tomatoSlice},
                                         {art::kitchen::cucumber, art::kitchen::cucumberSlice},
                                         {art::pizza::pepper, art::pizza::pepperRing}};

constexpr int kBoardOrder = 12;
constexpr float kLoafY = -0.45F;
constexpr float kSegmentWidth = 1.05F;
constexpr int kSegments = Knife::kBreadCuts + 1;
constexpr float kSliceScale = 0.56F;  // a slice as it falls from the loaf, as wide as the piece it was
// Where the servings' children lie: the bread and the sandwich on it, in the places' own space, which is half size.
constexpr Vec2 kOnPlate{0, 1.1F};
constexpr float kBreadScale = 2.2F;
constexpr float kPlaceScale = 0.5F;
constexpr int kBitesEach = 4;
constexpr Vec2 kTreat{0, -1.4F};  // where the prompt to eat points
// The places, the fillings, the ketchup, the top slices and the press stand on a table that is this far right of the
// stage's middle, so that the two sandwiches are served between the diners.
constexpr Vec2 kTable{1.37F, 0};

float segmentX(int i) {
  return kSegmentWidth * (static_cast<float>(i) - (kSegments - 1) / 2.0F);
}

// A cutting board whose picture is its last child, so that the steps count its first children as the food on it.
Obj boardFor(std::string name, float x) {
  return props::cuttingBoard(kStage, {.name = std::move(name), .at = {x, kParked}, .order = kBoardOrder});
}
void pictureLast(Obj board) {
  board->child(0)->setSiblingIndex(board->childCount() - 1);
}

Obj arrowOn(Obj board, std::string name, Vec2 at) {
  const Obj arrow = sprite(board, art::pizza::cutLine, {.name = std::move(name), .at = at, .lift = 6, .hidden = true});
  sprite(arrow, art::pizza::cutDone, {.alpha = 0, .lift = 1});
  box(arrow, {0.6F, 2}, {}, Starts::off);
  arrow->add<Body>();
  return arrow;
}

// The loaf in four pieces (children 0 to 3), the four slices they fall into (child 4), the oil's sheen on the slices,
// the three arrows between the pieces, and the board. The bread knife and the oil wait beside it.
void layOutBread(levelFries& level) {
  Knife& knife = level.knife;
  const Obj board = boardFor("cuttingBoard4", kPlaces.breadBoard.x);
  for (int i = 0; i < kSegments; ++i) {
    sprite(board, art::kitchen::loafPart[i], {.name = "loaf", .at = {segmentX(i), kLoafY}, .lift = 2});
  }
  const Obj slices = group(board, {.name = "slices", .lift = 2});
  for (int i = 0; i < kSegments; ++i) {
    sprite(slices, art::kitchen::breadSlice,
           {.name = "slice",
            .at = {segmentX(i), kLoafY - 0.1F},
            .scale = kSliceScale,
            .angle = (static_cast<float>(i) - 1.5F) * 4,
            .hidden = true});
  }
  const Obj oil =
      sprite(board, art::kitchen::breadOil, {.name = " breadOil", .at = {0, kLoafY}, .alpha = 0, .lift = 4});
  box(oil, {4.4F, 1.7F}, {}, Starts::off);
  oil->add<Body>();
  level.pours.breadOil = oil;
  for (int cut = 0; cut < Knife::kBreadCuts; ++cut) {
    level.sandwich.arrows4.push_back(
        arrowOn(board, "arrow4", {(segmentX(cut) + segmentX(cut + 1)) / 2, kLoafY + 0.1F}));
  }
  pictureLast(board);
  knife.cuttingBoard4 = board;
  knife.knife4 = kitchen::kitchenItem(props::knife(kStage, {.name = "knife4", .at = {kPlaces.knife.x, kParked}}));
  level.pours.oil4 = kitchen::oilBottle("oil4", kPlaces.oil4.x,
                                        {.targets = {oil}, .width = 3.6F, .clearance = 1.2F, .needsContact = true});
}

// The slab (child 0 of the meat on the board) and its two halves (1 and 2), which are the slices that go to the pan.
void layOutMeat(levelFries& level) {
  Knife& knife = level.knife;
  const Obj board = boardFor("cuttingBoard5", kPlaces.breadBoard.x);
  const Obj meat = group(board, {.name = "meat", .at = {0, -0.5F}, .lift = 2});
  sprite(meat, art::kitchen::meatSlab, {.name = "whole", .scale = 1.3F});
  for (int half = 0; half < Sandwich::kSlices; ++half) {
    const Obj slice = sprite(meat, art::kitchen::meatHalf[half], {.name = "meatZ", .scale = 1.3F, .hidden = true});
    box(slice, {1.5F, 1.7F}, {half == 0 ? -0.62F : 0.7F, 0}, Starts::off);
    level.sandwich.meatZ.push_back(kitchen::kitchenItem(slice));
  }
  knife.arrow5 = arrowOn(board, "arrow5", {0, -0.45F});
  pictureLast(board);
  knife.cuttingBoard5 = board;
  knife.knife5 = kitchen::kitchenItem(props::knife(kStage, {.name = "knife5", .at = {kPlaces.knife.x, kParked}}));
}

// The pan's children 4 to 6 are the pasta's seasonings, which the sandwich has not; 7 and 8 the meat's two halves,
// each raw with its fried look over it.
constexpr Vec2 kMeatInPan[]{{-0.75F, 0.1F}, {0.75F, 0.1F}};
constexpr float kHalfMiddle = 0.5F;  // a half's picture lies this far from the slab's middle

void layOutPan(levelFries& level) {
  const kitchen::StoveAndPan stove = kitchen::stoveAndPan(level, kPlaces.meatBoardAside.xy(), [&level](Obj pan) {
    for (int unused = 0; unused < 3; ++unused) group(pan, {.name = "unused"});
    for (int half = 0; half < Sandwich::kSlices; ++half) {
      const float side = half == 0 ? kHalfMiddle : -kHalfMiddle;
      const Obj portion =
          group(pan, {.name = "meat", .at = kMeatInPan[half], .scale = 0.55F, .lift = 3, .hidden = true});
      const Obj raw = sprite(portion, art::kitchen::meatHalf[half], {.at = {side, 0}});
      sprite(raw, art::kitchen::meatFried, {.at = {-side, 0}, .scale = 1.05F, .alpha = 0, .lift = 1});
      level.cutsParent.push_back(portion);
    }
  });
  sprite(stove.spoonLoad, art::kitchen::meatFried, {.scale = 0.6F});
}

// A place for a sandwich, named "cone" as every serving is and tagged as a place to put things on: child 0 the bottom
// slice, which carries the meat, the ketchup and the top slice and takes the fillings; child 1 the sandwich served
// from the press; child 2 the places of its decorations; child 3 its bites; then its plate.
Obj sandwichPlace(Obj table, float x, const char* breadTag) {
  const Obj place = group(table, {.name = Serving::kServingName,
                                  .tag = Sandwich::kServingTag,
                                  .at = {x, kParked},
                                  .scale = kPlaceScale,
                                  .order = props::kApplianceOrder + 10});
  const Obj bread = sprite(place, art::kitchen::breadSlice,
                           {.name = "bread", .tag = breadTag, .at = kOnPlate, .scale = kBreadScale, .lift = 2});
  sprite(bread, art::kitchen::meatFried,
         {.name = "meat", .at = {0, -0.05F}, .scale = 0.95F, .lift = 1, .hidden = true});
  sprite(bread, art::kitchen::ketchupZigzag, {.name = "ketchup", .alpha = 0, .lift = 3});
  sprite(bread, art::kitchen::breadSlice,
         {.name = "top", .at = {0.04F, 0.06F}, .angle = -3, .lift = 4, .hidden = true});
  box(bread, {1.7F, 1.7F}, {}, Starts::off);
  kitchen::kitchenItem(bread);

  const Obj served =
      group(place, {.name = "sandwich", .at = kOnPlate, .scale = kBreadScale, .lift = 5, .hidden = true});
  group(served, {.name = "fillings"});
  sprite(served, art::kitchen::toastie, {.name = "toast", .lift = 2})->get<SpriteRenderer>()->masking =
      Masking::outside;

  const Obj decorations = group(place, {.name = "decorations", .at = kOnPlate, .scale = 2.4F, .lift = 9});
  sprite(decorations, {}, {.name = "sauce", .scale = 0.7F, .hidden = true});
  sprite(decorations, {}, {.name = "topping", .at = {-0.35F, 0.2F}, .scale = 0.8F, .lift = 1, .hidden = true});
  sprite(decorations, {}, {.name = "flag", .at = {0.4F, 0.25F}, .lift = 2, .hidden = true});
  sprite(decorations, {}, {.name = "herbs", .at = {0.05F, -0.25F}, .lift = 1, .hidden = true});
  // What decorates a sandwich is eaten with the part of it that it lies on.
  for (const Obj decoration : decorations->children()) decoration->get<SpriteRenderer>()->masking = Masking::outside;

  const Obj bites = group(place, {.name = "bites", .lift = 20});
  for (int i = 0; i < kBitesEach; ++i) {
    // The top bites reach up over the flag and the herbs, so that what stands on a sandwich goes with its top.
    const bool top = i < 2;
    const Vec2 at = kOnPlate + Vec2{(i % 2 == 0 ? -0.9F : 0.9F), (top ? 1.9F : -0.8F)};
    const Obj bite =
        group(bites, {.name = std::to_string(i), .tag = "Respawn", .at = at, .scale = {3.6F, top ? 6.6F : 3.4F}});
    bite->add<SpriteMask>()->sprite = art::bakery::bite;
    bite->disable<SpriteMask>();
    circle(bite, 0.3F, {}, Starts::off)->grip = {1.9F, 1.9F};
    kitchen::kitchenItem(bite, {.pulses = false});
  }
  sprite(place, art::kitchen::plate, {.name = "plate", .at = {0, 0.3F}, .scale = 1.4F});
  box(place, {4.4F, 4}, kOnPlate, Starts::off);
  place->add<Body>();
  return place;
}

// What the child put on each bread stays in the sandwich: a copy of each filling, and of the meat, peeks out from
// under the toast on the side where it was put, in the pressed sandwich and again in the one served.
void keepsFillings(Obj owner, Obj bread, Obj sandwich) {
  props::cue(
      owner, [sandwich] { return sandwich->shown(); },
      [bread, sandwich] {
        const Obj fillings = sandwich->find("fillings");
        for (const Obj old : fillings->children()) old->destroy();
        constexpr float kRim = 0.8F;  // of the toast, in its own size
        constexpr Vec2 kMeatShows{0, -0.42F};
        int index = 0;
        for (const Obj part : bread->children()) {
          if (!part->active() || part->name == "top" || part->name == "ketchup") continue;
          Vec2 towards = part->localPosition().xy();
          if (towards.length() < 0.1F) {
            const float angle = radians(-70 + (static_cast<float>(index) * 70));
            towards = {std::cos(angle), std::sin(angle)};
          }
          // The meat lies under everything: only its rim shows below the toast.
          if (part->name == "meat") towards = kMeatShows;
          const float out = part->name == "meat" ? towards.length() : std::max(towards.length(), kRim);
          const Obj copy =
              sprite(fillings, part->sprite(),
                     {.name = part->name, .at = towards * (out / towards.length()), .scale = part->scale()});
          copy->get<SpriteRenderer>()->masking = Masking::outside;
          ++index;
        }
      });
}

// The fillings' plate, its buttons named by the number of their picture, and the press that makes each sandwich.
void layOutFillings(const kitchen::Room& room, const List<Sprite>& fillings) {
  levelFries& level = *room.level;
  Sandwich& sandwich = level.sandwich;
  const Obj table = level.cones[0]->parent();
  // The fillings lie in a row on a long board that reaches left of its place, clear of the first sandwich, each
  // with room for a whole fingertip and none touching the next.
  constexpr float kApart = 1.62F;
  constexpr float kFirst = -6.5F;
  constexpr float kOnBoard = -0.3F;
  constexpr float kScales[]{1.5F, 0.95F, 1.6F, 1.15F, 1.5F};
  constexpr Vec2 kFingertip{1.62F, 1.62F};
  sandwich.plateVeg = group(table, {.name = "plateVeg", .at = {kPlaces.plateVeg.x, kParked}, .order = 40});
  sprite(sandwich.plateVeg, art::kitchen::cuttingBoard,
         {.name = "board", .at = {kFirst + (2 * kApart) + 0.05F, -0.2F}, .scale = {1.25F, 0.8F}});
  for (int i = 0; i < fillings.count(); ++i) {
    const Obj button = sprite(sandwich.plateVeg, fillings[i],
                              {.name = std::to_string(i),
                               .tag = Sandwich::kFillingTag,
                               .at = {kFirst + (kApart * static_cast<float>(i)), kOnBoard},
                               .scale = kScales[i],
                               .lift = 2});
    box(button, kFingertip / kScales[i]);
    kitchen::kitchenItem(button, {.pulses = false});
  }
  sandwich.breadF = level.cones[0]->child(Sandwich::kBuilt);
  sandwich.breadF2 = level.cones[1]->child(Sandwich::kBuilt);
  sandwich.breadsB = {sandwich.breadF, sandwich.breadF2};
  sandwich.handIndi2 = props::handAt(table, Serving::kSandwich.whileServing[0].xy() + (kOnPlate * kPlaceScale));
  sandwich.handIndi2->name = "handIndi2";
  sandwich.handIndi2->hide();
  sandwich.tickBtn2 =
      props::tickButton(room.frame.hud, "tickBtn2",
                        callback(room.level, [](levelFries& kitchen) { kitchen.sandwich.tickPress2(); }))
          ->object();
  const Obj ketchup =
      group(table, {.name = "ketchup", .at = {Pours::kPlaces.ketchupRest.x, kParked}, .order = props::kToolOrder});
  props::aim(props::stream(ketchup, {0, 1.5F}, {props::Flow::cream, rgb(0xe8352a), 0.7F}),
             {.targets = level.cones, .at = kOnPlate, .width = 2.4F, .clearance = 1.2F, .needsContact = true});
  sprite(ketchup, art::kitchen::ketchup);
  box(ketchup, {1.5F, 3}, {}, Starts::off);
  level.pours.ketchup = kitchen::kitchenItem(ketchup);
}

void layOutTopsAndPress(const kitchen::Room& room) {
  levelFries& level = *room.level;
  Sandwich& sandwich = level.sandwich;
  const Obj table = level.cones[0]->parent();
  sandwich.plateB = props::plate(table, {.name = "plateB", .at = {kPlaces.plateB.x, kParked}, .scale = 0.55F});
  for (const auto& [at, lift] : {std::pair{Vec2{-0.35F, 0.9F}, 3}, std::pair{Vec2{0.45F, 1.1F}, 2}}) {
    const Obj top = sprite(sandwich.plateB, art::kitchen::breadSlice,
                           {.name = "breadU", .at = at, .scale = 1.9F, .angle = at.x * 10, .lift = lift});
    boxAround(top, Starts::off);
    sandwich.breadUpper.push_back(kitchen::kitchenItem(top));
  }

  const Obj maker =
      sprite(table, art::kitchen::breadMaker,
             {.name = "breadMaker", .at = {kPlaces.breadMaker.x, kParked}, .order = props::kApplianceOrder});
  sprite(maker, art::kitchen::breadMakerOn, {.name = "working"})->disable<SpriteRenderer>();
  box(maker, {3.2F, 2.3F}, {0, -0.05F}, Starts::off);
  sandwich.breadMaker = kitchen::kitchenItem(maker, {.pulses = false});
  sandwich.makerSound = loopingAudio(maker, sound::fx::sizzle);
  for (int i = 0; i < Sandwich::kSlices; ++i) {
    const Obj pressed = sprite(maker, art::kitchen::toastie,
                               {.name = "sandwich",
                                .tag = Sandwich::kPressedTag,
                                .at = {0, 0.35F},
                                .scale = kBreadScale * kPlaceScale,
                                .lift = 12,
                                .hidden = true});
    group(pressed, {.name = "fillings", .lift = -1});
    pressed->get<SpriteRenderer>()->masking = Masking::outside;
    boxAround(pressed, Starts::off);
    sandwich.sandwichArray.push_back(kitchen::kitchenItem(pressed));
    keepsFillings(room.frame.sounds, sandwich.breadsB[i], pressed);
    keepsFillings(room.frame.sounds, sandwich.breadsB[i], level.cones[i]->child(Sandwich::kServed));
  }
}

void layOutDecoration(Ref<levelFries> level, const List<Sprite>& fillings) {
  using game::kitchen::Decoration;
  const List<Sprite> toppings{art::pizza::olive, art::pizza::tomatoSlice, art::kitchen::cucumberSlice,
                              art::pizza::pepperRing};
  const auto apply = props::onDecoration<&Decoration::decApply>(level);
  props::decoration(level->decoration.stage,
                    {.toppings = {art::potato_egg::sauce, toppings, art::potato_egg::flag},
                     .stamps = art::potato_egg::herb,
                     .tileScale = kDecorationTiles},
                    {.openGrid = props::onDecoration<&Decoration::decgridIn1>(level),
                     .choose = {apply, apply, apply, apply},
                     .tick = props::onDecoration<&Decoration::tickPress>(level)});
  level->tickBtn = level->decoration.stage.tickBtnDec;
  level->decoration.decoParent = level->decoParents[0];
  // The fillings are stamped from the decoration's template, with their own pictures.
  DecorationStage& stamps = level->decoration.stage;
  stamps.AppliedIng = fillings;
  stamps.IngredientPrefabe = sprite(kStage, fillings[0], {.name = "filling", .scale = 0.8F, .lift = 2, .hidden = true});
}

}  // namespace

void buildSandwich() {
  const kitchen::Room room = kitchen::kitchenRoom();
  levelFries& level = *room.level;
  const List<Sprite> fillings{art::pizza::tomatoSlice, art::kitchen::lettuce, art::kitchen::cucumberSlice,
                              art::covered_cake::cheese, art::pizza::pepperRing};
  layOutBread(level);
  kitchen::vegetableBoard(level, kVegetables);
  layOutMeat(level);
  layOutPan(level);
  const Obj table = group(kStage, {.name = "sandwichTable", .at = kTable});
  level.cones = {sandwichPlace(table, Serving::kSandwich.whileServing[0].x, Sandwich::kFirstBreadTag),
                 sandwichPlace(table, Serving::kSandwich.whileServing[1].x, Sandwich::kSecondBreadTag)};
  for (const Obj place : level.cones) level.decoParents.push_back(place->child(2));
  layOutFillings(room, fillings);
  layOutTopsAndPress(room);
  layOutDecoration(room.level, fillings);
  level.eating.eatText = props::eatPrompt(kStage, kTreat);
  // The hand points down at the right sandwich's next bite, so the bubble stands further right, where the hand
  // covers neither its word nor the flag.
  level.eating.eatText->child(0)->setLocalPosition({5.2F, 2.1F - kTreat.y});
  kitchen::seatDiners(level, room.frame.sounds);
  // The sandwiches are served further apart than the other dishes: the diners stand back from them a little, so that
  // no head hides a plate.
  constexpr float kStandBack[]{-0.2F, -0.55F, 0.55F, 0.2F};
  for (std::size_t i = 0; i < level.characters.size() && i < std::size(kStandBack); ++i) {
    const Obj diner = level.characters[i];
    diner->setLocalPosition(diner->localPosition() + Vec3{kStandBack[i], 0});
  }
}

}  // namespace scenes
