// For finishing a dish: a wooden rack that bottles stand in, bottles of glaze, and dessert cups.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

// Dark chocolate, strawberry, vanilla and blackberry.
inline constexpr int kGlazes = 4;
// Pink, blue, green and yellow, each with its own rim.
inline constexpr int kDessertCups = 4;

// The rack alone, for the bottles to stand in front of. At scale 1 it is 7.6 wide, with its top edge 0.3 above its
// place.
Obj bottleRack(Obj parent, const Pose& pose);

// A pot of glaze with a spout on the upper right, shaped and labelled for its flavour (chocolate, strawberry, vanilla,
// blueberry); its middle is 0.4 above its place, and it is 1.7 wide.
Obj glazeBottle(Obj parent, int glaze, const Pose& pose);

// A wide cup for a dessert, seen from the front. Child 0 is its rim, which draws over whatever is put in it.
Obj dessertCup(Obj parent, int colour, const Pose& pose);
Sprite dessertCupPicture(int colour);
Sprite dessertCupRim(int colour);

}  // namespace scenes::props
