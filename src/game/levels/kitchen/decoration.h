// Decorating the dish from the grids of toppings, and the tick that ends it.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Decoration {
 public:
  explicit Decoration(levelFries& kitchen);

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
