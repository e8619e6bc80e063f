// The ice-cream machine: eight cups on two shelves that a batter fills, and a colour button that tops them off while
// it is held. Its box shapes are off.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

struct IceCreamMachine {
  static constexpr int kCups = 8;
  // The filling of a cup grows from this scale, and is full at 1.
  static constexpr float kEmptyScoop = 0.3F;
  // The toppings that the colour button grows start this small.
  static constexpr float kToppingStart = 0.46F;

  Obj machine;  // with a heartbeat that is off
  // Each named "machineCollider": its child 0 is its filling, whose child 0 is a tint of the first colour, unseen.
  List<Obj> cups;
  List<Obj> toppings;
  Obj button;  // "btnMachine5"
  Ref<ParticleSystem> sparkles;
};
// The pose places the middle of the machine.
IceCreamMachine iceCreamMachine(Obj parent, const Pose& pose);

}  // namespace scenes::props
