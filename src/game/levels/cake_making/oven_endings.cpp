// How a bake ends: done, when the trays come out and the game goes on, or cold or burnt, when the scene stands still
// under its panel.
#include "game/frame/motion_helpers.h"
#include "game/levels/cake_making/oven.h"
#include "game/levels/cake_making/oven_parts.h"

namespace game {

using namespace oven_parts;

namespace {
// In the oven's space: the baked tray at the front of the counter, and how large it is shown there.
constexpr Vec3 kShownAt{1.43F, -6.5F};
constexpr float kShownScale = 0.75F;
// A tray of six small cakes is drawn smaller than a cake tin, to fit the oven's window: out on the counter it is shown
// larger, so that each donut or cupcake is seen as well as one cake is.
// Being larger, it stands a little nearer the counter's front, clear of the oven's feet.
struct ShownLarger {
  std::string_view scene;
  float scale;
  float nearer;  // in the oven's space
};
constexpr ShownLarger kSixCakes[] = {{"DonutsOvenWorking", 1.35F, 0.9F}, {"CupCakeOvenWorking", 1.3F, 0.9F}};

float shownScale() {
  for (const ShownLarger& larger : kSixCakes) {
    if (inScene(larger.scene)) return larger.scale;
  }
  return kShownScale;
}

Vec3 shownAt() {
  for (const ShownLarger& larger : kSixCakes) {
    if (inScene(larger.scene)) return kShownAt - Vec3{0, larger.nearer, 0};
  }
  return kShownAt;
}
}  // namespace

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

// The one-tray oven opens, and its tray slides out and down to the front of the counter, where it stays in view.
Routine OvenManager::takeOut() {
  co_await seconds(1.5F);
  play(&SoundManager23::DoorSound);
  OvenDoorOpen();
  co_await seconds(0.5F);
  const Obj tray = inOven[0];
  // Out onto the counter in front of the oven, a little larger there than in the oven, as it comes nearer.
  slide(tray, {1.57F, -5}, 0.3F);
  tween::scaleTo(tray, Vec3::all(shownScale()), 0.6F);
  co_await seconds(1);
  slide(tray, shownAt(), 0.3F);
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
