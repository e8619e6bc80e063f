// The room at the end: what each stage put right stays in view while the room is decorated, so that the child sees
// the whole of the work at once.
#include <algorithm>
#include <string>

#include "art/house.h"
#include "art/kitchen.h"
#include "art/shop.h"
#include "scenes/house/house.h"
#include "scenes/props/shopping.h"

namespace scenes::house {
namespace {

constexpr int kRoomOrder = 6;  // over the room, under the decorations and the controls
constexpr Vec2 kToyBasket{-6.7F, -2.75F};
constexpr float kToyBasketScale = 0.8F;
constexpr Vec2 kTeddyInBasket{0, 0.55F};
constexpr float kToysSpread = 1.15F;      // from the basket's middle to the outermost toy, inside its loops
constexpr Vec2 kSideTable{1.0F, -2.05F};  // clear of the end card on the right
constexpr float kSideTableScale = 1.0F;
constexpr Vec2 kPlateRack{-5.6F, 1.85F};  // on the wall on the left, above whoever stands below it
// Where the shelf stands in the room that has it, the rooms without one have the painted door, or the clean stove.
// The door stays just where and as large as the door view showed it being painted, on the wall left of the window, so
// that it does not jump when the view goes.
constexpr Vec2 kRoomDoor{-4.72F, 0.94F};
constexpr float kRoomDoorScale = 0.71F;

// The cue that the room is being decorated: the row of categories comes in.
Obj decorating(level2k& level) {
  return level.decoration.gridBtns;
}

}  // namespace

void showTidiedToys(level2k& level) {
  const Obj toys = group(kStage, {.name = "tidiedToys", .hidden = true});
  const Obj basket =
      house::basket(toys, {.name = "toyBasket", .at = kToyBasket, .scale = kToyBasketScale, .order = kRoomOrder});
  // The toys rest in it side by side, the teddy in the middle in front of them, its face above the rim.
  const List<Obj>& dropped = level.tidying.toys.bins;
  for (int i = 0; i < dropped.count(); ++i) {
    const Obj toy = dropped[i];
    const float side = static_cast<float>(i - 1) / static_cast<float>(std::max(1, dropped.count() - 2));
    const Vec2 at =
        i == 0 ? kTeddyInBasket : Vec2{-kToysSpread + (2 * kToysSpread * side), 0.3F + (i % 2 == 0 ? 0.0F : 0.15F)};
    sprite(basket, toy->sprite(),
           {.name = "toy" + std::to_string(i), .at = at, .scale = toy->scale().x * 1.3F, .lift = toyLift(i)});
  }
  showWhenSeen(toys, decorating(level));
}

void showTableAndPlates(level2k& level, bool platesOnTheWall) {
  const Obj table =
      sprite(kStage, art::house::sideTable,
             {.name = "roomTable", .at = kSideTable, .scale = kSideTableScale, .order = kRoomOrder, .hidden = true});
  // The mat that was sprayed clean, as it was chosen, spread over the table's top and hanging down its front like a
  // cloth, so that its colours and its star show whole in the room, and the five washed plates stacked on it, or in
  // their rack.
  const Obj mat =
      sprite(table, art::house::mat[0], {.name = "roomMat", .at = {0, -0.25F}, .scale = {0.62F, 0.42F}, .lift = 1});
  showTheSame(mat, level.table.tablePlates->find("cleanMat"));
  if (platesOnTheWall) {
    const Obj rack = sprite(kStage, art::house::plateRack,
                            {.name = "plateRack", .at = kPlateRack, .order = kRoomOrder, .hidden = true});
    showWhenSeen(rack, decorating(level));
  }
  for (int i = 0; i < (platesOnTheWall ? 0 : level.sink.platesW.count()); ++i) {
    sprite(table, art::kitchen::plate,
           {.name = "washed" + std::to_string(i),
            .at = {0.4F, 0.32F + 0.1F * static_cast<float>(i)},
            .scale = 0.42F,
            .lift = 2 + i});
  }
  showWhenSeen(table, decorating(level));
}

void showPaintedDoor(level2k& level) {
  const Obj door =
      sprite(kStage, art::house::doorOld,
             {.name = "roomDoor", .at = kRoomDoor, .scale = kRoomDoorScale, .order = kRoomOrder, .hidden = true});
  // The door takes its new paint at the end of its stage, and keeps it here: it stands in the room from then on, behind
  // the door's close-up, so that it is there when the close-up goes.
  showTheSame(door, level.door.lowerColor);
  showWhenGone(door, level.door.dustFridgeBack);
}

Obj roomStove() {
  return sprite(kStage, art::house::cooker, {.name = "roomStove", .at = kRoomStove, .order = kRoomOrder});
}

}  // namespace scenes::house
