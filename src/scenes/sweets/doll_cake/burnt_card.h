// The doll cake: what the card after a burn shows.
#pragma once

#include "game/levels/doll_cake/doll_cake.h"

namespace scenes {

// On the card after a burn, the cake is the one the child put in the oven: the cream spread on its batter is burnt
// on it too, under the fruit.
void burntCreamOnTheCard(game::level6& level);

}  // namespace scenes
