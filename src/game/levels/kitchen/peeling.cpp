#include "game/levels/kitchen/peeling.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Peeling::Peeling(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
