// The knife that cuts the dough spread on the table into the pieces that are then rubbed one by one.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

struct DoughKnife {
  static constexpr Vec3 kPlace{-3.55F, -1.13F};  // beside the dough
  static constexpr Vec3 kAway{-3.55F, -11.13F};  // where it goes once the dough is cut

  // The knife comes to the dough's side, and is offered.
  static Routine come(Obj knife);
  // Its rows: carried over the dough, which takes contacts while it is held, and quiet when it is let go. The dough is
  // the level's field, read at each touch.
  static void addRules(RecipeLevel& level, Match knife, const Obj& dough, float handAbove);
  // One contact report of the knife on the dough. The one that finishes the cut hides the dough, shows its pieces,
  // pays a coin, celebrates, and returns true.
  static bool cut(RecipeLevel& level, Obj knife, Obj dough, const List<Obj>& pieces);
};

}  // namespace game
