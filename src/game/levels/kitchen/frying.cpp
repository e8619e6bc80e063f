// The stove and its pan: oil, two portions, the knob and the stirring spoon.
#include "game/levels/kitchen/frying.h"

namespace game {
namespace {

constexpr int kRimWhileDropping = 38;
constexpr int kRimOverPortions = 43;
constexpr int kPortionInPan = 35;
constexpr Vec3 kAbovePlace{2, 1};  // a portion comes down into the pan from there
constexpr Vec3 kKnobPressed = Vec3::all(0.7F);

}  // namespace

void Frying::addRules(TouchRules& rules) {
  // A portion shows the hand while it lies waiting, so carrying one hides it and letting go brings it back.
  rules.onPress(tagged(kPortionTag), [this] {
    level_.handIndi->hide();
    arm(shared_.stove);
  });
  rules.onRelease(tagged(kPortionTag), [this] {
    level_.handIndi->show();
    disarm(shared_.stove);
  });
  rules.onBegin(tagged(kPortionTag), named("stove"), [this] { putInFryPanFun(); });
  rules.onPress(named("stove"), [this] { stoveOn(); });
}

Routine Frying::stoveCome() {
  co_await seconds(0.4F);
  slide(shared_.stove, kPlaces.stove);
  co_await seconds(0.4F);
  level_.start(links.afterStove ? links.afterStove() : oilCome());
}

Routine Frying::oilCome() {
  co_await seconds(0.4F);
  slide(oil, kPlaces.oil);
  co_await seconds(0.4F);
  offer(oil);
}

Routine Frying::friesBlink() {
  const Obj portion = shared_.cutsParent[shared_.itemCount];
  co_await seconds(0.5F);
  arm(portion);
  freeze(portion, false);
  level_.playHand("handIndiFries");
}

Routine Frying::putInFryPan() {
  const Obj portion = shared_.cutsParent[shared_.itemCount];
  const Obj slot = shared_.fryPan->child(kFirstSlot + shared_.itemCount);
  const Obj rim = shared_.fryPan->child(kRim);
  disarm(shared_.stove);
  disarm(portion);
  freeze(portion);
  rim->setOrder(kRimWhileDropping);
  slideInWorld(portion, slot->position() + kAbovePlace, 0.3F);
  co_await seconds(0.3F);

  slideInWorld(portion, slot->position(), 0.4F);
  resize(portion, slot->scale(), 0.4F);
  tween::rotateTo(portion, {.rotation = slot->rotation(), .time = 0.4F, .ease = Ease::linear});
  if (rows.portionsJoinPan) portion->setParent(shared_.fryPan);
  level_.dragSound->play();
  co_await seconds(0.3F);

  rim->setOrder(kRimOverPortions);
  // The first portion's count of pieces is what both are laid out by.
  const int pieces = shared_.cutsParent[0]->childCount();
  for (int i = 0; i < pieces; ++i) portion->child(i)->setOrder(kPortionInPan);
  if (++shared_.itemCount == 1) {
    level_.start(friesBlink());
    co_return;
  }
  level_.start(stoveBtnAni());
  if (links.portionsIn) links.portionsIn();
}

Routine Frying::stoveBtnAni() {
  const Obj stove = shared_.stove;
  co_await seconds(0.4F);
  level_.pointAt(stove->child(kKnob), 1);
  co_await seconds(1);
  arm(stove);
  freeze(stove);
}

void Frying::stoveOn() {
  const Obj stove = shared_.stove;
  level_.handIndi->hide();
  disarm(stove);
  freeze(stove);
  streamOf(stove, kFlame)->play();
  stoveSound->play();
  stove->child(kKnob)->setScale(kKnobPressed);
  level_.start(spoonDCome());
}

Routine Frying::spoonDCome() {
  co_await seconds(0.5F);
  slide(spoonD, kPlaces.spoonD);
  co_await seconds(0.5F);
  offer(spoonD);
}

void Frying::stoveOff() const {
  shared_.stove->child(kKnob)->setScale(1);
  streamOf(shared_.stove, kFlame)->stop();
  stoveSound->stop();
}

}  // namespace game
