/*
 * Switches a held machine's sound, particles and shaking on and off, and moves the shared bar
 * along while it works. The press and release set `working`, which a level's frame code can pass
 * to heldTick; its true result is the cue for the ending.
 */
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
  if (!particlesLinger) particles->stop();
  stopTweens(shaken);
}

void Hold::end() const {
  release();
  particles->stop();
  // The release above shows the hand again, so it is hidden after that.
  level.handIndi->hide();
  level.clearBar();
  retire(button);
}

void Hold::pressShaking(Obj machine) const {
  press();
  rattle(machine, {0, 0.02F}, 0.3F);
}

Routine Hold::finish(Hold hold, std::function<Routine()> next) {
  hold.end();
  hold.level.celebrate();
  co_await seconds(1.5F);
  hold.level.start(next());
}

void holdRows(RecipeLevel& level, TouchRules& rules, Match button, std::function<void()> press,
              std::function<void()> release) {
  rules.pin(button);
  rules.onPress(button, [&level, press = std::move(press)] {
    level.handIndi->hide();
    press();
  });
  rules.onRelease(button, [&level, release = std::move(release)] {
    level.handIndi->show();
    release();
  });
}

bool heldTick(RecipeLevel& level, bool working, float rate, const List<Obj>& fadesIn, const List<Obj>& fadesOut) {
  if (!working) return false;
  const float value = level.statusSlider->value();
  const bool full = value > Hold::kDoneAbove;
  for (const Obj layer : fadesIn) layer->setAlpha(full ? kOpaque : value);
  for (const Obj layer : fadesOut) layer->setAlpha(full ? 0 : 1 - value);
  if (!full) level.advanceBar(rate);
  // With a rate of 0.02, a bar at 0.96 grows to 0.98 and gives false; the next frame gives true,
  // and so do later ones until `working` or the bar is cleared.
  return full;
}

}  // namespace game
