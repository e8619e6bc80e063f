/*
 * Reads try the requested type first and convert between the two number types only after that.
 * Writes all go through one function, which raises the revision only on a real change.
 */
#include "engine/preferences.h"

#include <cmath>
#include <limits>

namespace engine {

int Preferences::getInt(std::string_view key, int fallback) const {
  using Limits = std::numeric_limits<int>;
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (const int* value = std::get_if<int>(&found->second)) return *value;
  const float* value = std::get_if<float>(&found->second);
  if (!value || !std::isfinite(*value) || std::trunc(*value) != *value) return fallback;
  // The largest int, 2147483647, rounds up to 2147483648 as a float, so the test needs >=: with >
  // that value would reach the cast and overflow.
  if (*value >= static_cast<float>(Limits::max())) return Limits::max();
  if (*value <= static_cast<float>(Limits::min())) return Limits::min();
  return static_cast<int>(*value);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (const float* value = std::get_if<float>(&found->second)) return *value;
  const int* value = std::get_if<int>(&found->second);
  return value ? static_cast<float>(*value) : fallback;
}

void Preferences::set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // Variants compare their types too, so replacing the int 1 with the float 1.0 counts as a
  // change.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  ++revision_;
}

}  // namespace engine
