// The doll cake: the cream and the pressed shapes that the sponge brings to the doll's skirt.
#pragma once

#include <array>

#include "game/levels/doll_cake/doll_cake.h"
#include "scenes/stage.h"

namespace scenes {

// The skirt of the finished cake, and the dress of the doll being dressed, which shows only where the cone has been.
std::array<Obj, 2> skirts(const game::level6& level);

// How the cream bowls reached the sponge: squirted by syringe onto the batter, four bowls a row each, or piped by
// cone onto the baked sponge, two bowls two rows each.
enum class Kisses { squirted, piped };

// What the child filled a bowl with is piped round the skirt, a row of kisses in its cream's colour for each row the
// bowl makes; a bowl left empty leaves its rows out.
void kissesOnTheSkirt(const game::level6& level, Kisses how);

// The hearts and stars of the shape press are baked into the cake, and so into the skirt.
void shapesOnTheSkirt(const game::level6& level);

}  // namespace scenes
