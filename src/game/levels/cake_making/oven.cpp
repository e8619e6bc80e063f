/*
 * Carries a cake from the batter bowl to the end of its bake. The contact and press rules lead
 * from the pour to the closed oven, and from there two loops take turns: ActiveOven cools the
 * gauge while the knob is up, and VibrateOn2 heats the gauge and bakes while it is down. Both test
 * isBurning, which the knob flips, and both work on NewBar, while statusSlider holds how far the
 * bake has come. Whichever ending is reached first, baked, burnt or cold, sets ended_, and later
 * ticks and knob events then return at once.
 */
#include "game/levels/cake_making/oven.h"

#include "game/frame/motion_helpers.h"
#include "game/frame/sound_bank.h"
#include "game/levels/cake_making/oven_parts.h"

namespace game {

using namespace oven_parts;

namespace {

// A pose in the oven, by the scene: the one-tray oven's table, which the four-tray oven shares for these scenes.
struct InOven {
  std::string_view scene;
  Vec3 at;
  float scale;
};
// A scene that is not in this table leaves the tray where it was let go, at its own size.
constexpr InOven kInOven[] = {{kCakeMaking, {-0.5F, -0.5F}, 0.6F},
                              {kCakeMaking2, {0.4F, -0.3F}, 0.5F},
                              {kCakeMaking3, {-0.1F, -0.5F}, 0.6F},
                              {kCakeMaking5, {0, -0.58F}, 0.54F}};

}  // namespace

OvenManager::OvenManager() : RecipeLevel({.firstWait = 0, .showsInterstitial = false, .home = "CakeSelection"}) {
  openWith(&OvenManager::comeIn);
  rules_.onBegin(Match{}, named(kEdgeName), [](Obj self, Obj edge) {
    bounceOffEdge<CakeMakingDrag>(self, edge);
    bounceOffEdge<CakeMakingDrag4>(self, edge);
  });
  rules_.pin(named("Ovenbtn"));
  rules_.onPress(named("Ovenbtn"), [this] { TurnOnStove(); });
  rules_.onRelease(named("Ovenbtn"), [this] { TurnOffStove(); });
  // The hints last only as long as the press: the held bowl shows the way to the tray, the held
  // tray the way to the oven.
  rules_.onPress(named("Bowl"), [this] { AnimatedHand1->show(); });
  rules_.onPress(tagged("Baskit"), [this] { pingpongHand->show(); });
  rules_.onRelease(named("Bowl"), [this] { AnimatedHand1->hide(); });
  rules_.onRelease(tagged("Baskit"), [this] { pingpongHand->hide(); });
  // The order of the two matches is the order of the arguments: ShapeTouch gets the bowl first and
  // then the tray, OvenTouch the tray first and then the oven.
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
  // The bowl lifts clear of the tin before it leans over it, so that it never seems to fall onto it.
  tween::rotateTo(obj, {.rotation = Vec3{0, 0, -45}, .time = 0.5F, .ease = Ease::easeInOutSine});
  disarm(obj);
  freeze(obj);
  start(GoAwayCreamBowl(collision));
}

Routine OvenManager::GoAwayCreamBowl(Obj collision) {
  // As long as the tilt that ShapeTouch began, so the batter runs only once the bowl has leaned
  // over.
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
  // The tray can be dragged only from here on, so an unfilled one cannot be carried to the oven.
  arm(collision);
  pulse(collision, true);
  setDrag(collision, true);
  pingpongHand->setLocalPosition(kPlaces.pointToOven);
  pingpongHand->show();  // the filled tray waits to be carried: the hand shows the way into the oven
  OvenDoorOpen();
}

// The door opens by shrinking to nothing along one axis, upright in the first scene and sideways
// in the other three; OvenTouch shuts it by scaling back to 1. In other scenes only the sound
// plays.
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
  // One tray fills this oven, so the bake may begin at once.
  return true;
}

void OvenManager::OvenTouch(Obj obj, Obj collision) {
  // The world position is kept across the change of parent, so the tray does not jump before it
  // slides to its place.
  const Vec3 at = obj->position();
  obj->setParent(collision);
  obj->setPosition(at);
  inOven.push_back(obj);
  disarm(obj);
  freeze(obj);
  pingpongHand->hide();  // the tray is in: the hand that showed the way has done its work
  play(&SoundManager23::DoorSound);
  resize(OvenDoor, {1, 1, 1}, kDoorTime);
  // False means that more trays are to come: the four-tray oven stops here three times, with the
  // tray already in inOven but no gauge shown and no heat loop started.
  if (!placeInOven(obj)) return;
  isDone = false;
  AnimatedHand1->hide();
  statusSlider->object()->show();
  NewBar->object()->show();
  NewBar->setValue(kHeatAtFirst);
  if (zooms()) {
    // Kept for zoomBack, which returns the camera to this size.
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
  // Only the first run waits, as long as the zoom takes; after a release the heat starts to sink
  // without that pause.
  if (!isRelease) co_await seconds(1);
  showButton(true);
  // The emptied bowl is not needed again: it goes with the bake, to below the stage, so that when the cake comes out
  // and the bowl is shown again it is not seen standing on the counter.
  MakingBowl->hide();
  MakingBowl->setPosition(kPlaces.bowlGone);
  OvenHand->show();
  while (!isBurning) {
    co_await seconds(kTick);
    coolTick();
  }
}

// Each tick takes 0.005, so from 0.5 the warning comes after about 60 ticks, or 3 seconds, and the
// cake spoils after about 98, close to 5 seconds.
void OvenManager::coolTick() {
  if (ended_) return;
  NewBar->setValue(NewBar->value() - kCooling);
  if (NewBar->value() <= kColdWarning) {
    OvenButton->child(kColdWarning_)->show();
    start(HideText(OvenButton->child(kColdWarning_)));
  }
  if (NewBar->value() > kCold) return;
  NewBar->object()->hide();
  // Nothing is heating here: the flag is set to end the loop in ActiveOven.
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
  // Cleared at once, without waiting for the two seconds of HideText.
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
  // A cooling loop still in its wait from before the press would find isBurning false again and
  // run on beside the new one, so it is stopped first.
  stop(&OvenManager::ActiveOven);
  start(&OvenManager::ActiveOven);
  // With isBurning already false this run skips its loop and goes straight to doneCheck.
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

// A tick adds 0.02 heat and 0.01 bake. From 0.5 the heat reaches 0.9 in about 20 ticks, one
// second, while the bake needs about 90, so a cake takes several holds with cooling between them.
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
    // Burning is tested before doneCheck can run, so a cake that gets too hot is lost even if its
    // bake has also reached 0.9.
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

// Cross-fades raw into baked: at a bake of 0.25 the raw layer has alpha 0.75 and the baked one
// 0.25.
void OvenManager::fade(float baked) const {
  for (const Obj& tray : inOven) {
    rawLayer(tray)->setAlpha(1 - baked);
    bakedLayer(tray)->setAlpha(baked);
  }
}

void OvenManager::doneCheck() {
  if (ended_ || statusSlider->value() < kBaked) return;
  // Set before the routine starts, because a release can bring two runs of VibrateOn2 here, and
  // the cake must be finished only once.
  ended_ = true;
  start(finishing());
}

void OvenManager::zoomBack() {
  // An oven that does not zoom has stored no size in exampleInt to go back to.
  if (!zooms()) return;
  tween::valueTo(object(), {.from = kZoom,
                            .to = exampleInt,
                            .time = 1,
                            .ease = Ease::linear,
                            .onUpdate = callback(Ref<OvenManager>(this), &OvenManager::tweenOnUpdateCallBack2)});
}

}  // namespace game
