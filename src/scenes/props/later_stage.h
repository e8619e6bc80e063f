// A later stage's pictures wait until play comes near it (see `World::buildLater`). This says when it does.
#pragma once

#include <functional>

#include "scenes/stage.h"

namespace scenes::props {

// Says that play has come near `stage` in the first frame in which `near` holds, so that its pictures are loaded on
// other threads while play goes on. `near` should hold some frames before the first of them is shown: a step or two
// before the stage's own.
void nearStageWhen(int stage, std::function<bool()> near);

}  // namespace scenes::props
