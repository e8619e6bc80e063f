// The diner's kitchen, where all seven of its dishes are made: the wall and the counter, the stove and the sink, and
// the diners at their table, who come to eat what the child has made. Each dish's builder starts from it.
#pragma once

#include "game/levels/kitchen/kitchen.h"
#include "scenes/props/item.h"
#include "scenes/props/kitchen.h"

namespace scenes::kitchen {

struct Room {
  props::Kitchen frame;
  Ref<levelFries> level;
};

// The room, the controller and the frame around them: the HUD, the sound bank with its cheers, the bar, the hand, the
// bursts and the end panel. The scene is named as the dish is, so the controller knows which one to make.
Room kitchenRoom();

// Makes the object one of the kitchen's items: it takes presses, follows the finger if it is not frozen, and reports
// its contacts. A button that is only pressed has no pulse.
Obj kitchenItem(Obj object, props::Handling handling = {});

}  // namespace scenes::kitchen
