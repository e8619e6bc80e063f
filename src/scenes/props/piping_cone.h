// A paper cone that pipes cream or chocolate from its tip.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

// Named "cone", with its box shape off, and held by its middle. Child 0 is its tip, "dollCollider", with a box shape
// that is off; child 1 the stream from the tip, which runs until it is stopped and falls a little, onto what the tip
// is on; child 2 what fills it, hidden.
Obj pipingCone(Obj parent, Color cream, const Pose& pose);

// The tall glass that a cone waits in, tip down, at `rest` (a place in the cone's parent), for a cone cannot stand on
// its tip. It comes up with the cone and goes down with it; while the cone is carried it stays on the counter, or,
// where `fadesWhileAway`, it fades out of the way of the work until the cone comes home to it.
Obj coneGlass(Obj cone, Vec2 rest, bool fadesWhileAway = false);

}  // namespace scenes::props
