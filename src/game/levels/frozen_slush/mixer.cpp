// The mixer, which only a scene starts: the batter pours into the machine, a powder colours it, and three buttons,
// each held in turn, change its mixture.
#include "game/levels/frozen_slush/frozen_slush.h"

#include "game/frame/motion_helpers.h"
#include "game/recipe/mixer.h"

namespace game {
namespace {

constexpr float kPowderTilt = 85;
constexpr float kSecondBowlTilt = -65;

}  // namespace

void level5::addMixerRules() {
  rules_.onPress(named("powder3"), [this](Obj tool) {
    playHand("handIndiMachineM");
    arm(machineM->child(2));
    pulse(tool, false);
    tool->setAngle(kPowderTilt);
  });
  rules_.onRelease(named("powder3"), [this](Obj tool) {
    handIndi->hide();
    disarm(machineM->child(2));
    pulse(tool, false);
    tool->setAngle(0);
    powderound->stop();
    streamOf(tool)->stop();
  });
  rules_.onStay(named("powder3"), named("powderCollider"), [this] { powderPourFun3(); });

  for (const char* name : {"btn2", "btn3"}) rules_.pin(named(name));
  rules_.onPress(named("btn2"), [this] { btnWorking2Fun(); });
  rules_.onPress(named("btn3"), [this] { btnWorking3Fun(); });
  rules_.onPress(named("btn4"), [this] { btnWorking4Fun(); });
  rules_.onRelease(named("btn2"), [this] { btnWorkingStop2Fun(); });
  rules_.onRelease(named("btn3"), [this] { btnWorkingStop3Fun(); });
  rules_.onRelease(named("btn4"), [this] { btnWorkingStop4Fun(); });

  // The second bowl is tipped like a small bowl once the batter bowl's turn over the cups has come.
  const Match secondBowl = named("bowl2").when([this] { return isSmallBowlTurn; });
  rules_.onPress(secondBowl, [this](Obj item) {
    playHand("handiNidsmallBowls");
    pulse(item, false);
    item->setAngle(kSecondBowlTilt);
  });
  rules_.onRelease(secondBowl, [this](Obj item) {
    handIndi->hide();
    pulse(item, true);
    item->setAngle(0);
    waterSound->stop();
    streamOf(item, 1)->stop();
  });
}

Routine level5::mixerCome() {
  const MixerCounter counter = mixerCounterOf(*this, kBowlMix, kBowlStream);
  co_await clearForMixer(counter);
  start(pourMixInmachinem());
}

Routine level5::pourMixInmachinem() {
  const MixerCounter counter = mixerCounterOf(*this, kBowlMix, kBowlStream);
  co_await pourIntoMixer(counter);
  start(powderCome3());
}

Routine level5::powderCome3() {
  co_await seconds(1);
  slide(powder3, {5.74F, -0.83F});
  offer(powder3);
}

void level5::powderPourFun3() {
  if (!fill({.tool = powder3,
             .target = machineM->child(2),
             .sound = powderound,
             .stream = streamOf(powder3),
             .fadesIn = {machineM->child(1)},
             .rest = {5.74F, -10.83F}})) {
    return;
  }
  CoinMove();
  start(colorDone());
}

Routine level5::colorDone() {
  co_await seconds(1);
  slide(machineM, {0.7F, -0.26F});
  resize(machineM, {0.9F, 0.9F, 0});
  start(btnIndi1());
}

namespace {

void pointAtButton(level5& level, Obj button) {
  level.pointAt(button, 1);
  arm(button);
  freeze(button, false);
}

}  // namespace

Routine level5::btnIndi2() {
  co_await seconds(0.5F);
  pointAtButton(*this, btn2);
}

Routine level5::btnIndi3() {
  co_await seconds(0.5F);
  pointAtButton(*this, btn3);
}

Routine level5::btnIndi4() {
  slide(bowl2, {-2.73F, -1.13F});
  slide(machineM, {0.72F, 0.52F});
  co_await seconds(0.5F);
  pointAtButton(*this, btn4);
}

namespace {

void pressMixer(level5& level, bool& flag, Ref<ParticleSystem> particles) {
  level.handIndi->hide();
  flag = true;
  level.machineSound2->play();
  particles->play();
  rattle(level.machineM, {0, 0.13F}, 0.3F);
}

void releaseMixer(level5& level, bool& flag, Ref<ParticleSystem> particles) {
  level.handIndi->show();
  flag = false;
  level.machineSound2->stop();
  particles->stop();
  tween::stop(level.machineM);
}

}  // namespace

void level5::btnWorking2Fun() {
  pressMixer(*this, isBtnWorking2, btnParticle2);
  spin(btn2, true);
  spin(mixtureBtn2, true);
}

void level5::btnWorking3Fun() {
  pressMixer(*this, isBtnWorking3, btnParticle3);
  pulse(btn3, true);
  spin(mixtureBtn3, true);
}

void level5::btnWorking4Fun() {
  pressMixer(*this, isBtnWorking4, btnParticle4);
  pulse(btn4, true);
}

void level5::btnWorkingStop2Fun() {
  releaseMixer(*this, isBtnWorking2, btnParticle2);
  spin(btn2, false);
  spin(mixtureBtn2, false);
}

void level5::btnWorkingStop3Fun() {
  releaseMixer(*this, isBtnWorking3, btnParticle3);
  pulse(btn3, false);
  spin(mixtureBtn3, false);
}

void level5::btnWorkingStop4Fun() {
  releaseMixer(*this, isBtnWorking4, btnParticle4);
  pulse(btn4, false);
}

namespace {

// The first step of every button's end, before its own motion components.
void endMixer(level5& level, bool& flag, Ref<ParticleSystem> particles) {
  level.handIndi->hide();
  level.machineSound2->stop();
  particles->stop();
  flag = false;
}

void closeMixer(level5& level, Obj button) {
  tween::stop(level.machineM);
  level.statusSlider->setValue(0);
  level.statusSlider->object()->hide();
  disarm(button);
  freeze(button);
  level.celebrate();
}

}  // namespace

Routine level5::btnDone2() {
  endMixer(*this, isBtnWorking2, btnParticle2);
  spin(btn2, false);
  spin(mixtureBtn2, false);
  mixtureBtn3->get<RotateHelper>()->FinalScale = {0, 0, 0};
  closeMixer(*this, btn2);
  co_await seconds(0.5F);
  start(btnIndi3());
}

Routine level5::btnDone3() {
  endMixer(*this, isBtnWorking3, btnParticle3);
  mixtureBtn1->hide();
  mixtureBtn2->hide();
  pulse(btn3, false);
  btn3->get<ScaleHelper2>()->FinalScale = {1, 1, 1};
  spin(mixtureBtn3, false);
  mixtureBtn3->get<RotateHelper>()->FinalScale = {0, 0, 0};
  closeMixer(*this, btn3);
  co_await seconds(0.5F);
  start(btnIndi4());
}

Routine level5::btnDone4() {
  endMixer(*this, isBtnWorking4, btnParticle4);
  mixtureBtn1->hide();
  mixtureBtn2->hide();
  mixtureBtn3->hide();
  pulse(btn4, false);
  btn4->get<ScaleHelper2>()->FinalScale = {1, 1, 1};
  closeMixer(*this, btn4);
  co_await seconds(0.5F);
}

void level5::tickPress2() {
  if (!takeOnce(tickBtn2)) return;
  slideInWorld(bowl2, {-5.26F, -11.19F});
  cutting.sliceOrder = kFirstSliceOrder;
  start(cuttingBoardCome());
}

}  // namespace game
