/*
 * Starts, pauses and ends a crushing machine, keeping its hold, clip and handle in step.
 */
#include "game/recipe/crank.h"

namespace game {

void Crank::work() const {
  hold().press();
  level.tableClips().play(clip);
}

void Crank::stop() const {
  hold().release();
  level.tableClips().stop();
  // A clip stopped midway can leave the handle scaled.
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
