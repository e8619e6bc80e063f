// One cupcake takes the tray's place, and is decorated and eaten.
#include "game/levels/cupcake/cupcake.h"

namespace game {

void level2::addServingRules() {
  rules_.onPress(named("scope"), [this] { SpawnIng(pointer().position()); });
  rules_.onPress(tagged(kTreatTag), [this] { touchToEatFun(); });
}

Routine level2::cupCakeCome() {
  co_await seconds(1);
  slide(tray, {4.06F, -11.17F});
  co_await seconds(0.5F);
  slide(cupCake, {0.14F, -0.85F});
  co_await seconds(0.5F);
  start(decGridCome());
}

// Only this grid brings the tick.
void level2::changeDec3() {
  decoration.chooseTopping(decoration.dec3, decoration.decSprites3);
  decoration.offerTick();
}

void level2::SpawnIng(Vec3 pos) {
  handIndi->hide();
  temp = decoration.stamp(scope, pos);
}

void level2::tickBtndecPress() {
  if (!decoration.finish()) return;
  slideInWorld(decoration.gridBtns, decoration.gridPos1->position() + Decoration::kAside, 0.4F);
  eatingWorking();
}

}  // namespace game
