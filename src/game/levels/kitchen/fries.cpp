#include "game/levels/kitchen/fries.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

FriesRoad::FriesRoad(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
