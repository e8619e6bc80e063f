// What a finished scene ends on: an iced card under three smiling stars, with the three ways on.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

struct WaysOn {
  Callback home;
  Callback replay;
  Callback next;
};

// In the middle the card shades the stage and the chef cheers. Aside, it leaves what the child has made in full view;
// on the wall, the right wall of a narrow stage, it leaves the whole stage in view; above the counter, it stands
// wholly inside a narrow stage's walls, over its shelves, clear of what is made on the counter below.
enum class CardPlace { middle, aside, wall, aboveCounter };

// The hidden object "levelUp", which covers and blocks the stage when it is shown. Its buttons are named "endHome",
// "endReplay" and "endNext".
Obj endPanel(const WaysOn& ways, CardPlace place = CardPlace::middle);

}  // namespace scenes::props
