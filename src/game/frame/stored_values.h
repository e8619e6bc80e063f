// Checked ways to read the preferences. A stored value outlives the version of the game that wrote it, and one that no
// longer fits must not break a scene at every launch: it reads as the default instead.
#pragma once

#include <string>
#include <string_view>

namespace game {

// The stored number if it lies from `first` to `first + count - 1`, otherwise `fallback`.
int storedInRange(std::string_view key, int first, int count, int fallback);

// A stored index into `count` things.
int storedIndex(std::string_view key, int count, int fallback = 0);

// The chosen character variant, as an index into `count` variants.
int storedGrade(int count, int fallback = 0);

// A progress string of exactly `count` characters: missing ones are locked, and surplus ones are left out.
std::string storedProgress(std::string_view key, std::string fallback, int count);

// Stores such a string. Surplus characters that were left out of it stay as they are stored.
void storeProgress(std::string_view key, const std::string& progress);

}  // namespace game
