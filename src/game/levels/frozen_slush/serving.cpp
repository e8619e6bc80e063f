// Toppings of four kinds go on the glass, and the treat is eaten in three bites.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

void level5::addServingRules() {
  decoration.links = {.dish = [this] { return CurrentGlass; }, .decorated = [this] { eating.serve(CurrentGlass); }};
  rules_.onPress(tagged(kCategoryTag), [this](Obj button) {
    decoration.current = button->number();
    decoration.decgridIn1();
  });
  eating.addRules(rules_);
}

}  // namespace game
