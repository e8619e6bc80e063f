// The ovens' batter bowl: it empties as it pours, waits for its tray, and, emptied, is put away once the cake is in.
#pragma once

#include <vector>

#include "scenes/stage.h"

namespace scenes::cake_making {

// The bowl's batter (child 0) sinks and fades while its stream runs, by a share for each tray; once the last tray is
// poured, the emptied bowl is carried off behind the stage's left wall, out of the way of the bake.
void drains(Obj bowl, Ref<ParticleSystem> stream, const std::vector<Obj>& trays);

// The hand that strokes from the bowl to the tray, at `to`, carries a small bowl of batter there; it is seen only while
// the bowl rests at `rests`, waiting to be taken.
void shownWithTheBowl(Obj hint, Obj bowl, Vec2 rests, Vec2 to);

// The bowl cannot be taken until the tray it pours into has slid in and stopped.
void waitsForTheTray(Obj bowl, const std::vector<Obj>& trays);

}  // namespace scenes::cake_making
