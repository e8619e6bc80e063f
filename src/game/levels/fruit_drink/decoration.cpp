// The drink is decorated: layers from three grids, and toppings stamped on by touch. The tick ends the level.
#include "game/levels/fruit_drink/fruit_drink.h"

namespace game {

void level8::changeDec3() {
  decoration.chooseTopping(decoration.dec3, decoration.decSprites3);
  decoration.offerTick();
}

void level8::SelectIngredient() {
  decoration.chooseIngredient(cupCake, 1.6F, scope);
}

void level8::SpawnIng(Vec3 pos) {
  handIndi->hide();
  temp = decoration.stamp(scope, pos);
}

void level8::tickBtndecPress() {
  if (decoration.finish()) start(levelUpCal());
}

}  // namespace game
