// The pasta: pastes and dry pasta into the pot, stirred on the stove, and served into the pan.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Pasta {
 public:
  explicit Pasta(levelFries& kitchen);

  Obj stove2;  // the pasta's own stove: child 0 its flame

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
