// The cutting machine that the fries' potatoes and the burger's meat go through: its hopper takes the piece, its
// handle is held to cut it, and what it cuts comes out of the chute in front of it.
#pragma once

#include "scenes/diner/kitchen/kitchen_room.h"

namespace scenes::kitchen {

// Where a piece's cut result comes to rest in front of the machine, as the machine stands while it works.
Vec2 outOfChute(int piece);

// The machine waits below the stage under its place. Each of its cutting clips brings element `i` of `level.cutsParent`
// out of the chute, so those are to be built first; `inside` is the picture of a piece in the hopper.
void cuttingMachine(levelFries& level, Picture inside, float insideScale);

}  // namespace scenes::kitchen
