// What all things on the kitchen counter have in common: where they wait, how they stack, and their shadows.
#pragma once

#include <functional>

#include "scenes/stage.h"

namespace scenes::props {

// Where things wait, under the stage, until a step slides them up.
inline constexpr float kParked = -11;

// A vessel's back is at kVesselOrder and its front kVesselDepth higher, so that a tool which a step sinks to 47 is
// inside.
inline constexpr int kApplianceOrder = 30;
inline constexpr int kVesselOrder = 45;
inline constexpr int kVesselDepth = 4;
inline constexpr int kToolOrder = 52;

// The pose, with this order unless it has one of its own.
Pose ordered(Pose pose, int order);

// A soft shadow as the item's next child. It fades while the item is carried or tipped.
Obj shadow(Obj item, float y, float width);

// A step fades its layers in and out. This makes the layer's picture grow from `foot` instead, as a heap or a puddle
// does, rather than show as a ghost. The heap takes whatever look the layer is given. Returns the layer.
Obj heapsUp(Obj layer, Vec2 foot);

// Whether there is such a thing, and it is on the stage or about to slide onto it.
bool isOnStage(Obj thing);

// For scenery that no step moves: it waits under the stage, slides up to where it was built once it has been wanted
// for `patience` seconds, and leaves as soon as it is not. With `upAtOnce`, it stands there from the scene's first
// frame if it is wanted then.
void comesUpWhile(Obj scenery, std::function<bool()> wanted, float patience = 0, bool upAtOnce = false);

}  // namespace scenes::props
