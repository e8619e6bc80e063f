// Seeded random numbers that are the same on every machine (a PCG generator).
#pragma once

#include <cstdint>

#include "engine/error.h"

namespace engine {

struct Range {
  float min = 0;
  float max = 0;
};

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) { next(); }

  // From 0 to count - 1; 0 if there is nothing to choose from.
  int below(int count) { return count < 1 ? 0 : static_cast<int>((next() * static_cast<std::uint64_t>(count)) >> 32U); }
  float between(float min, float max) { return min + (max - min) * static_cast<float>(next() >> 8U) / (1U << 24U); }
  float within(Range range) { return between(range.min, range.max); }
  // An error if the list is empty.
  template <class T>
  const T& pick(const List<T>& list) {
    return list[below(list.count())];
  }

 private:
  std::uint32_t next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto shifted = static_cast<std::uint32_t>(((state_ >> 18U) ^ state_) >> 27U);
    const auto turn = static_cast<std::uint32_t>(state_ >> 59U);
    return (shifted >> turn) | (shifted << ((32 - turn) & 31U));
  }

  std::uint64_t state_;
};

}  // namespace engine
