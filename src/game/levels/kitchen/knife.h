// Cutting with the knife along the arrows: the vegetables, the breads and the meat.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Knife {
 public:
  explicit Knife(levelFries& kitchen);

  Obj AppleCut;  // the peeled apple, shown as its peel comes off

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
