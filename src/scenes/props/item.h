// Makes a prop one of a level's items: something that a finger presses and drags, and whose contacts the level hears
// of.
//
//   level.milk = props::draggable<level2DragTool, level2Collider>(props::pourer(...));
#pragma once

#include <type_traits>

#include "scenes/stage.h"

namespace scenes::props {

// By default an item waits, frozen and still, for a step to offer it.
struct Handling {
  bool pulses = true;  // around the scale that it has now
  bool frozen = true;
  float rest = 0;  // seconds that the pulse holds still after each beat
};

// A pulse that is off.
void addPulse(Obj object, float rest = 0);

// The object brings its own shape. Without a Collider it is only pressed, as a button or a treat is.
template <class Tool, class Collider = void>
Obj draggable(Obj object, Handling handling = {}) {
  object->add<Tool>()->isStop = handling.frozen;
  if constexpr (!std::is_void_v<Collider>) {
    object->add<Collider>();
    object->add<Body>();
  }
  if (handling.pulses) addPulse(object, handling.rest);
  return object;
}

}  // namespace scenes::props
