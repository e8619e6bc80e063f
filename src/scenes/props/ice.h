// Ice for drinks and slushes: a tray of cubes from the fridge, and a glass bowl in which they are crushed.
#pragma once

#include "scenes/props/streams.h"

namespace scenes::props {

// A tray of ice cubes, one child per cell. Its box shape is off.
Obj iceTray(Obj parent, const Pose& pose);

// A glass bowl that cubes are tipped into, crushed in with the hammer, and poured from to the left. Children, which
// steps rely on: 0 the block of cubes, hidden; 1 the crushed ice, hidden and sunk; 2 the stream. Its box shape is off.
Obj iceBowl(Obj parent, Landing landing, const Pose& pose);

}  // namespace scenes::props
