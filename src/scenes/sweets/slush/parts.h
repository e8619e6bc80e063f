// What the stages of the slush scenes share: the places and pieces that are used twice.
#pragma once

#include <string>

#include "game/levels/slush/slush.h"
#include "scenes/props/item.h"
#include "scenes/props/slush_machine.h"
#include "scenes/stage.h"

namespace scenes::slush {

// From the steps' places for the big bowl, and for all that it meets, to the middle of the counter.
inline constexpr Vec2 kForward{0, -0.55F};

// Where the level puts the full glass. The glasses are drawn at the size they have there.
inline constexpr Vec2 kServed = level1::kPlaces.fullGlass.xy();

// What pulses in this kitchen holds still for a while after each beat, as in the other slush kitchens: the big bowl
// pulses with its mixture, its front and its stream, and a screen drawn in part costs what moves.
inline constexpr float kPulseRest = 1.2F;

// Something to carry to a target.
inline Obj carriedItem(Obj object) {
  return props::draggable<level1DragTool, level1Collider>(object, {.rest = kPulseRest});
}

// In the order in which they have to be called.
void layOutBowls(level1& level);
void layOutMachine(level1& level);
void layOutTreat(level1& level);
// For an end card aside of the glass: its confetti falls over the card alone, and the two children on the right duck
// away as it comes.
void makeRoomForTheCard(level1& level);
// The card in the middle: the children go back down before the chef comes up beside it, and its confetti falls behind
// it, clear of the coins.
void endInTheMiddle(level1& level);

// A tap of the slush's machines, handled by the slush's drag tool.
Obj slushTap(Obj tap);

// The area that takes stamps, as the glass's next child. Its shape is off.
Obj stampingArea(Obj glass, std::string name, Sprite slush);

}  // namespace scenes::slush
