// Stirring and mixing: the skimming spoon in the pan, the mixers in the bowls.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Stirring {
 public:
  explicit Stirring(levelFries& kitchen);

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
