// A later stage's pictures wait until play comes near it (see `World::buildLater`), and go once play is done with it.
// These say when.
#pragma once

#include <functional>

#include "scenes/stage.h"

namespace scenes::props {

// Says that play has come near `stage` in the first frame in which `near` holds, so that its pictures are loaded on
// other threads while play goes on. `near` should hold some frames before the first of them is shown: a step or two
// before the stage's own.
void nearStageWhen(int stage, std::function<bool()> near);
// Lets the stage's pictures go in the first frame in which `done` holds: none of them may be shown again.
void leaveStageWhen(int stage, std::function<bool()> done);

}  // namespace scenes::props
