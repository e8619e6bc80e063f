// The salad plates, and the omelette that goes from the bowl into the pan.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Salad {
 public:
  explicit Salad(levelFries& kitchen);

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
