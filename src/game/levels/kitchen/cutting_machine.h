// The cutting machine: a potato or a piece of meat dropped in, the handle held, and the batch for the pan out.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class CuttingMachine {
 public:
  explicit CuttingMachine(levelFries& kitchen);
  // The end of the machine's cutting clip.
  void machineDoneFun();

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
