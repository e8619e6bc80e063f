// A fruit is chosen from the crate and laid on the board; the knife is rubbed on it until two cuts of three arrows are
// done, and it goes aside. Five times, and then the board leaves.
#include "game/levels/fruit_drink/fruit_drink.h"

namespace game {
namespace {

constexpr Vec3 kBoardPlace{0.85F, -1.21F};
constexpr Vec3 kKnifePlace{-3.43F, -0.98F};
constexpr Vec3 kKnifeGone{5.05F, -11.27F};
// Where each fruit waits once it is cut, by its number.
inline const List<FruitCutting::Aside> kSetAside{
    {{0.36F, 1.3F}}, {{0.16F, 0.8F}}, {{0.6F, 0.6F}}, {{0.9F, 0.5F}, {0.5F, 0.5F, 0.6F}}, {{0.36F, 0.5F}}};

}  // namespace

void level8::addCuttingRules() {
  cutting.addRows(
      rules_, tagged(kFruitBodyTag), fCounter, [this] { fruitPlace(); },
      [this](Obj knife, Obj body) { ArrowCollider(knife, body); });
}

Routine level8::cuttingBoardCome() {
  bgMix->hide();
  gridFruit->show();
  co_await seconds(1.3F);
  slide(cutting.CuttingTray, kBoardPlace);
  slide(cutting.knife, kKnifePlace);
  co_await seconds(0.5F);
  for (int i = 0; i < FruitCutting::kFruits; ++i) offer(fruitG[i]);
}

void level8::fruitPlace() {
  cutting.place(fruitG, fCounter, sliceOrder);
}

void level8::ArrowCollider(Obj /*obj*/, Obj collision) {
  cutting.cutFruit(
      collision, fCounter, kSetAside, [this] { start(cuttingBoardCome()); },
      [this] {
        slide(cutting.knife, kKnifeGone);
        start(setFruitz());
      });
}

Routine level8::setFruitz() {
  co_await cutting.knifeBack();
  setFruit();
}

void level8::setFruit() {
  gridFruit->hide();
  bgMix->show();
  cutting.clearAway();
  start(filling.juicerCome());
}

}  // namespace game
