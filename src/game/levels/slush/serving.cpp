// The glass is decorated, and eaten in front of the children.
#include "game/levels/slush/slush.h"

namespace game {

void level1::addServingRules() {
  decoration.links = {.dish = [this] { return CurrentGlass; }, .decorated = [this] { eatingWorking(); }};
  decoration.addRules(rules_);
  eating.addRules(rules_);
}

void level1::eatingWorking() {
  eating.serve(CurrentGlass);
  for (const Obj kid : kids) kid->show();
}

}  // namespace game
