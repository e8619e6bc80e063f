// The juices: an apple peeled, cut and juiced, then an orange, and both poured into their glasses.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Juices {
 public:
  explicit Juices(levelFries& kitchen);

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
