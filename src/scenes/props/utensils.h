// Hand tools, and the egg. Their box shapes are off. A tool's picture is its child 0, so that a clip can wiggle the
// picture without taking the tool from under the finger.
#pragma once

#include <string>

#include "scenes/stage.h"

namespace scenes::props {

// These are held by their working end, and lean at -51 degrees when they rest.
Obj whisk(Obj parent, const Pose& pose);
Obj handBlender(Obj parent, const Pose& pose);
// The wooden spoon that stirs a pot, its bowl down.
Obj woodenSpoon(Obj parent, const Pose& pose);
// While the tool is held against the target's shape, it is drawn with its working end within this area of the target,
// so that it never pokes through the vessel. Its pose and its shape stay under the finger. A tool that works in more
// than one vessel is given each in turn.
void dipInto(Obj tool, Obj target, Rect area);
// A looping clip in which either of them stirs.
Clip stirring(std::string name, Obj tool);
// Two arrows that chase each other, to say "stir here". Hidden.
Obj stirArrow(Obj parent, Vec2 at);

Obj knife(Obj parent, const Pose& pose);
Obj hammer(Obj parent, const Pose& pose);
// Only for show. The pose places the middle of its rim.
Obj sieve(Obj parent, const Pose& pose);

Obj egg(Obj parent, const Pose& pose);
// The egg floats `height` over the mixing bowl's middle, is knocked after one second and opens; its yolk falls and
// becomes `yolkInBowl`, which fades in, and the shell vanishes.
Clip cracking(std::string name, Obj egg, Obj bowl, Obj yolkInBowl, float height = 2.9F);

}  // namespace scenes::props
