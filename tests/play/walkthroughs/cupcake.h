// The cupcake level's walkthrough, for whoever wants to go on from its middle.
#pragma once

#include "play/player.h"

namespace play {

// From the first ingredient until the frosted cupcake comes to be decorated.
void makeCupcakes(Player& child);

}  // namespace play
