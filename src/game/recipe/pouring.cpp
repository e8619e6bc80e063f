/*
 * Turns a list of pourers into touch rules, and handles the contact reports of a pour. A press
 * arms the target and tips the pourer; a release undoes both and silences the flow. In between,
 * contacts reach the pourer's own callback, which can call pourInto.
 */
#include "game/recipe/pouring.h"

namespace game {

void addPourers(RecipeLevel& level, TouchRules& rules, const Obj& target, const char* into,
                std::initializer_list<Pourer> pourers, PourerHint hint) {
  // One hint serves the handlers of all the pourers, and lives as long as they do.
  const auto shared = std::make_shared<PourerHint>(std::move(hint));
  for (const Pourer& pourer : pourers) {
    rules.holdOver(named(pourer.name));
    // The pourer is copied, since the initializer list ends with the call; the target is a
    // reference and must outlive the rules.
    rules.onPress(named(pourer.name), [shared, &target, pourer](Obj item) {
      shared->show(item);
      arm(target);
      pulse(item, false);
      if (!pourer.carried) item->setAngle(pourer.tilt);
    });
    rules.onRelease(named(pourer.name), [&level, shared, &target, pourer](Obj item) {
      level.handIndi->hide();
      if (shared->hide) shared->hide(item);
      disarm(target);
      pulse(item, true);
      if (pourer.carried) return;
      item->setAngle(pourer.restingTilt);
      (pourer.liquid ? level.waterSound : level.powderound)->stop();
      streamOf(item, pourer.streamChild)->stop();
    });
    // Without a callback it still tips and arms the target.
    if (!pourer.pours) continue;
    if (pourer.carried) {
      rules.onBegin(named(pourer.name), named(into), pourer.pours);
    } else {
      rules.onStay(named(pourer.name), named(into), pourer.pours);
    }
  }
}

bool pourInto(RecipeLevel& level, const Pour& pour) {
  // Until the layer is full this returns false, so the coin is paid only on the filling report.
  if (!level.fill({.tool = pour.tool,
                   .target = pour.target,
                   .sound = pour.sound,
                   .stream = pour.stream,
                   .fadesIn = {pour.target->child(pour.layer)},
                   .rest = pour.rest})) {
    return false;
  }
  level.CoinMove();
  return true;
}

}  // namespace game
