// Stages that only a scene starts: glitter on the mixture bowls, the bowl in and out of the fridge, jars poured into
// the bowl, and the grater once more.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

void level5::addGlitterRules() {
  jarsStage.links = {.afterWater = [this] { return fridgeCome3(); },
                     .afterGlitter = [this] { return spoonCome(); },
                     .putDown =
                         [](Obj item) {
                           const auto tool = item->get<level5DragTool>();
                           tool->start(tool->stopItemsANi());
                         }};
  jarsStage.addGlitterRules(rules_);
  jarsStage.addJarRules(rules_);
  fridgeStage.addRules(rules_);
}

Routine level5::granderCome2() {
  return jarsStage.granderCome2();
}

void level5::granderRub2() {
  jarsStage.granderRub2();
}

}  // namespace game
