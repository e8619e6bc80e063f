// The rainbow slush: four colours are mixed in small bowls, go into the machine, and fill a glass in layers.
#pragma once

#include "game/levels/slush/slush.h"

namespace scenes {

// The kitchen and the whole recipe, from the big bowl to the last bite. A variant adds its own stage to it.
game::Ref<game::level1> layOutSlush();

}  // namespace scenes
