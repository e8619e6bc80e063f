/*
 * Bobs a menu's buttons, locks them by the stored progress and loads the scene of the one pressed.
 * The start sizes the lists, a routine then readies one button a frame, and the frame loop moves
 * just those marked in isReached, so it can already run while the routine is at work.
 */
#include "game/frame/menu_manager.h"

#include <cmath>

#include "game/frame/progress_locks.h"
#include "game/frame/settings_manager.h"

namespace game {
namespace {

constexpr Range kSwing{0.2F, 0.25F};
constexpr float kLoadDelay = 0.3F;

}  // namespace

void MenuManager::onStart() {
  if (isAnimationOn) {
    isReached = List<bool>(btns.size());
    posY = randRanges = randSpeeds = List<float>(btns.size());
    start(StartLoopAnim());
  }
  LockControl();
}

Routine MenuManager::StartLoopAnim() {
  for (int n = 0; n < btns.count(); ++n) {
    // Without the random mode, button 0 gets speed -1, button 1 gets 1, button 2 gets -1 again.
    const int upFirst = isAnimationRandomMode ? rng().below(2) : n % 2;
    randSpeeds[n] = upFirst == 1 ? 1 : -1;
    randRanges[n] = rng().within(kSwing);
    posY[n] = btns[n]->position().y;
    isReached[n] = true;
    co_await nextFrame();
  }
}

void MenuManager::onFrame() {
  if (!isAnimationOn) return;
  for (int i = 0; i < isReached.count(); ++i) {
    if (!isReached[i]) continue;
    Vec3 place = btns[i]->position();
    place.y = posY[i] + randRanges[i] * static_cast<float>(std::sin(randSpeeds[i] * world().time()));
    btns[i]->setPosition(place);
  }
}

void MenuManager::LockControl() {
  if (locks.empty()) return;
  levelStr = playableProgress("level", "1000", locks.count());
  isLockOpened = applyLocks(levelStr, locks, btns);
  for (const bool open : isLockOpened) {
    if (!open) log::debug("False");
  }
}

void MenuManager::LoadLevel(int n) {
  // The list gets its entries only when the bobbing is on, so the index needs this check.
  if (isAnimationOn) isReached[n] = false;
  SettingsManager::play(&SettingsManager::BtnClickSnd);
  start(Load(n));
}

Routine MenuManager::Load(int n) {
  co_await seconds(kLoadDelay);
  loadScene(levelNames[n]);
}

}  // namespace game
