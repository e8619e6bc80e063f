// Teddy's meal at his table in the play kitchen: the pancake in three bites, then his smoothie.
#pragma once

#include "game/kits/simple_drag_manager.h"
#include "scenes/playroom/kits/kit_room.h"

namespace scenes::play_kitchen {

// What the meal is served on. Places are in px from the middle of the stage.
struct Table {
  const kits::KitRoom* room = nullptr;
  Obj counter;  // the things that stay where they are put: the pancake, its syrup and berries, the glass
  Obj teddy;
  Vec2 seat;  // where Teddy sits
  float teddyScale = 1;
  Vec2 glass;  // where his glass stands on the table
};

struct Meal {
  Ref<game::kits::SimpleDragManager> first;  // started once the pancake is ready
  Ref<game::kits::SimpleDragManager> last;   // completes when he has eaten and drunk it all
};

// Each bite is fed to his mouth; the first two leave their marks in the pancake, the last leaves only crumbs on his
// plate. Then his glass is brought to his mouth, and goes back onto the table empty.
Meal feedTeddy(const Table& table);

}  // namespace scenes::play_kitchen
