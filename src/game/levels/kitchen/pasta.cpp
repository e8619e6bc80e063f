#include "game/levels/kitchen/pasta.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Pasta::Pasta(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
