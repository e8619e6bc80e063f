/*
 * Turns one set's stored progress into locks and buttons, and moves it on when a target is
 * finished. onStart stores the opening value if nothing is there yet, Dolock rebuilds lockBools
 * from storage, and LevelEndCheck counts that list to store the next value.
 */
#include "game/frame/target_manager.h"

#include <algorithm>

#include "game/frame/common_manager.h"
#include "game/frame/extension_methods.h"
#include "game/frame/progress_locks.h"
#include "game/frame/stored_values.h"

namespace game {
namespace {

constexpr const char* kFirstOpen = "100000";
constexpr float kUnlockDelay = 0.3F;

}  // namespace

void TargetManager::onStart() {
  if (prefs().getString(levelMode).empty()) prefs().setString(levelMode, kFirstOpen);
  levelStr = progress();
  Dolock();
  showText(false);
}

void TargetManager::Dolock() {
  log::debug("Dolock");
  log::debug(prefs().getString(levelMode));
  lockBools = applyLocks(progress(), locks, btns);
}

void TargetManager::LevelEndCheck() {
  showText(true);
  const int count = static_cast<int>(std::count(lockBools.begin(), lockBools.end(), true));
  log::debug(count);
  // With two of five flags true, progress moves on from 2; with all five true, storage stays as it
  // is.
  if (count < lockBools.count()) storeProgress(levelMode, CommonManager::UpdateLevels(progress(), count));
  // lockBools stays as it was until this runs, so a second call within the delay counts the same
  // number.
  after(kUnlockDelay, &TargetManager::Dolock);
  ExtensionMethods::VisibleObj(object(), true);
}

void TargetManager::HidePop() {
  ExtensionMethods::VisibleObj(object(), false);
}

std::string TargetManager::progress() const {
  return playableProgress(levelMode, kFirstOpen, locks.count());
}

void TargetManager::showText(bool finished) {
  if (texts.empty()) return;
  texts[0]->setActive(!finished);
  texts[1]->setActive(finished);
}

}  // namespace game
