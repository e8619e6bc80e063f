#include "game/levels/kitchen/decoration.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Decoration::Decoration(levelFries& kitchen) : kitchen_(kitchen) {}

}  // namespace game::kitchen
