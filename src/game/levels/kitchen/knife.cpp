#include "game/levels/kitchen/knife.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Knife::Knife(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
