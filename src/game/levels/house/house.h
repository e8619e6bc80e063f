// The house: a level without cooking. Toys go into a basket and things back onto the shelf; the floor is mopped, swept
// and rid of cobwebs; the fridge is emptied, scrubbed and filled; the table is cleared and its mat sprayed; five plates
// are washed up; and the room is decorated, before the end panel. The stages further on (the aquarium, the door, the
// chair, the breakfast, the stove and the mats) run where a scene starts them, and some lead back onto the road.
#pragma once

#include "game/levels/house/breakfast.h"
#include "game/levels/house/floor.h"
#include "game/levels/house/fridge.h"
#include "game/levels/house/rooms.h"
#include "game/levels/house/sink.h"
#include "game/levels/house/stove.h"
#include "game/levels/house/table.h"
#include "game/levels/house/tidying.h"
#include "game/recipe/drag_tool.h"
#include "game/recipe/recipe_level.h"
#include "game/recipe/stages/decoration.h"

namespace game {

class level2k final : public RecipeLevel {
 public:
  inline static Ref<level2k> instance;
  static Ref<level2k> Instance() { return instance; }

  level2k();
  void onStart() override;
  void onFrame() override;

  Ref<AudioSource> rubSound;
  // Shared by the stages that count in the level's own terms: the plate at the sink, the nail, the food.
  int itemCount = 0;
  int itemDropCount = 0;

  // The end panel's buttons, and the link to the publisher's other games, which waits behind the grown-ups' sum.
  void GoTolevel6() { Next(); }
  void GoToLevel7() { replay(); }
  void GoToSelection() { home(); }
  static void MoreGame();

  // The road, in its order.
  Tidying tidying{*this};
  FloorCleaning floor{*this};
  FridgeCleaning fridge{*this};
  TableClearing table{*this};
  DishWashing sink{*this};
  // The grids wait far enough off the right edge that no rim of them peeks in while they are away.
  DecorationStage decoration{
      *this,
      {.aside = {14, 0}},
      {.toppingOffersTick = {false, false, true, true}, .toppingClosesGrid = {false, false, false, true}}};

  // The stages that a scene starts.
  Aquarium aquarium{*this};
  DoorPainting door{*this};
  ChairRepair chair{*this};
  Breakfast breakfast{*this};
  StoveCleaning stove{*this};
  MatChoice mats{*this};
};

class level2kDragTool final : public DragToolOf<level2k> {};
class level2kCollider final : public ColliderOf<level2k> {};

}  // namespace game
