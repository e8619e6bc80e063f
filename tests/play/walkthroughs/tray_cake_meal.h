// The meal of a tray cake, which the children eat in twenty bites from its right end, each column from the top down.
#pragma once

#include <functional>

#include "play/player.h"

namespace play::tray {

// Before the meal nothing of the cake is cut away, whatever is being piped or put on it.
void expectNothingBitten(Player& child);

// The cake is eaten to the board; `atTheFirstBite` checks, as the first bite is taken, that it is what was made.
void eatTheCake(Player& child, const std::function<void()>& atTheFirstBite);

}  // namespace play::tray
