// How a picture's patch lies on the rows of a frame: the software rasterizer's geometry, apart from its pixel work.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/cpu_texture.h"
#include "platform/pixel_batch.h"
#include "platform/rasterizer.h"

namespace platform::raster {

using engine::Rect;
using engine::Vec2;

// Where a horizontal line enters and leaves a quad; the wrong way round if it misses.
inline std::pair<float, float> crossing(const std::array<Vec2, 4>& corners, float y) {
  float left = std::numeric_limits<float>::max();
  float right = -left;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % corners.size()];
    if ((from.y < y) == (to.y < y)) continue;
    const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  return {left, right};
}

// As std::llround, halves away from zero, without a call into the maths library for every row.
inline std::int64_t rounded(float value) {
  const auto whole = static_cast<std::int64_t>(value);
  const float rest = value - static_cast<float>(whole);
  return rest >= 0.5F ? whole + 1 : rest <= -0.5F ? whole - 1 : whole;
}
// How a patch lies on the frame's rows, and where in its texture each row begins.
// `target` may hold only the part of a frame `frameWidth` wide that lies at `place`; what is drawn is worked out in the
// frame's pixels all the same, so it comes out as if drawn in the whole frame.
class Layout {
 public:
  Layout(const Patch& patch, const Rect& clip, int frameWidth)
      : patch_(patch),
        source_(static_cast<const CpuTexture&>(*patch.texture)),
        placement_{patch.corners[1] - patch.corners[0], patch.corners[3] - patch.corners[0], patch.corners[0]},
        box_(Rect::enclosing(patch.corners).cutTo(clip)),
        frameWidth_(frameWidth) {
    constexpr float kSmallestArea = 0.01F;
    empty_ = !(std::abs(placement_.determinant()) > kSmallestArea) || box_.min.y >= box_.max.y;
    const Vec2 slope = engine::Affine{placement_.xAxis, placement_.yAxis, {}}.undo({1, 0});
    const Vec2 stride = inTexels({slope.x * patch.part.size().x, slope.y * patch.part.size().y});
    dv = std::llround(stride.y);
    // Pictures are stored at the size the window shows them, give or take the rounding of that size to whole texels.
    // An upright one that is within a texel of it along its width is read a texel to a pixel, which is several times
    // quicker and leaves it less than a texel out at its far end.
    const float width = std::abs(patch.corners[1].x - patch.corners[0].x);
    alongRows = dv == 0 && std::abs(stride.x - kTexel) * width < kTexel;
    du = alongRows ? static_cast<std::int64_t>(kTexel) : std::llround(stride.x);
    const auto& c = patch.corners;
    upright_ = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
  }

  bool empty() const { return empty_; }
  const CpuTexture& source() const { return source_; }

  // Calls `row(y, x, endX, u, v)` for each row that the patch crosses: pixels x up to endX, the first at texel (u, v).
  template <class Row>
  void forEachRow(Row row) const {
    const int firstY = pixelFrom(box_.min.y);
    const int endY = pixelFrom(box_.max.y);
    if (upright_) return forEachUprightRow(firstY, endY, row);
    const auto& corners = patch_.corners;
    for (int y = firstY; y < endY; ++y) {
      // Just below the centre line, so that a top edge through the centres counts and a bottom edge does not.
      const float line = static_cast<float>(y) + 0.5F;
      const auto [enters, leaves] = crossing(corners, std::nextafter(line, line + 1));
      const float left = std::max(enters, box_.min.x);
      const float right = std::min(leaves, box_.max.x);
      if (!(left < right)) continue;
      // The texels are found from where the row enters the quad, or the frame, and not from where the clip lets it
      // begin: a pixel comes out the same however the patch is clipped, and a frame drawn in parts matches one drawn
      // whole.
      const int entry = pixelFrom(std::clamp(enters, 0.F, static_cast<float>(frameWidth_)));
      const Vec2 start = inTexels(patch_.part.at(placement_.undo({static_cast<float>(entry) + 0.5F, line})));
      const int x = pixelFrom(left);
      row(y, x, pixelFrom(right), rounded(start.x - kTexel / 2) + (x - entry) * du,
          rounded(start.y - kTexel / 2) + (x - entry) * dv);
    }
  }

  std::int64_t du = 0;
  std::int64_t dv = 0;
  bool alongRows = false;

 private:
  // An upright quad's sides cross every row where they stand, and its rows all begin in the same column of texels:
  // only the row of texels is found for each, by the same sums as for any other quad, so that it comes out the same.
  template <class Row>
  void forEachUprightRow(int firstY, int endY, Row row) const {
    const auto& corners = patch_.corners;
    const float enters = std::min(corners[0].x, corners[1].x);
    const float left = std::max(enters, box_.min.x);
    const float right = std::min(std::max(corners[0].x, corners[1].x), box_.max.x);
    if (!(left < right)) return;
    const int entry = pixelFrom(std::clamp(enters, 0.F, static_cast<float>(frameWidth_)));
    const float across = static_cast<float>(entry) + 0.5F;
    const int x = pixelFrom(left);
    const int endX = pixelFrom(right);
    const std::int64_t u =
        rounded(inTexels(patch_.part.at(placement_.undo({across, static_cast<float>(firstY) + 0.5F}))).x - kTexel / 2) +
        (x - entry) * du;
    const Vec2 p{across - placement_.origin.x, 0};
    const float determinant = placement_.determinant();
    const Vec2 xAxis = placement_.xAxis;
    for (int y = firstY; y < endY; ++y) {
      const float down = static_cast<float>(y) + 0.5F - placement_.origin.y;
      const float fraction = (down * xAxis.x - p.x * xAxis.y) / determinant;
      const float texel =
          engine::mix(patch_.part.min.y, patch_.part.max.y, fraction) * static_cast<float>(source_.height) * kTexel;
      row(y, x, endX, u, rounded(texel - kTexel / 2) + (x - entry) * dv);
    }
  }

  Vec2 inTexels(Vec2 part) const {
    return Vec2{part.x * static_cast<float>(source_.width), part.y * static_cast<float>(source_.height)} * kTexel;
  }

  const Patch& patch_;
  const CpuTexture& source_;
  engine::Affine placement_;
  Rect box_;
  int frameWidth_;
  bool empty_ = false;
  bool upright_ = false;
};

inline std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
  // A division of 32 bits is several times quicker, and the places in a picture fit in one.
  if (a == static_cast<std::int32_t>(a) && b == static_cast<std::int32_t>(b) && b > 0) {
    const auto small = static_cast<std::int32_t>(a);
    const auto by = static_cast<std::int32_t>(b);
    return small / by + (small % by > 0 ? 1 : 0);
  }
  return a / b + (a % b > 0 ? 1 : 0);
}

// Divides by one number many times, rounding up as ceilDiv does, by a multiplication in place of a division: where an
// upright picture's row begins and ends is found so for every row of it, twice a stroke. The quotient is exact for
// every dividend of 32 bits, taken apart from its sign; the rest are divided.
class CeilDivider {
 public:
  explicit CeilDivider(std::int64_t by)
      : by_(by),
        fast_(by >= 2 && by <= std::numeric_limits<std::int32_t>::max()),
        inverse_(fast_ ? ~std::uint64_t{0} / static_cast<std::uint64_t>(by) + 1 : 0) {}

  std::int64_t operator()(std::int64_t a) const {
    if (!fast_ || a != static_cast<std::int32_t>(a)) return ceilDiv(a, by_);
    const auto size = static_cast<std::uint64_t>(a < 0 ? -a : a);
    const auto quotient = static_cast<std::int64_t>((static_cast<Wide>(inverse_) * size) >> 64);
    if (a < 0) return -quotient;
    return quotient * by_ < a ? quotient + 1 : quotient;
  }

 private:
  __extension__ using Wide = unsigned __int128;  // the upper half of the product is the quotient

  std::int64_t by_;
  bool fast_;
  std::uint64_t inverse_;
};

}  // namespace platform::raster
