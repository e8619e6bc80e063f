// The sandwich: bread cut and oiled, meat fried, fillings stamped, the top bread, the bread maker.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Sandwich {
 public:
  explicit Sandwich(levelFries& kitchen);

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
