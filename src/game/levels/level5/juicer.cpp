// The juicer, which only a scene starts: four times, a plate of fruit goes into the jug, the juicer is held, and the
// juice is poured into a small bowl.
#include "game/levels/level5/level5.h"

namespace game {
namespace {

constexpr Vec3 kJugChildHome{-0.18F, 2.48F};

}  // namespace

void level5::addJuicerRules() {
  rules_.onPress(named("plate2"), [this](Obj item) {
    playHand("handIndiJuicerJug");
    arm(jugJuicer);
    pulse(item, false);
  });
  rules_.onRelease(named("plate2"), [this](Obj item) {
    handIndi->hide();
    disarm(jugJuicer);
    pulse(item, true);
  });
  rules_.onStay(named("plate2"), named("jugJuicer"), [this] { fruitMoveFun(); });

  rules_.pin(named("juicer"));
  rules_.onPress(named("juicer"), [this] {
    handIndi->hide();
    juicerAqkingFun();
  });
  rules_.onRelease(named("juicer"), [this] {
    handIndi->show();
    juicer2WorkingStopFun();
  });

  rules_.onPress(named("jugJuicer"), [this](Obj item) {
    playHand("handIndiJar");
    // The bowl is chosen by the round's number, and the release rule disarms the same one.
    // fruitCounter must therefore not change while the jug is held.
    arm(creamBowl[fruitCounter]);
    pulse(item, false);
  });
  rules_.onRelease(named("jugJuicer"), [this](Obj item) {
    handIndi->hide();
    disarm(bowl);
    pulse(item, true);
    disarm(creamBowl[fruitCounter]);
  });
  rules_.onStay(named("jugJuicer"), tagged(kSmallBowlTag), [this] { juicePourFun(); });
}

Routine level5::juicerCome() {
  co_await seconds(0.9F);
  plate2->child(0)->show();
  slide(juicer, {4.59F, -0.43F});
  co_await seconds(0.5F);
  start(plateFruitBlink());
}

namespace {

// Plate and jug hold the same fruit piece for piece, and both are switched together. The count
// comes from the plate, so the fruit in the jug must have no fewer children.
void showPieces(const level5& level, int fruit, bool shown) {
  const Obj onPlate = level.fruitsPlate[fruit];
  const Obj inJug = level.fruitsJug[fruit];
  onPlate->enable<Graphic>(shown);
  inJug->enable<Graphic>(shown);
  for (int piece = 0; piece < onPlate->childCount(); ++piece) {
    onPlate->child(piece)->enable<Graphic>(shown);
    inJug->child(piece)->enable<Graphic>(shown);
  }
}

// The counterpart of juicerAqkingFun: it stops each thing shaken there. It finds the fruit through
// fruitCounter, so it has to run before the counter moves on.
void stopShaking(const level5& level) {
  const Obj inJug = level.fruitsJug[level.fruitCounter];
  tween::stop(level.juicer);
  tween::stop(inJug);
  tween::stop(level.jugJuicer->child(0));
  for (int piece = 0; piece < level.fruitsPlate[level.fruitCounter]->childCount(); ++piece) {
    tween::stop(inJug->child(piece));
  }
}

}  // namespace

Routine level5::plateFruitBlink() {
  co_await seconds(0.5F);
  juice->setSprite(juiceSprites[fruitCounter]);
  // Each round starts by blanking all the fruits, so nothing from the round before shows when the
  // plate slides in with the new one.
  for (int fruit = 0; fruit < fruitsPlate.count(); ++fruit) {
    fruitsJug[fruit]->hide();
    showPieces(*this, fruit, false);
  }
  showPieces(*this, fruitCounter, true);
  fruitsPlate[fruitCounter]->show();
  slide(plate2, {0.18F, -1.68F});
  co_await seconds(0.5F);
  offer(plate2);
}

Routine level5::fruitMove() {
  // The jug and the plate are taken out of play before the first wait, so that touching them again
  // can't set off a second drop. The waits then add up to 2.4 seconds before the celebration.
  disarm(jugJuicer);
  retire(plate2);
  co_await seconds(0.1F);
  tableClips().play("putFruit2");
  co_await seconds(1);
  dragSound->play();
  co_await seconds(1.3F);
  celebrate();
  start(juicerIndi());
}

Routine level5::juicerIndi() {
  co_await seconds(0.5F);
  playHand("handIndiJuicerBtn");
  arm(juicer);
  freeze(juicer, false);
}

// The looping shakes and the sound go on after this returns. Either juicer2WorkingStopFun, when
// the button is let go, or juicer2Done, when the juice is ready, has to end them.
void level5::juicerAqkingFun() {
  handIndi->hide();
  isJuicerWorking = true;
  juicerSound->play();
  juicerParticle->play();
  const Obj inJug = fruitsJug[fruitCounter];
  rattle(juicer, {0, 0.13F}, 0.3F);
  tween::shakeRotation(inJug, {.y = -45, .time = 0.7F, .loop = Loop::pingPong});
  for (int piece = 0; piece < fruitsPlate[fruitCounter]->childCount(); ++piece) {
    tween::shakeRotation(inJug->child(piece), {.y = 45, .time = 0.3F, .loop = Loop::pingPong});
  }
  tween::shakePosition(inJug, {.y = 0.1F, .time = 0.5F, .loop = Loop::pingPong});
  tween::shakePosition(jugJuicer->child(0), {.y = 0.13F, .time = 0.4F, .loop = Loop::pingPong});
}

// A pause, not an end: the slider keeps its value and the juicer stays armed, unlike in
// juicer2Done.
void level5::juicer2WorkingStopFun() {
  isJuicerWorking = false;
  juicerParticle->stop();
  juicerSound->stop();
  handIndi->show();
  handIndi->get<Animation>()->play();
  stopShaking(*this);
  slide(jugJuicer->child(0), kJugChildHome, 0.1F);
}

Routine level5::juicer2Done() {
  stopShaking(*this);
  showPieces(*this, fruitCounter, false);
  statusSlider->setValue(0);
  statusSlider->object()->hide();
  isJuicerWorking = false;
  // The button may still be held when the juice is ready, so the juicer is disarmed and frozen
  // here, undoing juicerIndi, until the next fruit is in.
  disarm(juicer);
  freeze(juicer);
  celebrate();
  handIndi->hide();
  juicerSound->stop();
  juicerParticle->stop();
  co_await seconds(0.5F);
  // The jug's shake was stopped at the top, so nothing works against this slide. The jug may have
  // been caught in mid swing and needs a fixed place to return to.
  slide(jugJuicer->child(0), kJugChildHome, 0.1F);
  co_await seconds(1);
  itemDropCount = 0;
  start(bowlsSmallCome());
}

Routine level5::bowlsSmallCome() {
  // Made invisible before the bowl slides in, so that it doesn't arrive already showing this
  // layer.
  creamBowl[fruitCounter]->child(1)->setAlpha(0);
  slide(creamBowl[fruitCounter], {-4.08F, -1.46F});
  co_await seconds(1);
  offer(jugJuicer);
}

Routine level5::jarCome() {
  jars[fruitCounter]->child(0)->setAlpha(0);
  slide(jars[fruitCounter], {-4.66F, -1.3F});
  co_await seconds(1);
  offer(jugJuicer);
}

Routine level5::juicePour() {
  disarm(creamBowl[fruitCounter]);
  retire(jugJuicer);
  co_await seconds(0.1F);
  tableClips().play("juicePour2");
  waterSound->play();
  juiceFall[fruitCounter]->play();
  co_await seconds(2.6F);
  juiceFall[fruitCounter]->stop();
  waterSound->stop();
  co_await seconds(0.5F);
  celebrate();
  ++fruitCounter;
  co_await seconds(0.5F);
  // The counter was raised a moment ago, so the bowl just filled is one back: after the first pour
  // it is 1 and creamBowl[0] leaves.
  slide(creamBowl[fruitCounter - 1], {-4.66F, -11.3F});
  // 1, 2 and 3 bring another plate; 4 sends the juicer away and calls for the spoon.
  if (fruitCounter <= 3) {
    start(plateFruitBlink());
  } else {
    slide(juicer, {4.59F, -11.48F});
    start(spoonCome());
  }
}

}  // namespace game
