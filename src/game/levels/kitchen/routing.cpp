/*
 * Four one-line helpers for the touch rows; angles and orders are set outright, so a repeated call
 * with the same value adds nothing.
 */
#include "game/levels/kitchen/routing.h"

#include "game/levels/kitchen/kitchen.h"
#include "game/recipe/verbs.h"

namespace game::kitchen {

void tilt(Obj item, float degrees) {
  item->setAngle(degrees);
}

void turnLid(const levelFries& kitchen, Vec3 degrees) {
  kitchen.jugJuicer->child(0)->setRotation(degrees);
}

void stopStream(Obj item, int child) {
  streamOf(item, child)->stop();
}

void setOrder(Obj item, int order) {
  item->setOrder(order);
}

}  // namespace game::kitchen
