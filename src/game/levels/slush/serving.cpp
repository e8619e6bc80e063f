// The glass is decorated, and eaten in front of the children.
#include "game/levels/slush/slush.h"

namespace game {

void level1::addServingRules() {
  rules_.onPress(named("scope"), [this] { SpawnIng(pointer().position()); });
  rules_.onPress(named("scope2"), [this] { SpawnIng2(pointer().position()); });
  rules_.onPress(tagged(kTreatTag), [this] { touchToEatFun(); });
}

void level1::changeDec3() {
  decoration.chooseTopping(decoration.dec3, decoration.decSprites3);
  decoration.offerTick();
}

void level1::SelectIngredient() {
  scope = CurrentGlass->child(kScopeChild);
  decoration.chooseIngredient(CurrentGlass, 2.3F, scope);
}

void level1::SpawnIng(Vec3 pos) {
  decoration.offerTick();
  handIndi->hide();
  temp = decoration.stamp(scope, pos);
}

void level1::SpawnIng2(Vec3 pos) {
  decoration.offerTick();
  handIndi2->hide();
  temp2 = decoration.stamp(scope2, pos);
}

void level1::tickBtndecPress() {
  if (decoration.finish()) eatingWorking();
}

void level1::eatingWorking() {
  eating.serve(CurrentGlass, iceCreamEat);
  for (const Obj kid : kids) kid->show();
}

}  // namespace game
