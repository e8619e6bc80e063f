// The meal of a tray cake, which the children eat in twenty bites from its right end, each column from the top down.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/player.h"
#include "play/target.h"

namespace play::tray {

// Before the meal nothing of the cake is cut away, whatever is being piped or put on it.
void expectNothingBitten(Player& child);

// The sponge, covered in chocolate unless `chocolate` is false, is turned out of its tin onto its board before it is
// decorated: it keeps one size from the tin to the board, and its board stands within the mat.
void turnOut(Player& child, bool chocolate = true);

// Every sticker stamped on the cake lies whole on it: none is cut by the cake's outline, which it shows only within.
void expectStickersWhole(Player& child);
// Three places spread along the cake's top, on the stage, where a sticker pressed lies whole on it, clear of the front
// where the sponge's layers show.
std::vector<Target> stickersAlongTheTop();

// The cake is eaten to the board; `atTheFirstBite` checks, as the first bite is taken, that it is what was made.
void eatTheCake(Player& child, const std::function<void()>& atTheFirstBite);

// Which creams the swirls of this name among a dish's parts are, of those that are seen, in order: "57" for the
// orange and the grape.
std::string swirlsOf(const engine::Obj& dish, const std::string& name);

}  // namespace play::tray
