// A doll whose skirt is a cake, for dressing with a piping cone.
#pragma once

#include <vector>

#include "scenes/stage.h"

namespace scenes::props {

inline constexpr const char* kSpotTag = "mask";

// Her waist is at the pose. Child 0 is the doll in a skirt of plain sponge; child 1 the dressed skirt, which shows only
// inside masks; child 2 holds the spots that the cone must visit, hidden: each is tagged "mask", has a mask and a
// circle shape that are off, and shows a mark while its shape is on.
Obj doll(Obj parent, Sprite dress, const Pose& pose);

// Spots for a cone to visit, as hidden children of `holder`: each is tagged "mask", has a mask of `size` and a circle
// shape that are off, and shows a mark while its shape is on. What holds `holder` is what the cone pours into. A
// `target` (across, in the holder's units) makes the mark and the place the cone must reach that wide.
void pipingSpots(Obj holder, const std::vector<Vec2>& places, float size, float target = 0);

// The doll as she is served: her body, and in front of it child 0, the skirt.
Obj dressedDoll(Obj parent, Sprite dress, const Pose& pose);

}  // namespace scenes::props
