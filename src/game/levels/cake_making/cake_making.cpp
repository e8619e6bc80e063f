#include "game/levels/cake_making/cake_making.h"

#include "game/frame/motion_helpers.h"

namespace game {

CakeMakingManager::CakeMakingManager() : RecipeLevel({.firstWait = 0, .home = "CakeSelection"}) {
  openWith(&CakeMakingManager::comeIn);
  addRules();
}

// The completion panel's way on is the oven that bakes what this scene has mixed.
void CakeMakingManager::onStart() {
  instance = this;
  const std::string scene = sceneName();
  if (scene == kDonutDough) {
    leadOn("DonutsOvenWorking", scene);
  } else if (scene == kCupcakeDough) {
    leadOn("CupCakeOvenWorking", scene);
  } else {
    leadOn("CakeMaking", scene);
  }
  RecipeLevel::onStart();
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

void CakeMakingManager::tweenOnUpdateCallBack1(float newValue) const {
  world().camera().size = newValue;
}

void CakeMakingManager::playOnce(const Ref<AudioSource>& sound) const {
  if (!sound->isPlaying()) sound->play();
}

void CakeMakingManager::stopItem(Obj item) {
  item->get<DragTool>()->setFrozen(true);
}

void MakingDrag::onFrame() {
  DragTool::onFrame();
  if (!pointer().wentUp() || !done2) return;
  isStop = false;
  if (object()->get<ScaleHelper2>()) pulse(object(), true);
  done2 = false;
}

}  // namespace game
