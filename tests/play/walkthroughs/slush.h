// The stages of the rainbow slush, for the walkthroughs of its scenes.
#pragma once

#include "play/player.h"

namespace play {

// From the big bowl to the end panel.
void makeSlush(Player& child);

}  // namespace play
