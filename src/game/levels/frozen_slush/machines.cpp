// The batter fills the eight cups of the ice-cream machine, four creams tint four of them, and the colour machine is
// held until its layers have grown.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

// The batter bowl fills each cup until it is full to the brim.
constexpr SmallBowlFill kCupFill{.stream = level5::kBowlStream,
                                 .rate = 0.0017F,
                                 .growth = {0.007F, 0.007F},
                                 .fullAbove = 0.98F,
                                 .full = {1, 1, 0},
                                 .bowls = level5::kCups};
constexpr Vec3 kBowlAtMachine{1.65F, 1.4F};
constexpr Vec3 kBowlSize{0.65F, 0.65F, 0};
constexpr int kCreamOrder = 50;
constexpr int kCreamInHandOrder = 62;

}  // namespace

void level5::addMachineRules() {
  rules_.onPress(named("bowl").when([this] { return isSmallBowlTurn; }), [this](Obj item) {
    playHand("handIndiBowlIce");
    pulse(item, true);
    item->setScale({0.5F, 0.5F, 0});
    item->setAngle(70);
  });
  rules_.onRelease(named("bowl").when([this] { return isSmallBowlTurn; }), [this](Obj item) {
    handIndi->hide();
    pulse(item, true);
    item->setScale(kBowlSize);
    item->setAngle(0);
    waterSound->stop();
    streamOf(item, kBowlStream)->stop();
  });
  rules_.onStay(named("bowlCollider2"), named("machineCollider"),
                [this](Obj, Obj cup) { mixturePourInsmallBowl(cup); });

  rules_.onPress(tagged(kCreamTag), [this](Obj bottle) {
    creamcount = bottle->number();
    pointAt(creamBowl[creamcount]->child(0), 1);
    pulse(bottle, false);
    bottle->setOrder(kCreamInHandOrder);
    bottle->setScale(0.7F);
    bottle->setAngle(180);
    arm(creamBowl[creamcount]);
  });
  rules_.onRelease(tagged(kCreamTag), [this](Obj bottle) {
    handIndi->hide();
    pulse(bottle, true);
    bottle->setScale(0.7F);
    bottle->setAngle(0);
    disarm(creamBowl[creamcount]);
    streamOf(bottle)->stop();
    creamSound->stop();
  });
  rules_.onStay(tagged(kCreamTag), named("machineCollider"), [this](Obj bottle, Obj cup) { creamPour2(bottle, cup); });

  rules_.pin(named("btnMachine5"));
  rules_.onPress(named("btnMachine5"), [this] { machineColorWorkingFun5(); });
  rules_.onRelease(named("btnMachine5"), [this] { machineColorWorkingStopFun5(); });
}

Routine level5::iceCreamMachineComes() {
  co_await seconds(0.8F);
  slide(machine4, kMachine4Place);
  slide(batter.bowl, kBowlAtMachine);
  resize(batter.bowl, kBowlSize);
  co_await seconds(0.5F);
  machine4->show();
  table->hide();
  co_await seconds(0.5F);
  start(bowlBlinkMix());
}

// The cups are counted afresh: the ice tray left the count at four, which would end the pour halfway.
Routine level5::bowlBlinkMix() {
  co_await seconds(0.3F);
  offer(batter.bowl);
  armAll(creamBowl);
  arm(batter.bowl->child(kBowlRim));
  isSmallBowlTurn = true;
  mixtureCounter = 0;
}

void level5::mixturePourInsmallBowl(Obj cup) {
  if (!fillSmallBowl(*this, kCupFill, batter.bowl, cup, mixtureCounter)) return;
  slide(batter.bowl, kBowlAtMachine);
  disarm(batter.bowl->child(kBowlRim));
  batter.bowl->setScale(kBowlSize);
  batter.bowl->setAngle(0);
  start(creamCome2());
}

Routine level5::creamCome2() {
  co_await seconds(0.5F);
  slide(batter.bowl, {11.65F, 1.4F});
  slide(hanger5, kCreamShelfPlace);
  co_await seconds(0.3F);
  const Obj bottle = creams2[creamcount];
  offer(bottle);
  bottle->setOrder(kCreamOrder);
  statusSlider->setValue(0);
}

void level5::creamPour2(Obj bottle, Obj cup) {
  if (!fill({.tool = bottle,
             .target = cup,
             .sound = creamSound,
             .stream = streamOf(bottle),
             .fadesIn = {cup->child(0)->child(0)},
             .rest = creamPos2[creamcount]})) {
    return;
  }
  bottle->setScale(0.7F);
  CoinMove();
  if (++creamcount > kCreams - 1) {
    start(creamCome2Done());
  } else {
    start(creamCome2());
  }
}

Routine level5::creamCome2Done() {
  co_await seconds(0.9F);
  slide(hanger5, kCreamShelfAway);
  co_await seconds(0.5F);
  start(machineColorIndi5());
}

Routine level5::machineColorIndi5() {
  co_await seconds(0.5F);
  pointAt(btnMachine5, 1, 0);
  arm(btnMachine5);
  freeze(btnMachine5, false);
}

void level5::machineColorWorkingFun5() {
  isMachineWorking5 = true;
  handIndi->hide();
  machineSound5->play();
  machine4Particle->play();
  heartbeat(machine4, true);
}

void level5::machineColorWorkingStopFun5() {
  isMachineWorking5 = false;
  handIndi->show();
  machineSound5->stop();
  machine4Particle->stop();
  heartbeat(machine4, false);
}

// Ends without a sound, a burst or a coin.
Routine level5::machine5Done() {
  isMachineWorking5 = false;
  clearBar();
  machineSound5->stop();
  handIndi->get<Animation>()->stop();
  handIndi->hide();
  machine4Particle->stop();
  disarm(btnMachine5);
  freeze(btnMachine5);
  heartbeat(machine4, false);
  co_await seconds(1);
  start(machine4Go());
}

Routine level5::machine4Go() {
  slide(machine4, {0.18F, -10.48F});
  table->show();
  co_await seconds(0.2F);
  start(wafferCome());
}

}  // namespace game
