// Toppings of four kinds go on the glass, and the treat is eaten in three bites.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

DecorationStage::Rows level5::decorationRows() {
  return {.toppingOffersTick = {false, false, true, true},
          .onDish = {DecorationStage::OnDish{kDeco1, Vec3::all(0.54F / 0.39F)},
                     DecorationStage::OnDish{kDeco2, Vec3::all(0.78F / 0.61F)},
                     DecorationStage::OnDish{kDeco3, {0.59F / 0.44F, 0.59F / 0.44F, 1}},
                     DecorationStage::OnDish{kDeco4, {0.56F / 0.42F, 0.56F / 0.42F, 1.2F}}}};
}

void level5::addServingRules() {
  decoration.links = {.dish = [this] { return CurrentGlass; }, .decorated = [this] { eating.serve(CurrentGlass); }};
  rules_.onPress(tagged(kCategoryTag), [this](Obj button) {
    decoration.current = button->number();
    decoration.decgridIn1();
  });
  eating.addRules(rules_);
}

}  // namespace game
