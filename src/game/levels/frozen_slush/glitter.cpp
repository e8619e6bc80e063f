// Stages that only a scene starts: glitter on the mixture bowls, the bowl in and out of the fridge, jars poured into
// the bowl, and the grater once more.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

void SideSteps::addGlitterRules() {
  jarsStage.links = {.afterWater = [this] { return level_.tray.fridgeCome3(); },
                     .afterGlitter = [this] { return spoonCome(); },
                     .putDown =
                         [](Obj item) {
                           const auto tool = item->get<level5DragTool>();
                           tool->start(tool->stopItemsANi());
                         }};
  jarsStage.addGlitterRules(level_.rules());
  jarsStage.addJarRules(level_.rules());
  level_.fridgeStage.addRules(level_.rules());
}

}  // namespace game
