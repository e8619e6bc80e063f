// The tools that work dough on the table: two kneading hands, a rolling pin and a ring cutter. The knife is in
// utensils.h. Their box shapes are off.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

// The picture is child 0, so that a clip can press it into the dough without taking the hands from the finger.
Obj kneadingHands(Obj parent, const Pose& pose);
Obj rollingPin(Obj parent, const Pose& pose);
// A clip in which the hands press and let go, over and over.
Clip kneading(std::string name, Obj hands, Obj dough);

// Round, with a small ring inside it, so that what it cuts is a donut.
Obj ringCutter(Obj parent, const Pose& pose);
// Where a cutter goes: its outline, until a step shows the cutter there by colouring it white.
inline constexpr Color kCutterOutline = rgb(0xb7a6e0);

}  // namespace scenes::props
