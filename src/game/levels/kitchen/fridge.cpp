#include "game/levels/kitchen/fridge.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Fridge::Fridge(levelFries& kitchen) : kitchen_(kitchen) {}

void Fridge::putBowlInfridgeFun() {}

}  // namespace game::kitchen
