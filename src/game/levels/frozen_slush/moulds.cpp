// Each mould takes a food colour, as often as the child likes; then water goes into all four, and the freeze button
// is held until the moulds are ice.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

// Runs the moulds from colouring to freezing: press, release and stay rows drive the pours, and
// routines bring in each tool. A finished colour starts creamCome again, so colouring loops until
// tickPress1 breaks it and sends for the jug. pourWater3 counts the full moulds and, at the last
// one, starts btnIndi1, which readies the button; btnDone1 sends the rack away and hands over to
// the tray. The hand, the bar, the colliders and the counters are shared through the level.
constexpr int kBottleOrder = 41;
constexpr int kBottleInHandOrder = 62;
// This and the growth below are applied together on each stay call: 0.3 of growth takes about 100
// calls, which pass about 0.17 in all to the bar.
constexpr float kWaterStep = 0.0017F;
constexpr float kWaterGrowth = 0.003F;
constexpr float kWaterFull = 0.42F;
constexpr int kSpoutChild = 1;

}  // namespace

void Moulds::addRules() {
  level_.rules().onPress(tagged(level5::kColourTag), [this](Obj bottle) {
    // creamPour uses this number to index creams, creamSprite and creamPos, so a bottle's number
    // must be its place in all three lists.
    level_.jarCounter = bottle->number();
    level_.playHand("handiNdiCol");
    heartbeat(bottle, false);
    bottle->setOrder(kBottleInHandOrder);
    bottle->setScale(0.45F);
    armAll(level_.basketCollider);
  });
  level_.rules().onRelease(tagged(level5::kColourTag), [this](Obj bottle) {
    level_.handIndi->hide();
    heartbeat(bottle, true);
    bottle->setOrder(kBottleOrder);
    bottle->setAngle(0);
    streamOf(bottle)->stop();
    level_.creamSound->stop();
    armAll(level_.basketCollider, false);
    bottle->setScale(0.7F);
  });
  level_.rules().onStay(tagged(level5::kColourTag), tagged(level5::kMouldTag),
                        [this](Obj bottle, Obj mould) { creamPour(bottle, mould); });

  level_.rules().onPress(named("jug3"), [this](Obj jug) {
    level_.playHand("handiNdiCol");
    jug->setScale(0.75F);
    pulse(jug, false);
    jug->setAngle(-75);
    arm(jug->child(kSpoutChild));
  });
  level_.rules().onRelease(named("jug3"), [this](Obj jug) {
    level_.handIndi->hide();
    pulse(jug, true);
    streamOf(jug)->stop();
    disarm(jug->child(kSpoutChild));
    level_.waterSound->stop();
    jug->setAngle(0);
    jug->setScale(1);
  });
  level_.rules().onStay(named("jug3Collider"), tagged(level5::kMouldTag),
                        [this](Obj spout, Obj mould) { pourWater3(spout, mould); });

  level_.rules().pin(named("btn1"));
  level_.rules().onPress(named("btn1"), [this] { btnWorking1Fun(); });
  level_.rules().onRelease(named("btn1"), [this] { btnWorkingStop1Fun(); });
}

Routine Moulds::creamCome() {
  co_await seconds(1);
  slide(hanger, kColourRack);
  co_await seconds(0.8F);
  for (const Obj bottle : creams) {
    arm(bottle);
    freeze(bottle, false);
    heartbeat(bottle, true);
    bottle->setOrder(kBottleOrder);
  }
  armAll(level_.basketCollider);
  level_.statusSlider->setValue(0);
  foodColor->play();
}

void Moulds::creamPour(Obj creamBottle, Obj objBowl) {
  creamBottle->setScale(0.45F);
  creamBottle->setAngle(180);
  const Obj poured = objBowl->child(level5::kPouredColour);
  poured->setSprite(creamSprite[level_.jarCounter]);
  // While the pour is unfinished, each stay call ends here; the steps below belong to a completed
  // pour.
  if (!level_.fill({.tool = creams[level_.jarCounter],
                    .target = objBowl,
                    .sound = level_.creamSound,
                    .stream = streamOf(creams[level_.jarCounter]),
                    .fadesIn = {poured},
                    .lag = 0.1F,
                    .rest = creamPos[level_.jarCounter]})) {
    return;
  }
  creams[level_.jarCounter]->setScale(0.7F);
  // The finished colour moves to the settled layer at full opacity and the pouring layer turns
  // transparent, so another colour can fade in from nothing while the last one stays.
  poured->setAlpha(0);
  const Obj settled = poured->child(level5::kSettledColour);
  settled->setSprite(poured->sprite());
  settled->setAlpha(kOpaque);
  level_.CoinMove();
  // Started under its own method, so that tickPress1 can stop it by that name during the 1.8
  // seconds before the bottles are armed again.
  level_.start(Operation(&Moulds::creamCome), creamCome());
  level_.tickBtn->show();
}

// A pour that was under way when the tick came is forgotten, and the bottles do not come back.
void Moulds::tickPress1() {
  if (!takeOnce(level_.tickBtn)) return;
  // This must come before the rack leaves: a creamCome still waiting would slide it back and arm
  // the bottles again.
  level_.stop(&Moulds::creamCome);
  level_.clearBar();
  level_.creamSound->stop();
  slide(hanger, kColourRack - Vec3{0, 10});
  for (const Obj bottle : creams) {
    retire(bottle);
    bottle->setOrder(kBottleOrder);
  }
  armAll(level_.basketCollider, false);
  level_.start(jugCome3());
}

Routine Moulds::jugCome3() {
  co_await seconds(0.5F);
  slide(jug3, kMouldJug);
  co_await seconds(1);
  offer(jug3);
  // The count is shared with other stages, and pourWater3 tests it for equality, so it has to
  // start from zero here.
  level_.mixtureCounter = 0;
  armAll(level_.basketCollider);
}

void Moulds::pourWater3(Obj /*jug*/, Obj mould) {
  level_.waterSound->keepPlaying();
  level_.advanceBar(kWaterStep);
  streamOf(jug3)->play();
  const Obj water = mould->child(level5::kWater);
  water->enable<Graphic>();
  const Vec3 size = water->scale();
  water->setScale({size.x + kWaterGrowth, size.y + kWaterGrowth, size.z});
  if (!(water->scale().x > kWaterFull)) return;

  // A full mould is disarmed before it is counted, so that it adds one to the count and no more.
  disarm(mould);
  if (++level_.mixtureCounter != level5::kMoulds) return;
  retire(jug3);
  level_.celebrate();
  level_.clearBar();
  level_.waterSound->stop();
  streamOf(jug3)->stop();
  jug3->setAngle(0);
  jug3->setScale(1);
  slide(jug3, {3.72F, -11.42F});
  disarm(jug3->child(kSpoutChild));
  level_.start(btnIndi1());
}

Routine Moulds::btnIndi1() {
  co_await seconds(0.5F);
  level_.pointAt(btn1, 1);
  arm(btn1);
  freeze(btn1, false);
  makeIcecream->play();
}

void Moulds::btnWorking1Fun() {
  level_.handIndi->hide();
  isBtnWorking1 = true;
  level_.machineSound2->play();
  rattle(level_.hanger3, {0, 0.13F}, 0.3F);
}

void Moulds::btnWorkingStop1Fun() {
  level_.handIndi->show();
  isBtnWorking1 = false;
  level_.machineSound2->stop();
  tween::stop(level_.hanger3);
}

Routine Moulds::btnDone1() {
  // Ends the sound, the flag and the shaking itself rather than wait for the button's release,
  // since the rack is about to slide away.
  level_.handIndi->hide();
  level_.machineSound2->stop();
  isBtnWorking1 = false;
  tween::stop(level_.hanger3);
  level_.clearBar();
  disarm(btn1);
  freeze(btn1);
  level_.celebrate();
  co_await seconds(1);
  slide(level_.hanger3, kMouldRackGone);
  co_await seconds(0.5F);
  level_.start(level_.tray.gridTrayCome());
}

}  // namespace game
