#include "game/levels/kitchen/salad.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Salad::Salad(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
