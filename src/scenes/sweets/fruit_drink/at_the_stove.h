// What the berry milk's stove corner adds to the steps: a stirring spoon that goes into the pan.
#pragma once

#include "game/levels/fruit_drink/fruit_drink.h"
#include "scenes/stage.h"

namespace scenes::fruit_drink {

// While the spoon stirs, its bowl is down in the syrup, behind the pan's front wall; only its handle shows over the
// rim. Back on the counter it lies in front of everything again.
void stirInsideThePan(game::StoveStage& stove);

}  // namespace scenes::fruit_drink
