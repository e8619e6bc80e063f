// Five fruits, in any order, go from their grid to the board and are cut along their arrows.
#include "game/levels/roll_cake/roll_cake.h"

namespace game {

// Hands the fruit cutting to the shared cutting stage, with fCounter passed to its rows, place and
// cutFruit alike. cutFruit is given two ways on: one runs cuttingBoardCome again, the other sends
// the grid and knife off and starts setFruitz, which goes through setFruit to the juicer.
void level3::addCuttingRules() {
  cutting.addRows(
      rules_, tagged(kFruitBodyTag), fCounter, [this] { fruitPlace(); },
      [this](Obj knife, Obj body) { ArrowCollider(knife, body); });
}

Routine level3::cuttingBoardCome() {
  co_await seconds(1.3F);
  for (int i = 0; i < kCreamBowls; ++i) slide(creamBowl[i], kCreamBowlRow[i] + kBelow);
  slide(gridFruit, gridPos2->position() + Vec3{0.3F, 0.5F});
  slide(cutting.CuttingTray, {-0.01F, -1.61F});
  slide(cutting.knife, {-4.22F, -1.5F});
  co_await seconds(0.5F);
  cutfruits->play();
  for (const Obj fruit : fruitG) offer(fruit);
}

void level3::fruitPlace() {
  cutting.place(fruitG, fCounter, sliceOrder);
}

void level3::ArrowCollider(Obj /*obj*/, Obj collision) {
  cutting.cutFruit(
      collision, fCounter, kCutFruitAside, [this] { start(cuttingBoardCome()); },
      [this] {
        slide(gridFruit, gridPos2->position() + Vec3{13, 0.5F});
        slide(cutting.knife, {FruitCutting::kKnifeRest.x, -11.27F});
        start(setFruitz());
      });
}

Routine level3::setFruitz() {
  // Awaited, so that the board is cleared and the juicer called only after knifeBack has finished.
  co_await cutting.knifeBack();
  setFruit();
}

void level3::setFruit() {
  cutting.clearAway();
  start(juicerCome());
}

}  // namespace game
