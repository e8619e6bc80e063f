// The cream in the pan shows what is done to it: it bubbles, thickens and deepens in colour while the stove burns, and
// the spoon leaves a swirl that follows it round the pan as it stirs the cream smooth and glossy.
#pragma once

#include "game/levels/cake_making/cake_making.h"

namespace scenes::cake_making {

// `cream` is the pan's cream, which is poured out later; what it shows rides on it. `stirred` holds the stirring.
void cooksAndStirs(game::Obj cream, game::Obj stirred, const game::CreamChain& chain,
                   const game::CakeMakingManager& level);

}  // namespace scenes::cake_making
