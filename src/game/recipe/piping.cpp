#include "game/recipe/piping.h"

#include "game/recipe/drag_tool.h"

namespace game {

void Piping::offerAll() const {
  for (const Obj tool : tools) {
    offer(tool);
    tool->setOrder(orders.offered);
    // A finger that never let go has its tool back, and no new press will open the nozzle.
    if (tool->get<DragTool>()->isHeld()) arm(tool->child(nozzleChild));
  }
  armAll(targets);
  level.statusSlider->setValue(0);
}

void Piping::pickUp(Obj tool, std::string_view handClip) const {
  level.playHand(handClip);
  arm(tool->child(nozzleChild));
  heartbeat(tool, false);
  tool->setOrder(orders.held);
  tool->setAngle(tilt);
}

void Piping::putDown(Obj tool) const {
  level.handIndi->hide();
  disarm(tool->child(nozzleChild));
  heartbeat(tool, true);
  tool->setOrder(orders.putDown);
  tool->setAngle(0);
  streamOf(tool)->stop();
  level.creamSound->stop();
}

bool Piping::pipe(int tool, Obj target, Sprite look) const {
  const Obj layer = target->child(layerChild);
  if (look) layer->setSprite(look);
  if (!level.fill({.tool = tools[tool],
                   .target = target,
                   .sound = level.creamSound,
                   .stream = streamOf(tools[tool]),
                   .fadesIn = {layer},
                   .rest = rests[tool]})) {
    return false;
  }
  disarm(tools[tool]->child(nozzleChild));  // or it would wipe the other targets on its way home
  tools[tool]->setOrder(orders.putDown);
  level.CoinMove();
  tick->show();
  return true;
}

bool Piping::finish(Vec3 away) const {
  if (!takeOnce(tick)) return false;
  slide(rack, away);
  for (const Obj tool : tools) {
    tool->hide();
    retire(tool);
    tool->setOrder(orders.finished);
  }
  level.clearBar();  // a half-done fill would count towards the next step
  return true;
}

}  // namespace game
