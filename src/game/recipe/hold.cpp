#include "game/recipe/hold.h"

namespace game {

void Hold::press() const {
  level.handIndi->hide();
  working = true;
  sound->play();
  particles->play();
}

void Hold::release() const {
  level.handIndi->show();
  working = false;
  sound->stop();
  particles->stop();
  stopTweens(shaken);
}

void Hold::end() const {
  release();
  level.handIndi->hide();
  level.clearBar();
  retire(button);
}

}  // namespace game
