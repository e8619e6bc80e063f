// The juicer, which only a scene starts: four times, a plate of fruit goes into the jug, the juicer is held, and the
// juice is poured into a small bowl. Then the spoon stirs the four bowls, and each is poured into its ice-cream bowl.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

void SideSteps::addJuicerRules() {
  juicing.addRules(level_.rules());
  juicing.links.spoonDown = [](Obj spoon) {
    const auto tool = spoon->get<level5DragTool>();
    tool->start(tool->stopItemsANi());
  };
  juicing.links.afterStirring = [this] { return level_.slushMachine.hanger3Come(); };
  level_.slushMachine.addTankRules(level_.rules());
}

}  // namespace game
