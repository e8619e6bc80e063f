#include "game/levels/cake_making/cake_making.h"

#include <algorithm>

#include "engine/made_pictures.h"
#include "game/frame/motion_helpers.h"

namespace game {

CakeMakingManager::CakeMakingManager() : RecipeLevel({.firstWait = 0, .home = "CakeSelection"}) {
  openWith(&CakeMakingManager::comeIn);
  addRules();
  addShakeRules();
  addCreamRules();
}

// The completion panel's way on is the oven that bakes what this scene has mixed.
void CakeMakingManager::onStart() {
  instance = this;
  scene_ = sceneName();
  if (scene_ == kDonutDough) {
    leadOn("DonutsOvenWorking", scene_);
  } else if (scene_ == kCupcakeDough) {
    leadOn("CupCakeOvenWorking", scene_);
  } else {
    leadOn("CakeMaking", scene_);
  }
  if (scene_ == kShake && prefs().getInt("ShakeCounter") == 0) AdBool = true;
  setInterstitial(!AdBool);
  RecipeLevel::onStart();
  if (scene_ == kDough) {
    if (BigAds) BigAds->show();
    showStoredPicture();
  }
}

void CakeMakingManager::showStoredPicture() {
  if (!prefs().has("BigLoadedImage") || prefs().getInt("First2") != 1) return;
  const auto file = fromBase64(prefs().getString("BigLoadedImage"));
  auto pixels = file ? decodePicture(*file) : std::nullopt;
  if (!pixels) {
    log::warn("The stored picture does not decode, and is not shown");
    return;
  }
  newPhoto = makePicture(std::move(*pixels));
  if (!tempImage) return;
  tempImage->sprite = newPhoto;
  tempImage->color = Color{};  // opaque white
}

void CakeMakingManager::RandomSpeakingSound() {
  if (SpeakingSoundClips.empty()) return;
  SpeakingSound->clip = rng().pick(SpeakingSoundClips);
  SpeakingSound->play();
}

void CakeMakingManager::handAnim() {
  hand->show();
  start(&CakeMakingManager::hidehand);
}

Routine CakeMakingManager::hidehand() {
  co_await seconds(kHintTime);
  hand->hide();
}

Routine CakeMakingManager::arrive(Obj item, Vec3 place) {
  constexpr float kComeTime = 1;
  slideInWorld(item, place, kComeTime);
  co_await seconds(kComeTime);
  offer(item);
}

namespace {

// The zoom's steady value, from `from` to `to`, drawn out so that the camera starts gently and settles gently rather
// than jumping into its move and stopping dead: the same sizes at its start and its end, and the same time.
float easedZoom(float value, float from, float to) {
  if (from == to) return value;
  const float t = std::clamp((value - from) / (to - from), 0.F, 1.F);
  return from + (to - from) * t * t * (3 - 2 * t);
}

}  // namespace

void CakeMakingManager::tweenOnUpdateCallBack1(float newValue) const {
  world().camera().size = easedZoom(newValue, fruits.exampleInt, FruitJuicer::kZoom);
}

void CakeMakingManager::tweenOnUpdateCallBack2(float newValue) const {
  world().camera().size = easedZoom(newValue, FruitJuicer::kZoom, fruits.exampleInt);
}

Routine CakeMakingManager::holdLoop(const bool& held, std::function<void()> tick, std::function<Routine()> done) {
  while (held) {
    co_await seconds(kHoldTick);
    statusSlider->setValue(statusSlider->value() + kHoldStep);
    world().device().vibrate(0);
    tick();
  }
  if (statusSlider->value() < kBarDone) co_return;
  co_await done();
}

void CakeMakingManager::playOnce(const Ref<AudioSource>& sound) const {
  if (!sound->isPlaying()) sound->play();
}

void CakeMakingManager::stopItem(Obj item) {
  item->get<DragTool>()->setFrozen(true);
}

}  // namespace game
