// The stove and its pan: oil, two portions, the knob and the stirring spoon.
#include "game/levels/kitchen/frying.h"

#include "game/levels/kitchen/kitchen.h"
#include "game/recipe/stages/stove.h"
#include "game/recipe/verbs.h"

namespace game::kitchen {
namespace {

using Dish = levelFries::Dish;

constexpr int kRimWhileDropping = 38;
constexpr int kRimOverPortions = 43;
constexpr int kPortionInPan = 35;
constexpr Vec3 kAbovePlace{
    0, 0.4F};  // a portion comes straight down into its place in the pan from there, clear of the handle
constexpr Vec3 kPlateGone{3.49F, -10.36F};  // the fries' plate, or the burger's tray
constexpr Vec3 kBowlGone{5.25F, -10.27F};

// The dishes whose portions are carried with the pan afterwards.
bool portionsJoinPan(Dish dish) {
  return dish == Dish::burger || dish == Dish::potatoEgg;
}

// The dishes whose portions already shrink to their size in the pan on the way to it, so that a heap of pieces is never
// seen standing over the pan's rim at the size it had in its bowl.
bool shrinksOnTheWayIn(Dish dish) {
  return dish == Dish::potatoEgg;
}

}  // namespace

Frying::Frying(levelFries& kitchen) : kitchen_(kitchen) {
  kitchen.steps.stoveCome = [this] { return stoveCome(); };
  kitchen.steps.oilCome = [this] { return oilCome(); };
  kitchen.steps.friesBlink = [this] { return friesBlink(); };
  kitchen.steps.stoveBtnAni = [this] { return stoveBtnAni(); };
  kitchen.steps.spoonDCome = [this] { return spoonDCome(); };
  addRules();
}

void Frying::addRules() {
  levelFries& k = kitchen_;
  TouchRules& rules = k.rules();
  // A portion shows the hand while it waits, so carrying one hides it, and letting it go brings it back.
  rules.onPress(tagged(kPortionTag), [&k] {
    k.handIndi->hide();
    arm(k.stove);
  });
  rules.onRelease(tagged(kPortionTag), [&k] {
    k.handIndi->show();
    disarm(k.stove);
  });
  rules.onBegin(tagged(kPortionTag), named("stove"), [this] { putInFryPanFun(); });
  rules.onPress(named("stove"), [this] { stoveOn(); });
}

Routine Frying::stoveCome() {
  levelFries& k = kitchen_;
  co_await seconds(0.4F);
  slide(k.stove, kPlaces.stove);
  co_await seconds(0.4F);
  // The omelette's eggs go into the pan before its oil.
  k.start(k.dish() == Dish::omelette ? k.steps.bowlCome2() : oilCome());
}

Routine Frying::oilCome() {
  return bringIn(kitchen_.oil, kPlaces.oil, 0.4F, 0.4F);
}

Routine Frying::friesBlink() {
  levelFries& k = kitchen_;
  const Obj portion = k.cutsParent[k.itemCount];
  co_await seconds(0.5F);
  arm(portion);
  freeze(portion, false);
  k.playHand("handIndiFries");
}

void Frying::putInFryPanFun() {
  kitchen_.start(putInFryPan());
}

Routine Frying::putInFryPan() {
  levelFries& k = kitchen_;
  const Obj portion = k.cutsParent[k.itemCount];
  const Obj slot = k.fryPan->child(kFirstSlot + k.itemCount);
  const Obj rim = k.fryPan->child(kRim);
  disarm(k.stove);
  disarm(portion);
  freeze(portion);
  rim->setOrder(kRimWhileDropping);
  slideInWorld(portion, slot->position() + kAbovePlace, 0.3F);
  if (shrinksOnTheWayIn(k.dish())) resize(portion, slot->scale(), 0.3F);
  co_await seconds(0.3F);

  slideInWorld(portion, slot->position(), 0.4F);
  resize(portion, slot->scale(), 0.4F);
  tween::rotateTo(portion, {.rotation = slot->rotation(), .time = 0.4F, .ease = Ease::linear});
  if (portionsJoinPan(k.dish())) portion->setParent(k.fryPan);
  k.dragSound->play();
  co_await seconds(0.3F);

  rim->setOrder(kRimOverPortions);
  // The first portion's count of pieces is what both are laid out by.
  const int pieces = k.cutsParent[0]->childCount();
  for (int i = 0; i < pieces; ++i) portion->child(i)->setOrder(kPortionInPan);
  if (++k.itemCount == 1) {
    k.start(friesBlink());
    co_return;
  }
  k.start(stoveBtnAni());
  clearAway();
}

void Frying::clearAway() const {
  levelFries& k = kitchen_;
  switch (k.dish()) {
    case Dish::fries:
      slide(k.fries.plateF, kPlateGone, 0.4F);
      break;
    case Dish::burger:
      slide(k.burger.tray, kPlateGone, 0.4F);
      break;
    case Dish::potatoEgg:
      slide(k.bowl, kBowlGone, 0.5F);
      break;
    default:
      break;
  }
}

Routine Frying::stoveBtnAni() {
  return StoveStage::offerKnob(kitchen_, kitchen_.stove);
}

void Frying::stoveOn() {
  StoveStage::light(kitchen_, kitchen_.stove, stoveSound);
  kitchen_.start(spoonDCome());
}

Routine Frying::spoonDCome() {
  return bringIn(spoonD, kPlaces.spoonD, 0.5F, 0.5F);
}

void Frying::stoveOff() const {
  const Obj stove = kitchen_.stove;
  stove->child(kKnob)->setScale(1);
  streamOf(stove, kFlame)->stop();
  stoveSound->stop();
}

}  // namespace game::kitchen
