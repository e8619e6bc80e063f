// A smooth curve through some points, to be travelled at an even pace.
#pragma once

#include <vector>

#include "engine/math.h"

namespace engine {

class Path {
 public:
  Path() = default;
  explicit Path(const std::vector<Vec3>& points);

  bool empty() const { return samples_.empty(); }
  float length() const { return samples_.back().distance; }
  // The point at this share of the length.
  Vec3 at(float share) const;

 private:
  struct Sample {
    Vec3 point;
    float distance;
  };

  std::vector<Sample> samples_;
};

}  // namespace engine
