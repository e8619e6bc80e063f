#include "game/levels/kitchen/serving.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Serving::Serving(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
