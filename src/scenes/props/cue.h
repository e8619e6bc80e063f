// A cue lets scene data add a sound or a flourish to a moment that no step announces.
#pragma once

#include <functional>

#include "scenes/stage.h"

namespace scenes::props {

// Acts each time that the condition becomes true while the owner is shown.
void cue(Obj owner, std::function<bool()> when, Callback act);
// Plays a sound then.
void soundCue(Obj owner, std::function<bool()> when, AudioClip sound);

}  // namespace scenes::props
