#include "game/levels/kitchen/stirring.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Stirring::Stirring(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
