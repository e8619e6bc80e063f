// Five fruits, in any order, go from their grid to the board and are cut.
#include "game/levels/level2/level2.h"

namespace game {
namespace {

constexpr int kSlices = 3;

}  // namespace

void level2::addFruitRules() {
  rules_.onPress(tagged(kWholeFruitTag), [this](Obj fruit) {
    // The number noted at the press picks the entry in fruitG, cutting.FruitList and kSetAside
    // until the next press, so the three lists must keep the same order.
    fCounter = fruit->number();
    handIndi->hide();
    arm(cutting.CuttingTray);
    pulse(fruit, true);
  });
  rules_.onRelease(tagged(kWholeFruitTag), [this](Obj fruit) { stopAiming(fruit, cutting.CuttingTray); });
  rules_.onStay(tagged(kWholeFruitTag), named("cuttingBoard"), [this] { fruitPlace(); });

  rules_.onPress(named("fruitKnife"), [](Obj knife) { pulse(knife, true); });
  rules_.onRelease(named("fruitKnife"), [](Obj knife) { pulse(knife, false); });
  rules_.onStay(
      named("fruitKnife"), tagged(kFruitBodyTag), [this](Obj knife, Obj fruit) { ArrowCollider(knife, fruit); },
      TouchRules::Hand::kept);
}

Routine level2::cuttingBoardCome() {
  co_await seconds(1.3F);
  slide(gridFruit, decoration.gridPos2->position() + Vec3{0.59F, 0.5F});
  slide(cutting.CuttingTray, {-0.58F, -1.34F});
  slide(cutting.knife, {-4.22F, -1.5F});
  co_await seconds(0.5F);
  for (const Obj fruit : fruitG) offer(fruit);
  fruitCuttingWell->play();
}

void level2::fruitPlace() {
  // The whole grid is withdrawn, not just the fruit that was placed, so that no second one joins
  // it under the knife. cuttingBoardCome offers them again.
  for (const Obj fruit : fruitG) retire(fruit);
  fruitG[fCounter]->hide();
  const Obj onBoard = cutting.FruitList[fCounter];
  onBoard->show();
  dragSound->play();
  completion->play();
  offer(cutting.knife);
  // sliceOrder runs on from fruit to fruit, so slices never share an order: if it stands at 10,
  // these get 10, 11 and 12, and the next fruit starts at 13.
  for (int slice = 0; slice < kSlices; ++slice) onBoard->child(0)->child(slice)->setOrder(sliceOrder++);
}

void level2::ArrowCollider(Obj /*obj*/, Obj collision) {
  if (!cutting.cut(collision)) return;
  cutting.setAside(fCounter, kSetAside[fCounter]);
  // Until countFruit reports the last fruit, the board's entrance runs again to offer the grid. On
  // the last, the grid slides off to the right and setFruitz takes over.
  if (!cutting.countFruit()) {
    start(cuttingBoardCome());
    return;
  }
  slide(gridFruit, decoration.gridPos2->position() + Vec3{13, 0.5F});
  start(setFruitz());
}

Routine level2::setFruitz() {
  slide(cutting.knife, FruitCutting::kKnifeRest);
  co_await seconds(2);
  setFruit();
}

void level2::setFruit() {
  cutting.clearAway();
  start(juicerCome());
}

}  // namespace game
