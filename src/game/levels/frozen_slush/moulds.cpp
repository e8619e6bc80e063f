// Each mould takes a food colour, as often as the child likes; then water goes into all four, and the freeze button
// is held until the moulds are ice.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

constexpr int kBottleOrder = 41;
constexpr int kBottleInHandOrder = 62;
constexpr float kWaterStep = 0.0017F;
constexpr float kWaterGrowth = 0.003F;
constexpr float kWaterFull = 0.42F;
constexpr int kSpoutChild = 1;

}  // namespace

void level5::addMouldRules() {
  rules_.onPress(tagged(kColourTag), [this](Obj bottle) {
    jarCounter = bottle->number();
    playHand("handiNdiCol");
    heartbeat(bottle, false);
    bottle->setOrder(kBottleInHandOrder);
    bottle->setScale(0.45F);
    armAll(basketCollider);
  });
  rules_.onRelease(tagged(kColourTag), [this](Obj bottle) {
    handIndi->hide();
    heartbeat(bottle, true);
    bottle->setOrder(kBottleOrder);
    bottle->setAngle(0);
    streamOf(bottle)->stop();
    creamSound->stop();
    armAll(basketCollider, false);
    bottle->setScale(0.7F);
  });
  rules_.onStay(tagged(kColourTag), tagged(kMouldTag), [this](Obj bottle, Obj mould) { creamPour(bottle, mould); });

  rules_.onPress(named("jug3"), [this](Obj jug) {
    playHand("handiNdiCol");
    jug->setScale(0.75F);
    pulse(jug, false);
    jug->setAngle(-75);
    arm(jug->child(kSpoutChild));
  });
  rules_.onRelease(named("jug3"), [this](Obj jug) {
    handIndi->hide();
    pulse(jug, true);
    streamOf(jug)->stop();
    disarm(jug->child(kSpoutChild));
    waterSound->stop();
    jug->setAngle(0);
    jug->setScale(1);
  });
  rules_.onStay(named("jug3Collider"), tagged(kMouldTag), [this](Obj spout, Obj mould) { pourWater3(spout, mould); });

  rules_.pin(named("btn1"));
  rules_.onPress(named("btn1"), [this] { btnWorking1Fun(); });
  rules_.onRelease(named("btn1"), [this] { btnWorkingStop1Fun(); });
}

Routine level5::creamCome() {
  co_await seconds(1);
  slide(hanger, kColourRack);
  co_await seconds(0.8F);
  for (const Obj bottle : creams) {
    arm(bottle);
    freeze(bottle, false);
    heartbeat(bottle, true);
    bottle->setOrder(kBottleOrder);
  }
  armAll(basketCollider);
  statusSlider->setValue(0);
  foodColor->play();
}

void level5::creamPour(Obj creamBottle, Obj objBowl) {
  creamBottle->setScale(0.45F);
  creamBottle->setAngle(180);
  const Obj poured = objBowl->child(kPouredColour);
  poured->setSprite(creamSprite[jarCounter]);
  if (!fill({.tool = creams[jarCounter],
             .target = objBowl,
             .sound = creamSound,
             .stream = streamOf(creams[jarCounter]),
             .fadesIn = {poured},
             .lag = 0.1F,
             .rest = creamPos[jarCounter]})) {
    return;
  }
  creams[jarCounter]->setScale(0.7F);
  poured->setAlpha(0);
  const Obj settled = poured->child(kSettledColour);
  settled->setSprite(poured->sprite());
  settled->setAlpha(kOpaque);
  CoinMove();
  start(&level5::creamCome);
  tickBtn->show();
}

// A pour that was under way when the tick came is forgotten, and the bottles do not come back.
void level5::tickPress1() {
  if (!takeOnce(tickBtn)) return;
  stop(&level5::creamCome);
  clearBar();
  creamSound->stop();
  slide(hanger, kColourRack - Vec3{0, 10});
  for (const Obj bottle : creams) {
    retire(bottle);
    bottle->setOrder(kBottleOrder);
  }
  armAll(basketCollider, false);
  start(jugCome3());
}

Routine level5::jugCome3() {
  co_await seconds(0.5F);
  slide(jug3, kMouldJug);
  co_await seconds(1);
  offer(jug3);
  mixtureCounter = 0;
  armAll(basketCollider);
}

void level5::pourWater3(Obj /*jug*/, Obj mould) {
  waterSound->keepPlaying();
  advanceBar(kWaterStep);
  streamOf(jug3)->play();
  const Obj water = mould->child(kWater);
  water->enable<Graphic>();
  const Vec3 size = water->scale();
  water->setScale({size.x + kWaterGrowth, size.y + kWaterGrowth, size.z});
  if (!(water->scale().x > kWaterFull)) return;

  disarm(mould);
  if (++mixtureCounter != kMoulds) return;
  retire(jug3);
  celebrate();
  clearBar();
  waterSound->stop();
  streamOf(jug3)->stop();
  jug3->setAngle(0);
  jug3->setScale(1);
  slide(jug3, {3.72F, -11.42F});
  disarm(jug3->child(kSpoutChild));
  start(btnIndi1());
}

Routine level5::btnIndi1() {
  co_await seconds(0.5F);
  pointAt(btn1, 1);
  arm(btn1);
  freeze(btn1, false);
  makeIcecream->play();
}

void level5::btnWorking1Fun() {
  handIndi->hide();
  isBtnWorking1 = true;
  machineSound2->play();
  rattle(hanger3, {0, 0.13F}, 0.3F);
}

void level5::btnWorkingStop1Fun() {
  handIndi->show();
  isBtnWorking1 = false;
  machineSound2->stop();
  tween::stop(hanger3);
}

Routine level5::btnDone1() {
  handIndi->hide();
  machineSound2->stop();
  isBtnWorking1 = false;
  tween::stop(hanger3);
  clearBar();
  disarm(btn1);
  freeze(btn1);
  celebrate();
  co_await seconds(1);
  slide(hanger3, kMouldRackGone);
  co_await seconds(0.5F);
  start(gridTrayCome());
}

}  // namespace game
