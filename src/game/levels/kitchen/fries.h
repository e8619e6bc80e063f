// The washing road of the fries and of the potato and egg pieces: the potatoes under the tap, then peeled on the board.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class FriesRoad {
 public:
  explicit FriesRoad(levelFries& kitchen);

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
