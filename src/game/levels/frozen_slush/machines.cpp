// The batter fills the eight cups of the ice-cream machine, four creams tint four of them, and the colour
// machine is held until its layers have grown.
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
// A cream stands at 50 on the shelf and is lifted to 62 in the hand, in front of its neighbours.
constexpr int kCreamOrder = 50;
constexpr int kCreamInHandOrder = 62;

}  // namespace

void Machines::addRules() {
  // The batter bowl belongs to the batter stage as well, so these rules hold only while
  // isSmallBowlTurn is set, which bowlBlinkMix() does.
  level_.rules().onPress(named("bowl").when([this] { return level_.isSmallBowlTurn; }), [this](Obj item) {
    level_.playHand("handIndiBowlIce");
    pulse(item, true);
    item->setScale({0.5F, 0.5F, 0});
    item->setAngle(70);
  });
  level_.rules().onRelease(named("bowl").when([this] { return level_.isSmallBowlTurn; }), [this](Obj item) {
    level_.handIndi->hide();
    pulse(item, true);
    item->setScale(kBowlSize);
    item->setAngle(0);
    level_.waterSound->stop();
    streamOf(item, level5::kBowlStream)->stop();
  });
  level_.rules().onStay(named("bowlCollider2"), named("machineCollider"),
                        [this](Obj, Obj cup) { mixturePourInsmallBowl(cup); });

  level_.rules().onPress(tagged(level5::kCreamTag), [this](Obj bottle) {
    // The bottle's number also picks its cup, its resting place and, in creamPour2(), the bottle
    // that follows, so numbers have to match the order of creams2, creamPos2 and the first four
    // cups.
    creamcount = bottle->number();
    level_.pointAt(level_.creamBowl[creamcount]->child(0), 1);
    pulse(bottle, false);
    bottle->setOrder(kCreamInHandOrder);
    bottle->setScale(0.7F);
    bottle->setAngle(180);
    // Just the matching cup is armed, so a cream can't tint another one; the release rule disarms
    // it again.
    arm(level_.creamBowl[creamcount]);
  });
  level_.rules().onRelease(tagged(level5::kCreamTag), [this](Obj bottle) {
    level_.handIndi->hide();
    pulse(bottle, true);
    bottle->setScale(0.7F);
    bottle->setAngle(0);
    disarm(level_.creamBowl[creamcount]);
    streamOf(bottle)->stop();
    level_.creamSound->stop();
  });
  level_.rules().onStay(tagged(level5::kCreamTag), named("machineCollider"),
                        [this](Obj bottle, Obj cup) { creamPour2(bottle, cup); });

  level_.rules().pin(named("btnMachine5"));
  level_.rules().onPress(named("btnMachine5"), [this] { machineColorWorkingFun5(); });
  level_.rules().onRelease(named("btnMachine5"), [this] { machineColorWorkingStopFun5(); });
}

// Moves the batter bowl beside the machine at a smaller size and hides the table, which
// machine4Go() shows again.
Routine Machines::iceCreamMachineComes() {
  co_await seconds(0.8F);
  slide(machine4, kMachine4Place);
  slide(level_.batter.bowl, kBowlAtMachine);
  resize(level_.batter.bowl, kBowlSize);
  co_await seconds(0.5F);
  machine4->show();
  level_.table->hide();
  co_await seconds(0.5F);
  level_.start(bowlBlinkMix());
}

// The cups are counted afresh: the ice tray left the count at four, which would end the pour halfway.
Routine Machines::bowlBlinkMix() {
  co_await seconds(0.3F);
  offer(level_.batter.bowl);
  armAll(level_.creamBowl);
  arm(level_.batter.bowl->child(level5::kBowlRim));
  level_.isSmallBowlTurn = true;
  level_.mixtureCounter = 0;
}

// Called for as long as the bowl is over a cup; it goes past the first line once fillSmallBowl()
// reports that the pour is over. The bowl may still be in the hand then, at half size and tipped
// by 70, so its size and angle are put back here rather than left to the release rule.
void Machines::mixturePourInsmallBowl(Obj cup) {
  if (!fillSmallBowl(level_, kCupFill, level_.batter.bowl, cup, level_.mixtureCounter)) return;
  slide(level_.batter.bowl, kBowlAtMachine);
  disarm(level_.batter.bowl->child(level5::kBowlRim));
  level_.batter.bowl->setScale(kBowlSize);
  level_.batter.bowl->setAngle(0);
  level_.start(creamCome2());
}

// Runs once for each of the four creams, offering the bottle at creamcount. The two slides go to
// the same places each time, so they matter for the first cream alone.
Routine Machines::creamCome2() {
  co_await seconds(0.5F);
  slide(level_.batter.bowl, {11.65F, 1.4F});
  slide(hanger5, kCreamShelfPlace);
  co_await seconds(0.3F);
  const Obj bottle = creams2[creamcount];
  offer(bottle);
  bottle->setOrder(kCreamOrder);
  // The bar is emptied for every bottle, so that one cream's progress doesn't count towards the
  // next.
  level_.statusSlider->setValue(0);
}

void Machines::creamPour2(Obj bottle, Obj cup) {
  if (!level_.fill({.tool = bottle,
                    .target = cup,
                    .sound = level_.creamSound,
                    .stream = streamOf(bottle),
                    .fadesIn = {cup->child(0)->child(0)},
                    .rest = creamPos2[creamcount]})) {
    return;
  }
  bottle->setScale(0.7F);
  level_.CoinMove();
  // After bottle 0 the count becomes 1 and the next bottle is offered. After bottle 3 it becomes
  // 4, which is more than 3, so the creams end before creams2 could be read at index 4.
  if (++creamcount > level5::kCreams - 1) {
    level_.start(creamCome2Done());
  } else {
    level_.start(creamCome2());
  }
}

Routine Machines::creamCome2Done() {
  co_await seconds(0.9F);
  slide(hanger5, kCreamShelfAway);
  co_await seconds(0.5F);
  level_.start(machineColorIndi5());
}

// Arms and unfreezes the button that the colour machine is held by; machine5Done() shuts it again.
Routine Machines::machineColorIndi5() {
  co_await seconds(0.5F);
  level_.pointAt(btnMachine5, 1, 0);
  arm(btnMachine5);
  freeze(btnMachine5, false);
}

// The flag is what does the work: while it is set, tickMachines() grows the colour layers and adds
// 0.003 to the bar each frame.
void Machines::machineColorWorkingFun5() {
  isMachineWorking5 = true;
  level_.handIndi->hide();
  machineSound5->play();
  machine4Particle->play();
  heartbeat(machine4, true);
}

// The bar is left as it is, so a new press carries on from where the last one stopped. The hand
// comes back to ask for it.
void Machines::machineColorWorkingStopFun5() {
  isMachineWorking5 = false;
  level_.handIndi->show();
  machineSound5->stop();
  machine4Particle->stop();
  heartbeat(machine4, false);
}

// Ends without a sound, a burst or a coin.
Routine Machines::machine5Done() {
  // The flag has to be cleared before the first wait. Otherwise tickMachines() would find it set
  // on the next frame, with the bar still to be judged, and could start this routine twice or
  // begin filling the bar again.
  isMachineWorking5 = false;
  level_.clearBar();
  machineSound5->stop();
  level_.handIndi->get<Animation>()->stop();
  level_.handIndi->hide();
  machine4Particle->stop();
  // The button is closed before the one-second pause, so a press during it can't set the machine
  // working again.
  disarm(btnMachine5);
  freeze(btnMachine5);
  heartbeat(machine4, false);
  co_await seconds(1);
  level_.start(machine4Go());
}

// Sends the machine off below, brings the table back and goes on to the choice of a glass.
Routine Machines::machine4Go() {
  slide(machine4, {0.18F, -10.48F});
  level_.table->show();
  co_await seconds(0.2F);
  level_.start(level_.wafferCome());
}

}  // namespace game
