/*
 * Hides the locks already stored as unlocked, then carries a pressed one from `SaveOBect` to
 * `giveReward`, which stores and hides it.
 */
#include "game/ads/item_lock.h"

#include <string>

namespace game {
namespace {

constexpr int kUnlocked = 1;
constexpr float kNoticeTime = 2;

std::string keyOf(Obj lock) {
  // A lock "Lock1" under "Hats" is stored as "Lock1Hats".
  return lock->name + lock->parent()->name;
}

}  // namespace

void ItemLock::onWake() {
  instance = this;
  for (const Obj lock : locks) {
    if (lock && prefs().getInt(keyOf(lock)) == kUnlocked) lock->hide();
  }
}

void ItemLock::SaveOBect() {
  tempOBj = pointer().selection;
  Panel1->show();
}

void ItemLock::giveReward() {
  // Needs an earlier `SaveOBect`, which sets `tempOBj`.
  prefs().setInt(keyOf(tempOBj), kUnlocked);
  Panel1->hide();
  Panel2->hide();
  tempOBj->hide();
}

void ItemLock::videoNotAvailable() {
  start(wait());
}

Routine ItemLock::wait() {
  VideoNotAvailable->show();
  co_await seconds(kNoticeTime);
  VideoNotAvailable->hide();
  Panel1->hide();
  Panel2->hide();
}

}  // namespace game
