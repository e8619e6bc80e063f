#include "game/levels/kitchen/bowl.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Bowl::Bowl(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
