// Vegetables cut on a board, one after another. The board and the knife come in, then the next vegetable onto the
// board; while the knife touches the vegetable's arrow the cut line fills in, and when the bar is nine-tenths full the
// vegetable falls into its pieces and lifts, and the next one comes. After the last, board and knife leave.
//
// A vegetable's children: how it looks whole, its three pieces, and its arrow, whose child 0 is the cut line.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"

namespace game {

class VegetableBoardStage {
 public:
  static constexpr int kVegetables = 3;
  enum VegetableChild { kWhole, kArrowChild = 4 };

  // Local to the board's and the knife's parents, and to the board for a vegetable.
  struct Places {
    Vec3 board;
    Vec3 boardGone;
    Vec3 knife;
    Vec3 knifeGone;
    Vec3 onBoard;
  };
  static constexpr Places kPlaces{.board = {-0.21F, -0.49F},
                                  .boardGone = {-0.21F, -10.49F},
                                  .knife = {5.21F, 0.45F},
                                  .knifeGone = {5.21F, -10.45F},
                                  .onBoard = {0, -0.56F}};

  // Where the levels differ.
  struct Rows {
    const char* knifeName = "knife";
    bool pays = true;      // a coin for each vegetable
    float leaving = 0.4F;  // from the board setting out to what follows
  };

  struct Links {
    std::function<Routine()> next;  // after the last vegetable; without one the board only leaves
  };

  VegetableBoardStage(RecipeLevel& level, Rows rows) : level_(level), rows_(rows) {}
  VegetableBoardStage(const VegetableBoardStage&) = delete;
  VegetableBoardStage& operator=(const VegetableBoardStage&) = delete;

  void addRules(TouchRules& rules);
  Links links;

  // Filled by the scene builder. The arrow being cut along is the level's `arrow`.
  Obj cuttingBoard;
  Obj knife;
  List<Obj> vegetables;
  Obj veg;           // the one on the board
  int vegCount = 0;  // cut so far

  Routine knifeCome();
  // One contact report of the knife on the arrow.
  void knifeRub();
  Routine cuttingDone();

 private:
  RecipeLevel& level_;
  Rows rows_;
};

}  // namespace game
