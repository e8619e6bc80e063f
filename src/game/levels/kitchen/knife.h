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

  Obj knife;
  Obj AppleCut;
  Obj knife4;
  Obj cuttingBoard4;
  Obj arrow4;
  int knife4Count = 0;
  Obj knife5;
  Obj cuttingBoard5;
  Obj arrow5;

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
