/*
 * Runs two menu screens. The hub answers a press with particles, a sound and a shaking hut, and
 * changes scene a second later. The other screen waits, grows its huts one at a time, and then
 * sets captions and buttons moving in endless loops; its choices change scene at once.
 */
#include "game/frame/selection_screens.h"

#include "game/frame/store_links.h"

namespace game {
namespace {

constexpr std::string_view kCakeBakedKey = "cakeBaked";
constexpr std::string_view kVisitedKey = "isFirstTime";
constexpr float kGrowTime = 0.4F;

}  // namespace

void selection::GoToLevel(const std::string& LevelName) {
  const Obj button = pointer().selection;
  touchParticle->object()->setPosition(button->position());
  touchParticle->play();
  touchSound->play();
  tween::stop(button);
  // The button's number picks the hut, so it must be a valid index into `huts`.
  tween::shakePosition(huts[button->number()], {.x = 0, .y = 0.16F, .time = 0.4F, .ease = Ease::easeOutElastic});
  start(loadLevel(LevelName));
}

// Takes the name by value, because the routine outlives the call that started it and a reference
// could dangle during the wait.
Routine selection::loadLevel(std::string LevelName) {
  co_await seconds(1);
  loadScene(LevelName);
}

void selection::GoToMain() {
  loadScene("MainScene");
}

void selection1::onStart() {
  instance = this;
  start(adLoad());
}

Routine selection1::adLoad() {
  co_await seconds(0.5F);
  start(hutsCome());
}

Routine selection1::hutsCome() {
  co_await seconds(0.2F);
  for (int hut = 0; hut < selecHuts.count(); ++hut) {
    // `growIn` uses the same index for the button, so `selecBtns` needs at least as many entries
    // as `selecHuts`.
    growIn(hut);
    co_await seconds(kGrowTime);
  }
  co_await seconds(0.16F);
  if (!prefs().has(kVisitedKey)) {
    // Only the key's presence is tested, so the stored number does not matter.
    prefs().setInt(kVisitedKey, 1);
    handPointer->show();
  }
  for (int hut = 0; hut < selecBtns.count(); ++hut) beckon(hut);
}

void selection1::growIn(int hut) const {
  const Tween grow{.scale = {1, 1, 1}, .time = kGrowTime, .ease = Ease::easeOutElastic};
  tween::scaleTo(selecBtns[hut], grow);
  tween::scaleTo(selecHuts[hut], grow);
}

void selection1::beckon(int hut) const {
  tween::punchPosition(seleText[hut],
                       {.x = 0, .y = 0.1F, .time = 0.5F, .delay = 1, .ease = Ease::easeOutElastic, .loop = Loop::loop});
  tween::punchScale(
      selecBtns[hut],
      {.x = 1.1F, .y = 1.1F, .time = 1, .delay = 1.5F, .ease = Ease::easeOutElastic, .loop = Loop::pingPong});
}

void selection1::BigBannerClose() {
  adLoadBg->hide();
  start(hutsCome());
}

void selection1::MoreGame() {
  store::openPublisherPage();
}

void selection1::bakeAndEnter(int cakeBaked, std::string_view scene) {
  prefs().setInt(kCakeBakedKey, cakeBaked);
  enter(scene);
}

void selection1::enter(std::string_view scene) {
  selecSound->play();
  loadScene(scene);
}

}  // namespace game
