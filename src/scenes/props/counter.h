// What all things on the kitchen counter have in common: where they wait, how they stack, and their shadows.
#pragma once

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

}  // namespace scenes::props
