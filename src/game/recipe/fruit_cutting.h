// Cutting fruit along arrows: rubbing the knife on a fruit fills three arrows, which make a cut, and two cuts finish
// the fruit. What the knife touches is the fruit's body: its children are the slices, and its parent's child 1 holds
// the arrows.
#pragma once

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

  explicit FruitCutting(RecipeLevel& level) : level_(level) {}

  Obj CuttingTray;
  Obj knife;
  List<Obj> FruitList;
  int counter = 0;  // fruits finished
  Sprite whiteArrow;
  Sprite YellowArrow;

  // One contact report. True for the one that finishes the fruit.
  bool cut(Obj body);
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
