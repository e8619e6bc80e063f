// Cutting fruit along arrows: rubbing the knife on a fruit fills three arrows, which make a cut, and two cuts finish
// the fruit. What the knife touches is the fruit's body: its children are the slices, and its parent's child 1 holds
// the arrows.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"

namespace game {

class FruitCutting {
 public:
  static constexpr int kFruits = 5;
  static constexpr Vec3 kKnifeRest{5.05F, -1.27F};
  static constexpr const char* kWholeFruitTag = "circle0";  // a fruit to choose, named by its number

  // Where a cut fruit waits, and how small.
  struct Aside {
    Vec3 place;
    Vec3 scale = Vec3::all(0.5F);
  };

  // `fruits` is how many are cut before the knife is put away.
  explicit FruitCutting(RecipeLevel& level, int fruits = kFruits) : level_(level), fruits_(fruits) {}

  Obj CuttingTray;
  Obj knife;
  List<Obj> FruitList;
  int counter = 0;  // fruits finished
  Sprite whiteArrow;
  Sprite YellowArrow;

  // The rows of the whole fruits, the board and the knife: a fruit picked up becomes `picked`, and `body` matches what
  // the knife cuts. `place` and `cut` are the level's own operations.
  void addRows(TouchRules& rules, Match body, int& picked, std::function<void()> place,
               std::function<void(Obj, Obj)> cut);

  // A whole fruit has reached the board: the others wait, its counterpart shows with the slices of each fruit over
  // those of the one before, and the knife is ready.
  void place(const List<Obj>& wholeFruits, int fruit, int& sliceOrder) const;
  // One contact report. True for the one that finishes the fruit.
  bool cut(Obj body);
  // The same, which also sets a finished fruit aside where `asides` says, and counts it. Then `next` brings the next
  // fruit, or after the last one `done` ends the cutting.
  void cutFruit(Obj body, int fruit, const List<Aside>& asides, const std::function<void()>& next,
                const std::function<void()>& done);
  void setAside(int fruit, Aside aside) const;
  // Counts a finished fruit. After the last one it retires the knife and returns true.
  bool countFruit();
  // The knife comes back to the board, and waits there before it leaves.
  Routine knifeBack() const;
  // The board and the knife leave.
  void clearAway();

 private:
  RecipeLevel& level_;
  int fruits_;
  float ArrowValue = 0;
  int arrowCounter = 0;
  int partCounter = 0;
};

}  // namespace game
