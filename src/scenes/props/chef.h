// The little chef, who keeps the child company at the left end of the counter and cheers every finished step.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"
#include "scenes/stage.h"

namespace scenes::props {

// She is drawn behind everything that can be touched, and ducks away while the recipe needs her corner. With
// `fromTheStart`, she is already there when the scene opens, unless her corner is taken then.
void chef(const RecipeLevel& level, std::function<bool()> cornerIsTaken, bool fromTheStart = false);
// While the condition holds she stands in front of what is on the counter, drawn at this order, as she is nearer the
// child than the counter: for an appliance that stands at her end of the counter, and that she need not duck away for.
void chefInFrontWhile(std::function<bool()> when, int order);
// Whether she stands at the counter, whole, rather than ducked away or on her way up; false in a scene without her.
bool chefIsUp();

}  // namespace scenes::props
