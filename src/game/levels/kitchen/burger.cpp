#include "game/levels/kitchen/burger.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Burger::Burger(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
