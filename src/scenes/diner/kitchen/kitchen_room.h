// The diner's kitchen, where all seven of its dishes are made: the wall with the hatch to the diner and its menu, the
// counter, the table cloth the dish is served on, and the diners, who come to eat what the child has made. Each dish's
// builder starts from it and adds its own things: the stove and the sink are the frying's and the washing's.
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
// bursts and the end panel; the stove and the pan, the sink, the tables and the diners, all in their waiting places.
// The scene is named as the dish is, so the controller knows which one to make.
Room kitchenRoom();

// The diners who have sat down at a dish that is then decorated duck away while the grids are open, so that nothing
// covers their faces, and come back up to eat. The cue is on `owner`.
void seatDiners(const levelFries& level, Obj owner);

// Makes the object one of the kitchen's items: it takes presses, follows the finger if it is not frozen, and reports
// its contacts. A button that is only pressed has no pulse.
Obj kitchenItem(Obj object, props::Handling handling = {});

}  // namespace scenes::kitchen
