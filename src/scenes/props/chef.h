// The little chef, who keeps the child company at the left end of the counter and cheers every finished step.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"
#include "scenes/stage.h"

namespace scenes::props {

// She is drawn behind everything that can be touched, and ducks away while the recipe needs her corner.
void chef(const RecipeLevel& level, std::function<bool()> cornerIsTaken);
// Whether she stands at the counter, whole, rather than ducked away or on her way up; false in a scene without her.
bool chefIsUp();

}  // namespace scenes::props
