// The huts of the two selection screens, and how any number of them share the stage.
#pragma once

#include <string>

#include "scenes/stage.h"

namespace scenes {

// In canvas units.
inline constexpr Vec2 kHutSize{300, 335};

// Plots for `count` things of that size, in as many rows as keep them largest: empty objects, placed and scaled. They
// leave the top row of buttons, the sides and the bottom edge free.
List<Obj> plots(Obj parent, int count, Vec2 size);

// A hut that shows a dish in its window, and is a button. Neighbouring designs differ in shape and colour.
Ref<Button> hut(Obj parent, int design, const Picture& dish, std::string name);

}  // namespace scenes
