// The middle of the cupcake recipe: five fruits on their tray, the board they are cut on, and the four juices.
#pragma once

#include "game/levels/cupcake/cupcake.h"
#include "scenes/stage.h"

namespace scenes {

// After the kitchen is built.
void layOutFruit(Ref<level2> level, Obj sounds);

}  // namespace scenes
