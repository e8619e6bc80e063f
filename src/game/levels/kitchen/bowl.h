// The mixing bowl: eggs cracked into it, cheese and seasonings.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Bowl {
 public:
  explicit Bowl(levelFries& kitchen);

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
