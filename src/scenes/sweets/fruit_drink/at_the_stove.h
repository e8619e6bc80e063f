// What the berry milk's stove corner adds to the steps: a stirring spoon that goes into the pan.
#pragma once

#include <functional>

#include "game/levels/fruit_drink/fruit_drink.h"
#include "scenes/stage.h"

namespace scenes::fruit_drink {

// While the spoon stirs, its bowl is down in the syrup, behind the pan's front wall; only its handle shows over the
// rim. Back on the counter it lies in front of everything again.
void stirInsideThePan(game::StoveStage& stove);

// Once the syrup is spooned into the cone, the tall glass comes empty to wait beside it, and a bottle of cold milk tips
// over its mouth and fills it; then the bottle goes. It comes the first time that `when` holds.
void pourTheMilk(Obj glass, Vec2 waitsAt, std::function<bool()> when);

// Each spot that the cone pipes its syrup into blushes the whole glass of milk a little pinker, until the last one
// has made it a deep berry milk.
void blushWithTheSyrup(Obj syrup);

}  // namespace scenes::fruit_drink
