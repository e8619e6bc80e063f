/*
 * Sets up a back-and-forth pulse that swells an object to 1.07 times the scale it has at the call.
 */
#include "scenes/props/item.h"

#include "game/frame/motion_helpers.h"

namespace scenes::props {

void addPulse(Obj object, float rest) {
  const auto pulse = object->add<ScaleHelper2>();
  pulse->FinalScale = object->scale() * 1.07F;
  pulse->easeType = Ease::easeInOutSine;
  pulse->loopType = Loop::pingPong;
  pulse->time = 0.45F;
  pulse->rest = rest;
  pulse->setEnabled(false);
}

}  // namespace scenes::props
