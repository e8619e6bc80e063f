// The stove and its pan, the oil, the stirring spoon and the slotted spoon, as every dish that is fried builds them:
// each waits below the stage under the place it comes to.
#pragma once

#include <functional>
#include <string>

#include "scenes/diner/kitchen/kitchen_room.h"
#include "scenes/props/streams.h"

namespace scenes::kitchen {

struct StoveAndPan {
  Obj stove;
  Obj pan;        // "fryPan": child 0 its oil, 1 and 2 the places of the two portions, 3 its rim
  Obj spoonLoad;  // what the slotted spoon carries to a serving: the dish adds its picture
};

// A bottle of oil, below the stage under `x`, with its stream as child 0.
Obj oilBottle(std::string name, float x, const props::Landing& landing);

// `more` adds the pan's further children, for a dish whose steps use them; `portionsAt` is where the hand shows the
// portions that go into the pan, as the pan's clip takes them there.
StoveAndPan stoveAndPan(levelFries& level, Vec2 portionsAt, const std::function<void(Obj pan)>& more = {});

}  // namespace scenes::kitchen
