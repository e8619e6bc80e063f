/*
 * Reads preferences through a range or length check, and writes progress back over the front of
 * what is stored.
 */
#include "game/frame/stored_values.h"

#include <utility>

#include "game/prelude.h"

namespace game {

int storedInRange(std::string_view key, int first, int count, int fallback) {
  const int value = prefs().getInt(key, fallback);
  // With `first` 1 and `count` 3, the values 1 to 3 pass. The fallback itself is not checked.
  return value >= first && value < first + count ? value : fallback;
}

int storedIndex(std::string_view key, int count, int fallback) {
  return storedInRange(key, 0, count, fallback);
}

int storedGrade(int count, int fallback) {
  return storedIndex("Grade", count, fallback);
}

std::string storedProgress(std::string_view key, std::string fallback, int count) {
  std::string progress = prefs().getString(key, std::move(fallback));
  progress.resize(static_cast<std::size_t>(count), '0');
  return progress;
}

void storeProgress(std::string_view key, const std::string& progress) {
  // Storing "1110" over "110011" gives "111011"; a shorter stored string is simply replaced whole.
  prefs().setString(key, prefs().getString(key).replace(0, progress.size(), progress));
}

}  // namespace game
