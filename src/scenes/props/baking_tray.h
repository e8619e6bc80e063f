// The baking tray with six wells.
#pragma once

#include <array>

#include "scenes/stage.h"

namespace scenes::props {

// The middles of the wells in the tray's own space: the back row, then the front row, each from the left.
inline constexpr std::array<Vec2, 6> kWells{
    {{-1.75F, -0.07F}, {0, -0.07F}, {1.75F, -0.07F}, {-1.95F, -1.3F}, {0, -1.3F}, {1.95F, -1.3F}}};

// Named "tray", with its box shape off. Child 0 is `lining`, hidden, which lies over the wells; child 1 is an empty
// group for what stands in them, which may lift itself by up to 10 and still fit in the oven.
Obj bakingTray(Obj parent, Sprite lining, Vec2 at);

}  // namespace scenes::props
