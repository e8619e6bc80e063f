/*
 * Turns a stream of knife contacts into arrows, cuts and finished fruits, through counters that
 * each roll over into the next. The rows lead to the level's own operations, which can call back
 * into place and cutFruit here. The progress within a fruit is kept in one set of fields, so one
 * fruit must be finished before another is cut.
 */
#include "game/recipe/fruit_cutting.h"

namespace game {
namespace {

// About 50 contacts fill an arrow, so a fruit takes three times two times that, near 300.
constexpr float kArrowStep = 0.02F;
constexpr int kArrowsPerCut = 3;
constexpr int kCutsPerFruit = 2;
constexpr int kArrowsChild = 1;
constexpr int kSlices = 3;

}  // namespace

void FruitCutting::place(const List<Obj>& wholeFruits, int fruit, int& sliceOrder) const {
  for (const Obj whole : wholeFruits) retire(whole);
  wholeFruits[fruit]->hide();
  const Obj onBoard = FruitList[fruit];
  onBoard->show();
  level_.dragSound->play();
  level_.completion->play();
  offer(knife);
  // The order runs on across calls: starting from 10, the first fruit's slices get 10 to 12 and
  // the next one's 13 to 15.
  for (int slice = 0; slice < kSlices; ++slice) onBoard->child(0)->child(slice)->setOrder(sliceOrder++);
}

void FruitCutting::addRows(TouchRules& rules, Match body, int& picked, std::function<void()> place,
                           std::function<void(Obj, Obj)> cut) {
  // The row keeps a reference to the level's `picked`, which must outlive the rules.
  rules.onPress(tagged(kWholeFruitTag), [this, &picked](Obj fruit) {
    picked = fruit->number();
    level_.handIndi->hide();
    pulse(fruit, true);
    arm(CuttingTray);
  });
  rules.onRelease(tagged(kWholeFruitTag), [this](Obj fruit) {
    level_.handIndi->hide();
    pulse(fruit, true);
    disarm(CuttingTray);
  });
  rules.onStay(tagged(kWholeFruitTag), named("cuttingBoard"), std::move(place));

  rules.onPress(named("fruitKnife"), [](Obj item) { pulse(item, true); });
  rules.onRelease(named("fruitKnife"), [](Obj item) { pulse(item, false); });
  rules.onStay(named("fruitKnife"), std::move(body), std::move(cut), TouchRules::Hand::kept);
}

void FruitCutting::cutFruit(Obj body, int fruit, const List<Aside>& asides, const std::function<void()>& next,
                            const std::function<void()>& done) {
  if (!cut(body)) return;
  // A fruit with no entry in the list stays where it was cut.
  if (asides.hasIndex(fruit)) setAside(fruit, asides[fruit]);
  if (countFruit()) {
    done();
  } else {
    next();
  }
}

bool FruitCutting::cut(Obj body) {
  level_.knifeSound->keepPlaying();
  level_.showBar(ArrowValue);
  ArrowValue += kArrowStep;
  if (ArrowValue < 1) return false;

  ArrowValue = 0;
  const Obj arrows = body->parent()->child(kArrowsChild);
  arrows->child(arrowCounter)->setSprite(YellowArrow);
  log::debug(arrowCounter);
  if (++arrowCounter < kArrowsPerCut) return false;

  arrowCounter = 0;
  level_.itemDropSound2->play();
  // The same three arrows serve the next cut, so they turn white again.
  for (const Obj arrow : arrows->children()) arrow->setSprite(whiteArrow);
  const Obj slice = body->child(partCounter);
  slice->setPosition(slice->position() + Vec3{rng().between(0, 0.7F), -0.2F});
  if (++partCounter < kCutsPerFruit) {
    // After the first cut the arrows move to the position of slice 1; the third slice is never
    // pushed aside.
    arrows->setLocalPosition(body->child(partCounter)->localPosition());
    return false;
  }

  partCounter = 0;
  level_.burst();
  level_.itemDropSound2->play();
  arrows->hide();
  disarm(body);
  return true;
}

void FruitCutting::setAside(int fruit, Aside aside) const {
  slide(FruitList[fruit], aside.place, 0.6F);
  resize(FruitList[fruit], aside.scale, 0.6F);
}

bool FruitCutting::countFruit() {
  if (++counter < fruits_) return false;
  counter = 0;
  retire(knife);
  return true;
}

Routine FruitCutting::knifeBack() const {
  slide(knife, kKnifeRest);
  co_await seconds(2);
}

void FruitCutting::clearAway() {
  level_.burst();
  // The knife may still be sliding to its rest from knifeBack, so that motion ends before the new
  // one starts.
  tween::stop(knife);
  slide(CuttingTray, {-0.01F, -11.61F});
  slide(knife, {kKnifeRest.x, -11.27F});
  level_.clearBar();
  counter = 0;
}

}  // namespace game
