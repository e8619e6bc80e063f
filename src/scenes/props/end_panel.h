// What a finished scene ends on: an iced card under three smiling stars, with the three ways on.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

struct WaysOn {
  Callback home;
  Callback replay;
  Callback next;
};

// The hidden object "levelUp", which covers and blocks the stage when it is shown. Its buttons are named "endHome",
// "endReplay" and "endNext".
Obj endPanel(const WaysOn& ways);

}  // namespace scenes::props
