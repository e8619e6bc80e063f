/*
 * Turns the points into short straight pieces, each sample holding its distance from the start, so
 * that equal shares cover equal lengths. The constructor needs at least one point, and length and
 * at need a path that is not empty.
 */
#include "engine/path.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kSamplesPerLeg = 20;

// The Catmull-Rom curve between b and c.
Vec3 curve(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * (t * t) + ((b - c) * 3 + d - a) * (t * t * t)) * 0.5F;
}

}  // namespace

Path::Path(const std::vector<Vec3>& points) : samples_{{points.front(), 0}} {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 from = points[i];
    const Vec3 to = points[i + 1];
    // The ends lack a neighbour, so one is mirrored: from 0 to 10 gets -10 before it.
    const Vec3 before = i > 0 ? points[i - 1] : from * 2 - to;
    const Vec3 beyond = i + 2 < points.size() ? points[i + 2] : to * 2 - from;
    for (int step = 1; step <= kSamplesPerLeg; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerLeg;
      const Vec3 point = step == kSamplesPerLeg ? to : curve(before, from, to, beyond, t);
      samples_.push_back({point, length() + (point - samples_.back().point).length()});
    }
  }
}

Vec3 Path::at(float share) const {
  const float distance = std::max(share, 0.F) * length();
  // The first sample lies at 0, so next always has a predecessor, and strictly farther along, so
  // the division holds even for repeated points.
  const auto next = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
  if (next == samples_.end()) return samples_.back().point;
  const Sample& last = *(next - 1);
  return mix(last.point, next->point, (distance - last.distance) / (next->distance - last.distance));
}

}  // namespace engine
