// A picture in the software rasterizer's keeping, and how its texels are read: four pixels at a time, between texels
// as a graphics card filters them, or a texel to a pixel along a row.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/pixel_batch.h"
#include "platform/rasterizer.h"

namespace platform::raster {

// A picture as kept trimmed (see bitmap.h): whoever reads beyond the texels kept of a row gets the one at its end.
class CpuTexture final : public Texture {
 public:
  explicit CpuTexture(TrimmedBitmap bitmap) : Texture(bitmap.width, bitmap.height), bitmap_(std::move(bitmap)) {
    opaque = std::all_of(bitmap_.texels.get(), bitmap_.texels.get() + bitmap_.size,
                         [](std::uint32_t texel) { return texel >> kAlphaShift == 0xff; });
    for (int y = 0; y < height; ++y) solid_.push_back(solidIn(bitmap_, y));
  }

  // The longest run of opaque texels in each row, first and last; none if `first` > `last`.
  struct Run {
    int first = 0;
    int last = -1;
  };
  Run solidRow(int y) const { return solid_[std::clamp(y, 0, height - 1)]; }

  // A plain colour is a picture of one texel, which is all that any place reads.
  std::optional<Pixels> plain() const {
    if (width != 1 || height != 1) return std::nullopt;
    return Pixels::of(Words{} + bitmap_.texels[bitmap_.rows[0].origin]);
  }

  // Where a place in texel row `y`, read with the row below, may find anything but clear: before the first texel or
  // from the last one on, it reads only the clear runs at the ends of both rows.
  std::pair<std::int64_t, std::int64_t> unclearIn(int y) const {
    constexpr std::int64_t kFar = 1 << 30;
    const Row& upper = bitmap_.rows[std::clamp(y, 0, height - 1)];
    const Row& lower = bitmap_.rows[std::clamp(y + 1, 0, height - 1)];
    const auto clear = [&](const Row& row, int x) { return bitmap_.texels[row.origin + x] == 0; };
    return {clear(upper, upper.first) && clear(lower, lower.first) ? std::min(upper.first, lower.first) : -kFar,
            clear(upper, upper.last) && clear(lower, lower.last) ? std::max(upper.last, lower.last) : kFar};
  }

  // The colours between the texels at four places: (u, v), and on in steps of (du, dv).
  Pixels sample(std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv) const {
    const auto [a, b] = neighbours(u, v, du, dv);
    const auto [c, d] = neighbours(u, v + (1 << kFractionBits), du, dv);
    const Words across = fractions(u, du);
    return mixed(mixed(a, b, across), mixed(c, d, across), fractions(v, dv));
  }

  // The same a texel to a pixel along a row, as for a picture drawn upright at its own size: the four places are
  // neighbours, and so are the texels they read, which come in two loads a row. A weight of 0 leaves a colour as it is,
  // so a place on a texel's centre reads it alone. Comes out as `sample` does, to the bit.
  Pixels sampleAlongRow(std::int64_t u, std::int64_t v) const {
    const int x = static_cast<int>(u >> kFractionBits);
    const int y = static_cast<int>(v >> kFractionBits);
    const Row& upper = bitmap_.rows[std::clamp(y, 0, height - 1)];
    const Row& lower = bitmap_.rows[std::clamp(y + 1, 0, height - 1)];
    // Beyond the texels kept, `sample` reads the ends of the row again.
    if (x < std::max(upper.first, lower.first) - 1 || x + kBatch - 1 > std::min(upper.last, lower.last)) {
      return sample(u, v, kTexel, 0);
    }
    const Words across = Words{} + (static_cast<std::uint32_t>(u) >> (kFractionBits - 8) & 0xff);
    const Words down = Words{} + (static_cast<std::uint32_t>(v) >> (kFractionBits - 8) & 0xff);
    const auto along = [&](const Row& row) {
      const Pixels left = Pixels::of(loadTexels(row.origin + x));
      return across[0] == 0 ? left : mixed(left, Pixels::of(loadTexels(row.origin + x + 1)), across);
    };
    const Pixels top = along(upper);
    return down[0] == 0 ? top : mixed(top, along(lower), down);
  }

 private:
  using Row = TrimmedBitmap::Row;
  static constexpr int kAlphaShift = 8 * Bitmap::kAlpha;

  Words loadTexels(int at) const {
    Words texels;
    std::memcpy(&texels, &bitmap_.texels[at], sizeof texels);
    return texels;
  }

  static Words fractions(std::int64_t start, std::int64_t step) {
    const Words places = static_cast<std::uint32_t>(start) + Words{0, 1, 2, 3} * static_cast<std::uint32_t>(step);
    return places >> (kFractionBits - 8) & 0xff;
  }

  // The texels at four places, and those to their right.
  std::pair<Pixels, Pixels> neighbours(std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv) const {
    using Pairs = std::uint64_t __attribute__((vector_size(16)));
    const auto rowAt = [&](int i) {
      return bitmap_.rows[std::clamp<std::int64_t>((v + i * dv) >> kFractionBits, 0, height - 1)];
    };
    const Row level = rowAt(0);
    const auto pairAt = [&](int i) {
      const Row row = dv == 0 ? level : rowAt(i);
      const int x = std::min(std::max(static_cast<int>((u + i * du) >> kFractionBits), row.first - 1), row.last);
      std::uint64_t pair = 0;
      std::memcpy(&pair, &bitmap_.texels[row.origin + x], sizeof pair);
      return pair;
    };
    const auto low = std::bit_cast<Words>(Pairs{pairAt(0), pairAt(1)});
    const auto high = std::bit_cast<Words>(Pairs{pairAt(2), pairAt(3)});
    return {Pixels::of(Words{low[0], low[2], high[0], high[2]}), Pixels::of(Words{low[1], low[3], high[1], high[3]})};
  }

  // Beyond the texels kept, a row is as at its ends: a run that reaches an end reaches the edge.
  static Run solidIn(const TrimmedBitmap& bitmap, int y) {
    const Row& row = bitmap.rows[y];
    const std::uint32_t* texels = bitmap.texels.get() + row.origin;
    const auto opaqueAt = [&](int x) { return texels[x] >> kAlphaShift == 0xff; };
    Run longest;
    for (int x = row.first; x <= row.last;) {
      if (!opaqueAt(x)) {
        ++x;
        continue;
      }
      const int first = x;
      while (x <= row.last && opaqueAt(x)) ++x;
      const Run run{first == row.first ? 0 : first, x - 1 == row.last ? bitmap.width - 1 : x - 1};
      if (run.last - run.first > longest.last - longest.first) longest = run;
    }
    return longest;
  }

  TrimmedBitmap bitmap_;
  std::vector<Run> solid_;
};

}  // namespace platform::raster
