// Turns the hub's pages. They lie side by side on a strip, which slides until the open one fills the stage; the arrow
// that would lead past either end is hidden.
#pragma once

#include "game/prelude.h"

namespace game {

class PageTurner final : public Component {
 public:
  Obj strip;
  float pageWidth = 0;
  int pageCount = 1;
  Obj backArrow;
  Obj nextArrow;

  void turn(int by);

  void onWake() override { showArrows(); }

 private:
  void showArrows() const;

  int page_ = 0;
};

}  // namespace game
