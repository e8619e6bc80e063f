// The sink and its tap, where the fries' potatoes and those of the potato and egg pieces are washed: each potato flies
// in, lies in the basin under the tap while the tap is held, and leaves clean.
#pragma once

#include "scenes/diner/kitchen/kitchen_room.h"

namespace scenes::kitchen {

// The sink, hidden until a potato comes, its tap, the water and so many dirty potatoes waiting off the stage.
void washingSink(levelFries& level, int potatoes);

}  // namespace scenes::kitchen
