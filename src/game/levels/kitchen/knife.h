// The kitchen's knives, drawn along an arrow on the food. While a knife touches its arrow each contact report cuts a
// little further and draws the cut line more strongly; the cut is made when the bar is nine-tenths full. Four setups
// share it: the apple of the juices (two cuts), the vegetables on their board (three, one cut each), the bread (three
// cuts, a slice each) and the sandwich's meat (one cut into halves).
#pragma once

#include "game/recipe/stages/vegetable_board.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Knife {
 public:
  // Beside the board, for every knife.
  static constexpr Vec3 kKnifeRest = VegetableBoardStage::kPlaces.knife;
  static constexpr Vec3 kKnifeGone = VegetableBoardStage::kPlaces.knifeGone;
  static constexpr Vec3 kMeatBoardAfter{4.28F, -0.49F};
  static constexpr int kAppleCuts = 2;
  static constexpr int kBreadCuts = 3;
  static constexpr int kSlices = 4;  // the bread board's child that holds the cut slices

  explicit Knife(levelFries& kitchen);
  Knife(const Knife&) = delete;
  Knife& operator=(const Knife&) = delete;

  // The apple's, whose arrow is the level's `arrow`.
  Obj knife;
  Obj AppleCut;  // children 0 and 1 are the pieces that come apart
  // The vegetables', on a board of their own, whose knife is "knife3".
  VegetableBoardStage vegetables;
  // The bread's: four segments of the loaf, and in child 4 the four slices.
  Obj knife4;
  Obj cuttingBoard4;
  Obj arrow4;
  int knife4Count = 0;
  // The meat's: its child 0 is the meat, whole as child 0 and in halves as children 1 and 2.
  Obj knife5;
  Obj cuttingBoard5;
  Obj arrow5;

  // One contact report each.
  void knifeRub();
  void knifeRub3() { vegetables.knifeRub(); }
  void knifeRub4();
  void knifeRub5();

  Routine knifeCome3() { return vegetables.knifeCome(); }
  Routine cuttingDone() { return vegetables.cuttingDone(); }

 private:
  void addRules();
  // One contact report of `tool` on `arrow`; true for the one that makes the cut, which sends the tool to `rest`.
  bool cut(Obj tool, Obj arrow, float rate, Vec3 rest);
  // What follows the vegetables, by dish.
  Routine afterVegetables() const;

  levelFries& kitchen_;
};

}  // namespace game::kitchen
