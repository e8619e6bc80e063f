// The bakery's ovens as they stand on the narrow stage: the one-tray oven in a small space of its own, the tall oven of
// four trays, and a side door that folds back on its hinge.
#pragma once

#include "scenes/props/oven.h"
#include "scenes/stage.h"

namespace scenes::cake_making {

// The one-tray oven's window, in the oven's picture: where its glow shines.
inline constexpr Vec2 kOvenWindow{-0.3F, -0.6F};

// The one-tray oven, in its space: "oven", whose shape is the window.
props::Oven singleOven();

// The tall oven of four trays: two wide shelves, each behind its own door, and the knob beside the upper one.
struct DoubleOven {
  Obj body;  // "oven", round both
  Obj upperDoor;
  Obj lowerDoor;
  Obj button;
  Obj light;  // the glow in both windows
};
DoubleOven doubleOven();

// A door that opens sideways turns on its left edge; returns the hinge it now hangs from.
Obj hingeOnTheLeft(Obj door);

// While the door, or the hinge it hangs from, folds flat, the door is seen lying open: let down in front of the oven,
// or swung back beside it; `wide` widens the laid picture to a wider door.
void liesOpen(Obj door, bool sideways, float wide = 1);

}  // namespace scenes::cake_making
