// What the frozen slushes' walkthroughs check of the treat that is eaten.
#pragma once

#include "play/player.h"

namespace play::frozen {

// What was made is what is eaten: the slush as it was poured, its crown, its stick and stamps, and every cone filled.
void expectTheTreat(Player& child);

}  // namespace play::frozen
