// Cutting fruit along arrows: rubbing the knife on a fruit fills three arrows, which make a cut, and two cuts finish
// the fruit. What the knife touches is the fruit's body: its children are the slices, and its parent's child 1 holds
// the arrows.
#pragma once

#include <cstdint>

#include "game/recipe/recipe_level.h"

namespace game {

class FruitCutting {
 public:
  static constexpr int kFruits = 5;
  static constexpr Vec3 kKnifeRest{5.05F, -1.27F};

  // Where a cut fruit waits, and how small.
  struct Aside {
    Vec3 place;
    Vec3 scale = Vec3::all(0.5F);
  };

  enum class Progress : std::uint8_t { cutting, fruitDone, allDone };

  explicit FruitCutting(RecipeLevel& level) : level_(level) {}

  Obj CuttingTray;
  Obj knife;
  List<Obj> FruitList;
  int counter = 0;  // fruits finished
  Sprite whiteArrow;
  Sprite YellowArrow;

  // A whole fruit has reached the board: the others wait, its counterpart shows with the slices of each fruit over
  // those of the one before, and the knife is ready.
  void place(const List<Obj>& wholeFruits, int fruit, int& sliceOrder) const;
  // One contact report. True for the one that finishes the fruit.
  bool cut(Obj body);
  // The same, which also sets a finished fruit aside and counts it.
  Progress cutFruit(Obj body, int fruit, Aside aside);
  void setAside(int fruit, Aside aside) const;
  // Counts a finished fruit. After the last one it retires the knife and returns true.
  bool countFruit();
  // The board and the knife leave.
  void clearAway();

 private:
  RecipeLevel& level_;
  float ArrowValue = 0;
  int arrowCounter = 0;
  int partCounter = 0;
};

}  // namespace game
