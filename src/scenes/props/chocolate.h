// Chocolate making: machines that hang from a rail and let melted chocolate run while they are held, and a grinder
// whose handle turns.
#pragma once

#include <string>

#include "scenes/stage.h"

namespace scenes::props {

// Dark, milk and white.
inline constexpr int kChocolateFlavours = 3;

// A rail to hang the machines from. Its middle is at its place.
Obj chocolateRail(Obj parent, const Pose& pose);

// Child 0 is its hook and child 1 its stream, which runs from the nozzle 1.45 below its middle. Its box shape is off.
Obj chocolateMachine(Obj parent, int flavour, const Pose& pose);

struct Grinder {
  Obj body;                    // box shape off; its hopper is 1.5 above its middle and its spout 1.2 below
  Obj handle;                  // turns about its axle, on the right
  Ref<ParticleSystem> crumbs;  // from the spout, until stopped
};
Grinder grinder(Obj parent, const Pose& pose);
// A looping clip in which the handle turns and the grinder rocks where it stands at `place`.
Clip grinding(std::string name, const Grinder& grinder, Vec2 place);

}  // namespace scenes::props
