#include "game/levels/kitchen/frying.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Frying::Frying(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
