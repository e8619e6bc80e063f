// A frying pan that stands on the stove. Its oil is the stove's contents, which a step fades in; what is fried lies in
// the pan's places, over the oil.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

// The oil, for the stove to be given as what it holds.
Sprite panOil();

struct FryingPan {
  Obj pan;
  List<Obj> places;  // empty, the back row and then the front, each from the left
};

// Stands the pan with its foot at `foot` of the stove, at the order given, and moves the oil into it just in front of
// the pan. A thing of `size` fits a place at the place's scale. A pan of `scale` above 1 is larger than the stove's
// own; its places stand on the stove itself, so that their scale is the one to give what is laid in them.
FryingPan fryingPan(Obj stove, Vec2 foot, int order, Obj oil, int places, float size, float scale = 1);

}  // namespace scenes::props
