// The doll cake with cones: where the cones pipe onto the baked sponge.
#pragma once

#include "game/levels/doll_cake/doll_cake.h"

namespace scenes {

// The cones pipe straight onto the baked sponge in its tin, a row of kisses along its top and another round its rim,
// where the cone's nozzle touches; the skirt that the sponge becomes wears them, the top row at her waist.
void pipeOntoTheSponge(game::level6& level);

}  // namespace scenes
