// Serving from the pan with the slotted spoon, and salting the two servings of fries.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Serving {
 public:
  explicit Serving(levelFries& kitchen);

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
