// The stretch of the cupcake recipe between the tray and the syringes.
#pragma once

#include "play/player.h"

namespace play {

// Cuts the five fruits and makes the four juices, which earns eight coins.
void cutAndJuiceFruit(Player& child);

}  // namespace play
