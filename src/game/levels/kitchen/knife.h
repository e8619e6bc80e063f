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

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
