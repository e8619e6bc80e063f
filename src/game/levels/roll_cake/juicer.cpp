// Four times over, a plate of cut fruit goes into the juicer, which runs while its button is held, and the juice is
// poured into a cream bowl of its own. Then the spoon stirs each bowl, and the slush machine takes them.
#include "game/levels/roll_cake/roll_cake.h"
#include "game/levels/roll_cake/second_set.h"

namespace game {

void SecondSet::addJuicerRules() {
  juicing.addRules(level_.rules());
  juicing.links.spoonDown = [this](Obj spoon) { level_.start(&level3::stopItemsANi, spoon); };
  juicing.links.afterStirring = [this] { return slushMachine.hanger3Come(); };
  level_.workWhileHeld([this] { juicing.tick(); });
}

}  // namespace game
