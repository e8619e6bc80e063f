// Four times over, a plate of cut fruit goes into the juicer, which runs while its button is held, and the juice is
// poured into a cream bowl of its own. Then the spoon stirs each bowl, and the slush machine takes them.
#include "game/levels/roll_cake/roll_cake.h"

namespace game {

void level3::addJuicerRules() {
  juicing.addRules(rules_);
  juicing.links.spoonDown = [this](Obj spoon) { start(&level3::stopItemsANi, spoon); };
  juicing.links.afterStirring = [this] { return slushMachine.hanger3Come(); };
  workWhileHeld([this] { juicing.tick(); });
}

}  // namespace game
