#include "game/levels/cake_making/oven.h"

#include "game/frame/motion_helpers.h"
#include "game/frame/sound_bank.h"

namespace game {
namespace {

constexpr float kDoorTime = 0.5F;
constexpr std::string_view kCakeMaking = "CakeMaking";
constexpr std::string_view kCakeMaking2 = "CakeMaking2";
constexpr std::string_view kCakeMaking3 = "CakeMaking3";
constexpr std::string_view kCakeMaking5 = "CakeMaking5";

bool inScene(std::string_view name) {
  return sceneName() == name;
}

Obj rawLayer(Obj tray) {
  return tray->child(OvenManager::kRawLayer);
}
Obj bakedLayer(Obj tray) {
  return rawLayer(tray)->child(OvenManager::kBakedLayer);
}
Obj burntLayer(Obj tray) {
  return rawLayer(tray)->child(OvenManager::kBurntLayer);
}

void setDrag(Obj item, bool free) {
  item->get<DragTool>()->setEnabled(free);
  freeze(item, !free);
}

void play(Ref<AudioSource> SoundManager23::*source) {
  SoundManager23::play(source);
}

void stopOvenSound() {
  if (const auto bank = SoundManager23::Instance()) bank->OvenSound->stop();
}

// A pose in the oven, by the scene: the one-tray oven's table, which the four-tray oven shares for these scenes.
struct InOven {
  std::string_view scene;
  Vec3 at;
  float scale;
};
constexpr InOven kInOven[] = {{kCakeMaking, {-0.5F, -0.5F}, 0.6F},
                              {kCakeMaking2, {0.4F, -0.3F}, 0.5F},
                              {kCakeMaking3, {-0.1F, -0.5F}, 0.6F},
                              {kCakeMaking5, {0, -0.5F}, 0.6F}};

}  // namespace

OvenManager::OvenManager() : RecipeLevel({.firstWait = 0, .showsInterstitial = false, .home = "CakeSelection"}) {
  openWith(&OvenManager::comeIn);
  rules_.onBegin(Match{}, named(kEdgeName), [](Obj self, Obj) {
    bounceOffEdge<CakeMakingDrag>(self);
    bounceOffEdge<CakeMakingDrag4>(self);
  });
  rules_.pin(named("Ovenbtn"));
  rules_.onPress(named("Ovenbtn"), [this] { TurnOnStove(); });
  rules_.onRelease(named("Ovenbtn"), [this] { TurnOffStove(); });
  rules_.onPress(named("Bowl"), [this] { AnimatedHand1->show(); });
  rules_.onPress(tagged("Baskit"), [this] { pingpongHand->show(); });
  rules_.onRelease(named("Bowl"), [this] { AnimatedHand1->hide(); });
  rules_.onRelease(tagged("Baskit"), [this] { pingpongHand->hide(); });
  rules_.onBegin(named("Bowl"), tagged("Baskit"), [this](Obj self, Obj other) { ShapeTouch(self, other); });
  rules_.onBegin(tagged("Baskit"), named("oven"), [this](Obj self, Obj other) { OvenTouch(self, other); });
}

void OvenManager::onStart() {
  scene_ = sceneName();
  leadOn({}, scene_);
  RecipeLevel::onStart();
}

void OvenManager::ShapeIn(Obj Shape) const {
  slideInWorld(Shape, kPlaces.tray, 1);
}

Routine OvenManager::comeIn() {
  slideInWorld(MakingBowl, kPlaces.bowl, 0.1F);
  ShapeIn(Shape3);
  if (inScene(kCakeMaking)) {
    switch (prefs().getInt(kCurrentCakeKey)) {
      case 1:
      case 6:
        ShapeIn(Shape2);
        break;
      case 3:
      case 8:
        ShapeIn(Shape1);
        break;
      case 0:
      case 2:
      case 4:
      case 5:
      case 7:
      case 9:
        ShapeIn(Shape3);
        break;
      default:
        break;
    }
  }
  if (inScene("DonutsOvenWorking")) ShapeIn(Shape1);
  start(ShowHand());
  co_return;
}

Routine OvenManager::ShowHand() {
  co_await seconds(1);
  AnimatedHand1->show();
}

void OvenManager::ShapeTouch(Obj obj, Obj collision) {
  AnimatedHand1->hide();
  slide(obj, kPlaces.pouring, 0.3F);
  tween::rotateTo(obj, {0, 0, -45}, 0.5F);
  disarm(obj);
  freeze(obj);
  start(GoAwayCreamBowl(collision));
}

Routine OvenManager::GoAwayCreamBowl(Obj collision) {
  co_await seconds(0.5F);
  play(&SoundManager23::LiquadSound);
  AnimatedHand1->hide();
  MakingBowl->child(kBowlStream)->show();
  if (const auto stream = MakingBowl->child(kBowlStream)->get<ParticleSystem>()) stream->play();
  pulse(rawLayer(collision), true);
  co_await seconds(kPourTime);
  MakingBowl->child(kBowlStream)->hide();
  if (const auto bank = SoundManager23::Instance()) bank->LiquadSound->stop();
  slideInWorld(MakingBowl, kPlaces.bowl, 1);
  tween::rotateTo(MakingBowl, {}, 0.5F);
  arm(collision);
  pulse(collision, true);
  setDrag(collision, true);
  pingpongHand->setLocalPosition(kPlaces.pointToOven);
  OvenDoorOpen();
}

void OvenManager::OvenDoorOpen() const {
  play(&SoundManager23::DoorSound);
  if (inScene(kCakeMaking)) {
    resize(OvenDoor, {1, 0, 1}, kDoorTime);
  } else if (inScene(kCakeMaking2) || inScene(kCakeMaking3) || inScene(kCakeMaking5)) {
    resize(OvenDoor, {0, 1, 1}, kDoorTime);
  }
}

bool OvenManager::placeInOven(Obj tray) {
  for (const InOven& pose : kInOven) {
    if (!inScene(pose.scene)) continue;
    slide(tray, pose.at, 0.3F);
    tween::scaleTo(tray, Vec3::all(pose.scale), 0.5F);
  }
  return true;
}

void OvenManager::OvenTouch(Obj obj, Obj collision) {
  const Vec3 at = obj->position();
  obj->setParent(collision);
  obj->setPosition(at);
  inOven.push_back(obj);
  disarm(obj);
  freeze(obj);
  play(&SoundManager23::DoorSound);
  resize(OvenDoor, {1, 1, 1}, kDoorTime);
  if (!placeInOven(obj)) return;
  isDone = false;
  AnimatedHand1->hide();
  statusSlider->object()->show();
  NewBar->object()->show();
  NewBar->setValue(kHeatAtFirst);
  if (zooms()) {
    exampleInt = world().camera().size;
    tween::valueTo(object(), {.from = exampleInt,
                              .to = kZoom,
                              .time = 1,
                              .ease = Ease::linear,
                              .onUpdate = callback(Ref<OvenManager>(this), &OvenManager::tweenOnUpdateCallBack)});
  }
  start(&OvenManager::ActiveOven);
}

// The knob is the hold button: it can be pressed only while the oven's controls show.
void OvenManager::showButton(bool shown) const {
  OvenButton->setActive(shown);
  arm(Ovenbtn, shown);
}

void OvenManager::tweenOnUpdateCallBack(float newValue) const {
  world().camera().size = newValue;
}

Routine OvenManager::ActiveOven() {
  if (!isRelease) co_await seconds(1);
  showButton(true);
  MakingBowl->hide();
  OvenHand->show();
  while (!isBurning) {
    co_await seconds(kTick);
    coolTick();
  }
}

void OvenManager::coolTick() {
  if (ended_) return;
  NewBar->setValue(NewBar->value() - kCooling);
  if (NewBar->value() <= kColdWarning) {
    OvenButton->child(kColdWarning_)->show();
    start(HideText(OvenButton->child(kColdWarning_)));
  }
  if (NewBar->value() > kCold) return;
  NewBar->object()->hide();
  isBurning = true;
  if (isDone) return;
  ended_ = true;
  const Obj first = inOven[0];
  rawLayer(first)->setAlpha(1);
  bakedLayer(first)->hide();
  burntLayer(first)->hide();
  OvenDoorOpen();
  start(TimeScaleZero());
}

Routine OvenManager::HideText(Obj temp) {
  co_await seconds(2);
  temp->hide();
}

void OvenManager::TurnOnStove() {
  if (ended_) return;
  tween::rotateTo(Ovenbtn, {0, 0, -90}, 0.5F);
  OvenButton->child(kColdWarning_)->hide();
  OvenLight->show();
  OvenLight2->show();
  if (const auto bank = SoundManager23::Instance()) bank->OvenSound->play();
  OvenHand->hide();
  isBurning = true;
  isRelease = false;
  start(VibrateOn2());
}

void OvenManager::TurnOffStove() {
  if (ended_) return;
  tween::rotateTo(Ovenbtn, {}, 0.5F);
  OvenButton->child(kHotWarning_)->hide();
  OvenLight->hide();
  OvenLight2->hide();
  stopOvenSound();
  isBurning = false;
  OvenHand->show();
  isRelease = true;
  stop(&OvenManager::ActiveOven);
  start(&OvenManager::ActiveOven);
  start(VibrateOn2());
}

// While the knob is held the oven heats every step; let go, the cake is looked at. A step that was on its way when
// the knob was let go still runs.
Routine OvenManager::VibrateOn2() {
  while (isBurning) {
    co_await seconds(kTick);
    heatTick();
  }
  doneCheck();
}

void OvenManager::heatTick() {
  if (ended_) return;
  for (const Obj& tray : inOven) {
    tween::punchRotation(tray, {.z = 3, .time = 0.4F});
    tween::punchPosition(tray, {.y = 0.05F, .time = 1});
  }
  statusSlider->setValue(statusSlider->value() + kBaking);
  NewBar->setValue(NewBar->value() + kHeating);
  if (NewBar->value() >= kHotWarning) {
    OvenButton->child(kHotWarning_)->show();
    start(HideText(OvenButton->child(kHotWarning_)));
  }
  if (NewBar->value() >= kBurnt) {
    Smoke->play();
    NewBar->object()->hide();
    OvenLight->hide();
    isBurning = false;
    if (!isDone) {
      ended_ = true;
      for (const Obj& tray : inOven) {
        bakedLayer(tray)->hide();
        burntLayer(tray)->show();
      }
      OvenDoorOpen();
      start(TimeScaleZero2());
      return;
    }
  }
  fade(statusSlider->value());
  world().device().vibrate(0);
}

void OvenManager::fade(float baked) const {
  for (const Obj& tray : inOven) {
    rawLayer(tray)->setAlpha(1 - baked);
    bakedLayer(tray)->setAlpha(baked);
  }
}

void OvenManager::doneCheck() {
  if (ended_ || statusSlider->value() < kBaked) return;
  ended_ = true;
  start(finishing());
}

void OvenManager::zoomBack() {
  if (!zooms()) return;
  tween::valueTo(object(), {.from = kZoom,
                            .to = exampleInt,
                            .time = 1,
                            .ease = Ease::linear,
                            .onUpdate = callback(Ref<OvenManager>(this), &OvenManager::tweenOnUpdateCallBack2)});
}

Routine OvenManager::finishing() {
  stop(&OvenManager::ActiveOven);
  if (cheersWhenDone()) SoundManager23::cheer();
  play(&SoundManager23::OvenDoneSpeakSOund);
  OvenHand->hide();
  MakingBowl->show();
  isDone = true;
  showButton(false);
  OvenLight->hide();
  isBurning = false;
  statusSlider->setValue(0);
  NewBar->object()->hide();
  zoomBack();
  co_await seconds(1);
  statusSlider->object()->hide();
  OvenHand->hide();
  showButton(false);
  MakingBowl->show();
  for (const Obj& tray : inOven) {
    bakedLayer(tray)->show();
    bakedLayer(tray)->setAlpha(1);
  }
  co_await takeOut();
  slideInWorld(MakingBowl, kPlaces.bowlGone, 0.1F);
  if (ShapeCounter != 0) co_return;
  FullParti->play();
  play(&SoundManager23::ApplySound);
  co_await seconds(1);
  goOn();
}

// The one-tray oven opens, and its tray slides out and down out of sight.
Routine OvenManager::takeOut() {
  co_await seconds(1.5F);
  play(&SoundManager23::DoorSound);
  OvenDoorOpen();
  co_await seconds(0.5F);
  const Obj tray = inOven[0];
  slide(tray, {1.57F, -5}, 0.3F);
  co_await seconds(1);
  slide(tray, {2, -13.81F}, 0.3F);
  co_await seconds(1);
  resize(OvenDoor, {1, 1, 1}, kDoorTime);
  const Vec3 at = tray->position();
  tray->setParent({});
  tray->setPosition(at);
}

void OvenManager::moveSpoiled() const {
  const Obj tray = inOven[0];
  if (inScene(kCakeMaking) || inScene(kCakeMaking5)) {
    slide(tray, {1.57F, -7}, 0.3F);
  } else if (inScene(kCakeMaking2)) {
    slide(tray, {1.57F, -5.88F}, 0.3F);
  } else if (inScene(kCakeMaking3)) {
    slide(tray, {1.57F, -6}, 0.3F);
  }
}

// Cold or burnt: the oven stops, the tray comes out, and the scene stands still until a button of its panel is used.
Routine OvenManager::spoil(bool burnt) {
  showButton(false);
  MakingBowl->show();
  skipBtn->show();
  if (!burnt) NewBar->object()->hide();
  co_await seconds(0.6F);
  if (zooms()) {
    tween::valueTo(object(), {.from = kZoom,
                              .to = exampleInt,
                              .time = 1,
                              .ease = Ease::linear,
                              .onUpdate = callback(Ref<OvenManager>(this), &OvenManager::tweenOnUpdateCallBack)});
  }
  if (burnt) OvenLight->hide();
  co_await seconds(1.1F);
  moveSpoiled();
  OopsSound->play();
  co_await seconds(0.4F);
  (burnt ? Burntpanel : UnbakePanel)->show();
  OvenHand->hide();
  co_await seconds(0.6F);
  if (burnt) OvenLight->hide();
  stopOvenSound();
  world().timeScale = 0;
}

}  // namespace game
