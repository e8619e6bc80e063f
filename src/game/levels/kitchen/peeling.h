// Peeling, patch by patch: the potatoes' and the apple's skins rubbed off under the peeler.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Peeling {
 public:
  explicit Peeling(levelFries& kitchen);

  Obj peeler;  // child 0 is the edge that touches the patches
  List<Obj> appleP;
  int MaskCounter = 0;

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
