// One cupcake takes the tray's place, and is decorated and eaten.
#include "game/levels/cupcake/cupcake.h"

namespace game {

void level2::addServingRules() {
  decoration.links = {.dish = [this] { return cupCake; }, .decorated = [this] { eating.serve(cupCake); }};
  decoration.addRules(rules_);
  eating.addRules(rules_);
}

Routine level2::cupCakeCome() {
  co_await seconds(1);
  slide(tray, kServingPlaces.trayAway);
  co_await seconds(0.5F);
  slide(cupCake, kServingPlaces.cupCake);
  co_await seconds(0.5F);
  start(decoration.decGridCome());
}

}  // namespace game
