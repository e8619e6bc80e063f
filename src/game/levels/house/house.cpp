/*
 * Joins the stages into one level: the constructor registers their touch rules and links the
 * decoration to the end panel, and the frame drives the two stages that need a tick.
 */
#include "game/levels/house/house.h"

#include "game/frame/store_links.h"

namespace game {

level2k::level2k() : RecipeLevel({.firstWait = 0.4F, .next = "level6", .replay = "level7", .home = "selection"}) {
  openWith(tidying, &Tidying::basketCome);
  tidying.addRules(rules_);
  floor.addRules(rules_);
  fridge.addRules(rules_);
  table.addRules(rules_);
  sink.addRules(rules_);
  decoration.links.decorated = [this] { start(levelUpCal()); };
  aquarium.addRules(rules_);
  door.addRules(rules_);
  chair.addRules(rules_);
  breakfast.addRules(rules_);
  stove.addRules(rules_);
}

void level2k::onStart() {
  // Set ahead of the base start, so that whatever runs in it already finds this level through
  // Instance().
  instance = this;
  RecipeLevel::onStart();
}

void level2k::onFrame() {
  sink.tapTick();
  // Called in every frame of the level; it returns at once unless the juicer is held.
  breakfast.juicerTick();
}

void level2k::MoreGame() {
  store::openPublisherPage();
}

}  // namespace game
