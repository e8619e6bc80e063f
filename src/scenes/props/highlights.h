// What draws a child's eye to the right spot: twinkles on whatever waits to be picked up, and bursts where the work was
// done.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

// While no finger is down, every item of the level that is on offer twinkles.
void twinkleOnOfferedItems();

// A parent that goes along with the item in the child's hand, and back to the middle when a button is pressed.
Obj whereTheWorkIs();

}  // namespace scenes::props
