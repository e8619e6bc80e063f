// The stove and the pan: lit with a tap, oil in, the batches fried.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Frying {
 public:
  explicit Frying(levelFries& kitchen);

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
