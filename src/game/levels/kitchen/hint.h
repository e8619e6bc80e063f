// Where the pointing hand shows the child what to do next in the kitchen.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

// The hand at a thing, a little beside and above it, tilted as it always is.
inline void hintAt(const RecipeLevel& level, Obj thing, Vec2 offset) {
  level.pointAt(thing, offset.y);
  level.handIndi->setPosition(thing->position() + Vec3{offset.x, offset.y});
}

// The hand points down into the bowl, as its clip moves it.
inline void hintIntoBowl(const RecipeLevel& level) {
  level.playHand("handIndiBowl");
}

}  // namespace game
