// What the two layer cakes' walkthroughs share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/player.h"

namespace play::cake {

// Puts each of so many things back on the shelf, in an order of its own.
void tidyShelf(Player& child, int things);
// Holds the button until the prompt says to let go, and waits until it says to hold again, as long as the gauge shows.
void bake(Player& child);
// Burns the cake once, and tries again.
void burnAndRetry(Player& child);
// Carries the cone over every open spot, as long as any is open and the cone is in the hand.
void pipe(Player& child, const std::string& cone = "cone", const std::function<void()>& atTheFirstSpot = {});
// Picks from each grid, stamps at each spot (by default three on the layer cakes' top) and presses the tick.
void decorate(Player& child, const std::string& choice);
void decorate(Player& child, const std::string& choice, const std::vector<Target>& spots);
void reachTheEnd(Player& child);

// What a picture of the dish shows: its picture's name, or "nothing" while it is hidden or drawn by none.
std::string looksOf(engine::Obj picture);
// The number at the end of a picture's name: which of its colours or shapes it is.
std::string variantOf(const std::string& look);
// That the decoration is on the dish as it was chosen: each of its three toppings shows the choice, and the stamps
// stand on it.
void expectDecoration(Player& child, engine::Obj dish, const std::string& choice, int stamps);

}  // namespace play::cake
