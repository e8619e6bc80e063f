// The fridge, and the potato and egg pieces' own steps: the bowl chilled while the fridge's button is held.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Fridge {
 public:
  explicit Fridge(levelFries& kitchen);
  // The bowl has reached the fridge.
  void putBowlInfridgeFun();

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
