// The controls for decorating a dish, which should keep within x = +-3: a column of category buttons on the left, and
// on the right a tray of choices for each. The buttons are "categories/0" to "3", and "grid0/0" to "grid3/5".
#pragma once

#include <array>
#include <string>

#include "game/recipe/stages/decoration.h"
#include "scenes/stage.h"

namespace scenes::props {

// Where a tray of choices stands while it is open, and its six cells.
inline constexpr Vec2 kTrayPlace{6.75F, -0.1F};
inline constexpr std::array<Vec2, 6> kTrayCells{
    {{-0.86F, 1.72F}, {0.86F, 1.72F}, {-0.86F, 0}, {0.86F, 0}, {-0.86F, -1.72F}, {0.86F, -1.72F}}};

// The tiles' scale where a kitchen leaves the grids room for tiles a finger's width.
inline constexpr float kRoomyTiles = 1.08F;

// Up to six of each. A picture of any size and pivot is fitted into its cell; the first stands for its category.
struct DecorationChoices {
  std::array<List<Sprite>, 3> toppings;  // as they look in the grids
  List<Sprite> stamps;
  float stampScale = 1;
  int stampLift = 3;    // above the area that takes them
  float tileScale = 1;  // of the grids' tiles, drawn larger where the layout has room
};

struct DecorationHandlers {
  Callback openGrid;
  std::array<Callback, 4> choose;
  Callback tick;
};

// Fills in all of the decoration but the dish's own part: `dec1` to `dec3` and their sprites.
void decoration(DecorationStage& fields, const DecorationChoices& choices, const DecorationHandlers& handlers);

// A tray of numbered choices like the decoration's, for a step of its own. It is moved by its anchor: when that stands
// at `anchor`, the tray is where the decoration's trays open. It waits aside, to the right.
Obj choiceGrid(Obj parent, std::string name, Vec2 anchor, const List<Sprite>& choices, const Callback& choose);
// Where the column of categories stands.
Vec2 columnPlace();
// A column of numbered buttons, where the categories stand but hidden aside to the right of it, each showing a choice
// as its child 0. For a choice that comes before the decoration, once the decoration's controls are laid out.
Obj choiceColumn(const DecorationStage& fields, std::string name, const List<Sprite>& choices, const Callback& choose);

// A button's call to the level's decoration stage, for as long as the level lives.
template <auto Step, class Level>
auto onDecoration(Ref<Level> level) {
  return callback(level, [](Level& owner) { (owner.decoration.*Step)(); });
}

// The level's decoration stage, with its own handlers.
template <class Level>
void decoration(Ref<Level> level, const DecorationChoices& choices) {
  decoration(
      level->decoration, choices,
      {.openGrid = onDecoration<&DecorationStage::decgridIn1>(level),
       .choose = {onDecoration<&DecorationStage::changeDec1>(level), onDecoration<&DecorationStage::changeDec2>(level),
                  onDecoration<&DecorationStage::changeDec3>(level),
                  onDecoration<&DecorationStage::SelectIngredient>(level)},
       .tick = onDecoration<&DecorationStage::tickBtndecPress>(level)});
}

}  // namespace scenes::props
