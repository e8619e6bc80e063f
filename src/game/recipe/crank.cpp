#include "game/recipe/crank.h"

namespace game {

void Crank::work() const {
  level.handIndi->hide();
  working = true;
  sound->play();
  stream->play();
  level.tableClips().play(clip);
}

void Crank::stop() const {
  working = false;
  sound->stop();
  stream->stop();
  level.handIndi->show();
  tween::stop(machine);
  level.tableClips().stop();
  handle->setScale(1);
}

void Crank::finish() const {
  working = false;
  sound->stop();
  stream->stop();
  disarm(machine);
  freeze(machine);
  level.tableClips().stop();
  handle->setScale(1);
  level.celebrate();
  level.handIndi->hide();
}

}  // namespace game
