// The shake's machine: it zooms in, blends while its button is held, and pours into the glass, or in the full dough
// into the cream's bowl.
#include "game/levels/cake_making/cake_making.h"
#include "game/levels/cake_making/fruit_juicer.h"

namespace game {
namespace {

constexpr Vec3 kMachineRuns{0, -1.47F};
constexpr Vec3 kHandAtButton{0.81F, -4.26F, 226};
constexpr Vec3 kHandByGlass{-2, -0.3F};
constexpr Vec3 kGlassIn{-2, -3};
constexpr Vec3 kMachineAway{7.35F, -3.18F};
constexpr Vec3 kPourInGlass{0.5F, -2.52F};
constexpr Vec3 kMachineGone{6, -2.52F};
constexpr Vec3 kMixerIn{2, -3.35F};
constexpr float kLidWaits = 1.4F;  // seconds, in the full dough, before the lid is lifted off the counter
// Seconds it takes to rise beside the jug: it goes straight on over the mouth, never left hanging in the air.
constexpr float kLidLifts = 0.6F;
constexpr Vec3 kLidLiftedBy{-1.4F, 0.35F};  // from where it goes on, in the machine's space: just beside the rim

}  // namespace

void FruitJuicer::zoomIn() {
  exampleInt = world().camera().size;
  tween::valueTo(m_.object(),
                 {.from = exampleInt,
                  .to = kZoom,
                  .time = 1,
                  .ease = Ease::linear,
                  .onUpdate = callback(Ref<CakeMakingManager>(&m_), &CakeMakingManager::tweenOnUpdateCallBack1)});
}

void FruitJuicer::zoomBack() const {
  tween::valueTo(m_.object(),
                 {.from = kZoom,
                  .to = exampleInt,
                  .time = 1,
                  .ease = Ease::linear,
                  .onUpdate = callback(Ref<CakeMakingManager>(&m_), &CakeMakingManager::tweenOnUpdateCallBack2)});
}

Routine FruitJuicer::LidOn() {
  const Obj lid = JocerMachine->child(kLid);
  if (inShake()) {
    co_await seconds(2);
  } else {
    // The dough's lid lies on the counter in front of the machine's feet: it is first lifted up beside the jug, so
    // that it is seen coming down onto the jug's mouth rather than rising through the glass.
    co_await seconds(kLidWaits);
    slide(lid, lidOn + kLidLiftedBy, kLidLifts);
    co_await seconds(2 - kLidWaits);
  }
  slide(lid, lidOn, 0.3F);
  co_await seconds(1);
  tween::punchRotation(JocerMachine, {.z = 6, .time = 1});
  jucermachineHand->setLocalPosition(kHandAtButton);
  jucermachineHand->show();
  jucermachineButton->show();
  arm(jucermachineButton);
  m_.statusSlider->object()->show();
  co_await seconds(1);
  slideInWorld(JocerMachine, kMachineRuns, 1);
  co_await seconds(1.3F);
  zoomIn();
}

void FruitJuicer::TurnOnMachine() {
  m_.JocerMachineSound->play();
  jucermachineHand->hide();
  isRotating = true;
  tween::punchRotation(JocerMachine, {.z = 5, .time = 0.5F});
  tween::punchRotation(JocerMachine->child(kLid), {.z = 5, .time = 0.5F});
  m_.start(VibrateOn());
}

void FruitJuicer::TurnOffMachine() {
  m_.JocerMachineSound->stop();
  isRotating = false;
  jucermachineHand->show();
  JocerMachine->child(kRunning)->get<ParticleSystem>()->stop();
  pulse(JocerMachine->child(kContents), false);
}

// While the button is held the machine shakes and buzzes as the bar fills; let go once it is full, the shake is made.
Routine FruitJuicer::VibrateOn() {
  return m_.holdLoop(
      isRotating,
      [this] {
        JocerMachine->child(kRunning)->get<ParticleSystem>()->play();
        pulse(JocerMachine->child(kContents), true);
        tween::punchRotation(JocerMachine, {.z = 5, .time = 0.5F});
        tween::punchRotation(JocerMachine->child(kLid), {.z = 5, .time = 0.5F});
        tween::punchPosition(JocerMachine->child(kLid), {.y = 0.2F, .time = 0.3F});
      },
      [this] { return machineDone(); });
}

Routine FruitJuicer::machineDone() {
  m_.RandomSpeakingSound();
  m_.statusSlider->setValue(0);
  m_.statusSlider->object()->hide();
  jucermachineHand->hide();
  jucermachineButton->hide();
  JocerMachine->child(kRunning)->get<ParticleSystem>()->stop();
  JocerMachine->child(kRunning)->hide();
  co_await seconds(0.5F);
  for (const Obj& fruit : Fruit) fruit->hide();
  co_await seconds(1);
  if (inShake()) {
    slideInWorld(JocerMachine, kMachineIn, 1);
    pulse(JocerMachine, true);
    JocerMachine->add<MakingDrag>();
    fruitHandNew->setPosition(kHandByGlass);
    slideInWorld(ShakeGlass, kGlassIn, 1);
    JocerMachine->child(kLid)->hide();
    jucermachineHand->hide();
    m_.ItemPlaceSound->play();
    zoomBack();
    co_return;
  }
  // The cream is next: its block and the crusher come in.
  const CreamChain& cream = m_.cream;
  slideInWorld(JocerMachine, kMachineAway, 1);
  co_await seconds(0.3F);
  slideInWorld(cream.CreamForm, CreamChain::kPlaces.blockIn, 1);
  arm(cream.CreamForm);
  co_await seconds(0.3F);
  slideInWorld(cream.CreamCrusher, CreamChain::kPlaces.crusherIn, 1);
  offer(cream.CreamCrusher);
  jucermachineHand->hide();
  // No confetti yet: it would rain on the walls through the crushing; the cream is cheered once it is crushed.
  m_.ItemPlaceSound->play();
  zoomBack();
  for (const Obj& fruit : Fruit) fruit->hide();
  for (const Obj& child : JocerMachine->children()) {
    if (child->tag == kDone) child->hide();
  }
}

void FruitJuicer::ShakeGalassTouch() {
  m_.waterSound->play();
  fruitHandNew->hide();
  slideInWorld(JocerMachine, kPourInGlass, 0.5F);
  tween::rotateTo(JocerMachine, {0, 0, 45}, 0.5F);
  disarm(JocerMachine);
  freeze(JocerMachine);
  JocerMachine->child(kPourStream)->show();
  JocerMachine->child(kPourStream)->get<ParticleSystem>()->play();
  pulse(ShakeGlass->child(kDrink), true);
  m_.start(HideMachine());
}

void FruitJuicer::BowlTouch() {
  m_.waterSound->play();
  fruitHandNew->hide();
  // It pours from where it waited, drawn with its spout over the bowl, and stands there again once it has poured.
  slideInWorld(JocerMachine, CreamChain::kPlaces.machineBack, 0.5F);
  tween::rotateTo(JocerMachine, {0, 0, 45}, 0.5F);
  disarm(JocerMachine);
  freeze(JocerMachine);
  JocerMachine->child(kPourStream)->show();
  JocerMachine->child(kPourStream)->get<ParticleSystem>()->play();
  m_.start(HideMachine());
}

Routine FruitJuicer::HideMachine() {
  co_await seconds(3);
  m_.waterSound->stop();
  tween::rotateTo(JocerMachine, {}, 0.5F);
  JocerMachine->child(kPourStream)->get<ParticleSystem>()->stop();
  JocerMachine->child(kPourStream)->hide();
  // A shake is cheered once its glass is full, not while the pour is only starting.
  if (inShake()) m_.FullParti->play();
  m_.RandomSpeakingSound();
  co_await seconds(1);
  slideInWorld(JocerMachine, kMachineGone, 0.5F);
  co_await seconds(1);
  if (inShake()) {
    m_.start(m_.decoration.ShowDecoration());
  } else {
    slideInWorld(m_.HandGrander, kMixerIn, 0.5F);
    offer(m_.HandGrander);
    m_.statusSlider->object()->show();
  }
}

}  // namespace game
