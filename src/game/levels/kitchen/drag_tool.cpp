#include "game/levels/kitchen/drag_tool.h"

#include "game/frame/motion_helpers.h"
#include "game/levels/kitchen/kitchen.h"

namespace game {

RecipeLevel& levelFriesDragTool::level() const {
  return *levelFries::instance;
}

void levelFriesDragTool::MachineComplete() {
  levelFries::instance->cuttingMachine.machineDoneFun();
}

void levelFriesDragTool::onPress() {
  isDone = false;
  if (const auto beat = object()->get<ScaleHelper2>()) beat->setEnabled(false);
  DragTool::onPress();
}

void levelFriesDragTool::onContactBegin(Obj other) {
  if (level().rules().contact(TouchRules::Contact::begin, object(), other, level().handIndi)) level().noteProgress();
}

// Only a tool in the hand pours or rubs: one that glides home across its target would start a sound and a stream that
// no release stops. The peeler's and the spoon's children report for the tool that holds them.
void levelFriesDragTool::onContactStay(Obj other) {
  const auto tool = object()->parent() ? object()->parent()->get<DragTool>() : Ref<DragTool>{};
  if (!isHeld() && !(tool && tool->isHeld())) return;
  if (level().rules().contact(TouchRules::Contact::stay, object(), other, level().handIndi)) level().noteProgress();
}

}  // namespace game
