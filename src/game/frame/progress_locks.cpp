/*
 * Turns a progress string, one character for each choice, into open and locked buttons.
 */
#include "game/frame/progress_locks.h"

#include "game/frame/extension_methods.h"
#include "game/frame/stored_values.h"

namespace game {

std::string playableProgress(std::string_view key, std::string fallback, int count) {
  const std::string stored = storedProgress(key, fallback, count);
  // Fits the fallback to the stored length: "1000" becomes "100000" for six choices and "100" for
  // three.
  fallback.resize(stored.size(), '0');
  return stored.find_first_not_of('0') == std::string::npos ? fallback : stored;
}

// Both lists need at least as many entries as the progress has characters.
List<bool> applyLocks(std::string_view progress, const List<Obj>& locks, const List<Obj>& buttons) {
  List<bool> open(progress.size());
  ExtensionMethods::CheckLevels(open, progress);
  for (int i = 0; i < open.count(); ++i) {
    locks[i]->setActive(!open[i]);
    ExtensionMethods::EnableDrag(buttons[i], open[i]);
  }
  return open;
}

}  // namespace game
