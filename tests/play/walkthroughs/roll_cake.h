// The chocolate roll cake's walkthrough in stages, for the scenes that go on from its middle.
#pragma once

#include <functional>

#include "play/player.h"

namespace play {

// From the chocolate machines to the grinder.
void makeChocolate(Player& child);
// From the first pour into the bowl on the stove to the tin.
void mixBatter(Player& child);
// From the tin into the fridge to the rubbed ball.
void chill(Player& child);
void top(Player& child);
void bake(Player& child);
void roll(Player& child);
void glazeAndCup(Player& child);
// From the sprinkles to the end panel; what a scene checks of its own in the dish is checked at the first bite.
void sprinkleAndEat(Player& child, const std::function<void()>& atTheFirstBite = {});

}  // namespace play
