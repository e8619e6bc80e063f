// The chocolate of the covered cake, from the stove to the coat on the cake in its tin.
#pragma once

#include "game/levels/covered_cake/covered_cake.h"
#include "scenes/props/kitchen.h"
#include "scenes/sweets/cake_steps/cake_steps.h"

namespace scenes {

// The stove in its corner, where the chocolate melts, and the spoon that carries it into the cone.
void layOutChocolateStove(game::level7& level, const cake::Kit& kit, const props::Kitchen& kitchen);
// The coat of chocolate over the baked dome, which shows only where the cone has been.
void layOutCoat(game::level7& level);
// The tin comes back close for its coat, the cone leans over it and squeezes only over the dome, and the cheers burst
// over the dome.
void cheerAtTheTip(game::level7& level);

}  // namespace scenes
