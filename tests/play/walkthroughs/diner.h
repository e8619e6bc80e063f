// The diner's dishes, each played from its first step to its end panel, for their own walkthroughs and for the walk
// through the whole diner by the panels' Next buttons.
#pragma once

#include "play/player.h"

namespace play::diner {

void makeFries(Player& child);
void makeJuices(Player& child);
void makePasta(Player& child);
void makePizza(Player& child);
void makeBurger(Player& child);
void makeOmelette(Player& child);
void makeChocolateCake(Player& child);
void makeSandwich(Player& child);
void makePotatoEgg(Player& child);
// The batter goes on to the slush by itself.
void makeBatter(Player& child);

}  // namespace play::diner
