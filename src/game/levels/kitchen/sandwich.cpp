#include "game/levels/kitchen/sandwich.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Sandwich::Sandwich(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
