// The meal of a tray cake, which the children eat in twenty bites from its right end, each column from the top down.
#pragma once

#include <functional>

#include "play/player.h"

namespace play::tray {

// The cake is eaten to the board; `atTheFirstBite` checks, as the first bite is taken, that it is what was made.
void eatTheCake(Player& child, const std::function<void()>& atTheFirstBite);

}  // namespace play::tray
