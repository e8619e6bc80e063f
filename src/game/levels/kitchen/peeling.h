// Peeling, patch by patch: the potatoes' and the apple's skins rubbed off under the peeler.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Peeling {
 public:
  explicit Peeling(levelFries& kitchen);

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
