// Shopping: a wicker basket that things drop into, and a list with a picture and a tick box for each thing to buy.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

// Hidden boxes: the basket is named as the pose says, with its box shape off. What falls in is best made a child of
// it, drawn between its back and its front with a lift from 1 to 9.
Obj basket(Obj parent, const Pose& pose);

// A notepad. Its children 0 to n - 1 are the hidden ticks of the things in `items`, in order; the pictures follow.
Obj shoppingList(Obj parent, const List<Sprite>& items, const Pose& pose);

}  // namespace scenes::props
