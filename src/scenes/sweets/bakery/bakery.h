// What the bakery's scene files share.
#pragma once

#include "game/levels/bakery/bakery.h"
#include "scenes/props/kitchen.h"
#include "scenes/sweets/cake_steps/cake_steps.h"

namespace scenes::bakery {

inline const cake::Kit kKit = cake::kitFor<level9DragTool, level9Collider>();

// The pizza (pizza.cpp): the dough bowl, the dough tipped out of it and the rolling pin; three vegetables that come to
// the board one by one, each with the arrow it is cut along; and the plate with the raw pizza, the baked one, its
// slices and the crusher that the cheese is grated on.
void layOutDough(level9& level, const props::Kitchen& kitchen);
void layOutCutting(level9& level, const props::Kitchen& kitchen);
void layOutPlate(level9& level, const props::Kitchen& kitchen);

// A photo of the cake to make (photo.cpp), in a frame, with the camera that takes it.
void layOutPhoto(level9& level, const props::Kitchen& kitchen);

// The bites over the cake and all that is put on it (bites.cpp), eaten from the top down; returns the last of them.
Obj layOutBites(level9& level);

}  // namespace scenes::bakery
