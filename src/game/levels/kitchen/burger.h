// The burger: the meat from the machine, and its patties shaped on the tray.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Burger {
 public:
  explicit Burger(levelFries& kitchen);

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
