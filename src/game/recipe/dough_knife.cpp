/*
 * Feeds each contact of the knife on the dough into the level's fill, and swaps the dough for its
 * pieces on the contact that completes it.
 */
#include "game/recipe/dough_knife.h"

namespace game {

Routine DoughKnife::come(Obj knife) {
  return bringIn(knife, kPlace, 0.8F, 0.5F);
}

void DoughKnife::addRules(RecipeLevel& level, Match knife, const Obj& dough, float handAbove) {
  level.aimRows(std::move(knife), dough, handAbove, [&level] { level.knifeSound->stop(); });
}

bool DoughKnife::cut(RecipeLevel& level, Obj knife, Obj dough, const List<Obj>& pieces) {
  // Until the fill completes, the dough stays and no coin is paid.
  if (!level.fill({.tool = knife, .target = dough, .sound = level.knifeSound, .rest = kAway})) return false;
  dough->hide();
  for (const Obj piece : pieces) piece->show();
  level.CoinMove();
  level.celebrate();
  return true;
}

}  // namespace game
