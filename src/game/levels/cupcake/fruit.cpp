// Five fruits, in any order, go from their grid to the board and are cut.
#include "game/levels/cupcake/cupcake.h"

namespace game {

// Lets the player move a fruit to the board and cut it, then hands over to the juicer. A press
// stores the fruit's number in fCounter, and both placing and cutting use it, so the fruits need
// no fixed order. cutFruit is given two ways on: one brings the board in again, the other ends the
// stage through setFruitz.
void level2::addFruitRules() {
  rules_.onPress(tagged(kWholeFruitTag), [this](Obj fruit) {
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
  cutting.place(fruitG, fCounter, sliceOrder);
}

void level2::ArrowCollider(Obj /*obj*/, Obj collision) {
  cutting.cutFruit(
      collision, fCounter, kSetAside, [this] { start(cuttingBoardCome()); },
      [this] {
        // The grid came in at an x offset of 0.59, so 13 carries it 12.41 units to the right at
        // the same height.
        slide(gridFruit, decoration.gridPos2->position() + Vec3{13, 0.5F});
        start(setFruitz());
      });
}

Routine level2::setFruitz() {
  // The knife's return is awaited, so that clearAway does not run in the middle of it.
  co_await cutting.knifeBack();
  setFruit();
}

void level2::setFruit() {
  cutting.clearAway();
  start(juicerCome());
}

}  // namespace game
