// A fruit is chosen from the crate and laid on the board; the knife is rubbed on it until two cuts of three arrows are
// done, and it goes aside. Five times, and then the board leaves.
#include "game/levels/level8/level8.h"

namespace game {
namespace {

constexpr Vec3 kBoardPlace{0.85F, -1.21F};
constexpr Vec3 kKnifePlace{-3.43F, -0.98F};
constexpr Vec3 kKnifeGone{5.05F, -11.27F};
// Where each fruit waits once it is cut, by its number.
inline const List<FruitCutting::Aside> kSetAside{
    {{0.36F, 1.3F}}, {{0.16F, 0.8F}}, {{0.6F, 0.6F}}, {{0.9F, 0.5F}, {0.5F, 0.5F, 0.6F}}, {{0.36F, 0.5F}}};
constexpr int kSlices = 3;

}  // namespace

void level8::addCuttingRules() {
  rules_.onPress(tagged(kWholeFruitTag), [this](Obj fruit) {
    fCounter = fruit->number();
    handIndi->hide();
    pulse(fruit, true);
    arm(cutting.CuttingTray);
  });
  rules_.onRelease(tagged(kWholeFruitTag), [this](Obj fruit) {
    handIndi->hide();
    pulse(fruit, true);
    disarm(cutting.CuttingTray);
  });
  rules_.onStay(tagged(kWholeFruitTag), named("cuttingBoard"), [this] { fruitPlace(); });

  rules_.onPress(named("fruitKnife"), [](Obj knife) { pulse(knife, true); });
  rules_.onRelease(named("fruitKnife"), [](Obj knife) { pulse(knife, false); });
  rules_.onStay(
      named("fruitKnife"), tagged(kFruitBodyTag), [this](Obj knife, Obj body) { ArrowCollider(knife, body); },
      TouchRules::Hand::kept);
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
  for (int i = 0; i < FruitCutting::kFruits; ++i) retire(fruitG[i]);
  fruitG[fCounter]->hide();
  const Obj fruit = cutting.FruitList[fCounter];
  fruit->show();
  dragSound->play();
  completion->play();
  offer(cutting.knife);
  for (int slice = 0; slice < kSlices; ++slice) fruit->child(0)->child(slice)->setOrder(sliceOrder + slice);
  sliceOrder += kSlices;
}

void level8::ArrowCollider(Obj /*obj*/, Obj collision) {
  if (!cutting.cut(collision)) return;
  if (kSetAside.hasIndex(fCounter)) cutting.setAside(fCounter, kSetAside[fCounter]);
  if (cutting.countFruit()) {
    slide(cutting.knife, kKnifeGone);
    start(setFruitz());
    return;
  }
  start(cuttingBoardCome());
}

Routine level8::setFruitz() {
  slide(cutting.knife, FruitCutting::kKnifeRest);
  co_await seconds(2);
  setFruit();
}

void level8::setFruit() {
  gridFruit->hide();
  bgMix->show();
  cutting.clearAway();
  start(filling.juicerCome());
}

}  // namespace game
