#include "game/levels/kitchen/juices.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Juices::Juices(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
