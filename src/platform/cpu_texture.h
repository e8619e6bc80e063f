// A picture in the software rasterizer's keeping, and how its texels are read: four pixels at a time, between texels
// as a graphics card filters them, or a texel to a pixel along a row.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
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
  using Row = TrimmedBitmap::Row;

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

  // Reads a row of pixels of a picture drawn upright, four at a time from `u` on, in steps of `du`: the two rows of
  // texels and the weight between them are found once for the row. Comes out as `sample` does, to the bit.
  class UprightRow {
   public:
    UprightRow(const CpuTexture& texture, std::int64_t v, std::int64_t du)
        : texels_(texture.bitmap_.texels.get()),
          upper_(texture.rowAt(v)),
          lower_(texture.rowAt(v + (1 << kFractionBits))),
          du_(du),
          down_(fractions(v, 0)) {}

    Pixels at(std::int64_t u) const {
      const auto [a, b] = gather(
          texels_, [&](int) -> const Row& { return upper_; }, u, du_);
      const auto [c, d] = gather(
          texels_, [&](int) -> const Row& { return lower_; }, u, du_);
      const Words across = fractions(u, du_);
      return mixed(mixed(a, b, across), mixed(c, d, across), down_);
    }

    const std::uint32_t* texels_;
    Row upper_;
    Row lower_;
    std::int64_t du_;
    Words down_;
  };

  // The same a texel to a pixel, as for a picture drawn upright at its own size: the four places are neighbours, and
  // so are the texels they read, which come in two loads a row, and the weights are the same all along the row. A
  // weight of 0 leaves a colour as it is, so a place on a texel's centre reads it alone.
  class AlongRow {
   public:
    AlongRow(const CpuTexture& texture, std::int64_t u, std::int64_t v)
        : row_(texture, v, static_cast<std::int64_t>(kTexel)),
          first_(std::max(row_.upper_.first, row_.lower_.first) - 1),
          last_(std::min(row_.upper_.last, row_.lower_.last) - (kBatch - 1)),
          across_(static_cast<std::uint32_t>(u) >> (kFractionBits - 8) & 0xff),
          down_(static_cast<std::uint32_t>(v) >> (kFractionBits - 8) & 0xff) {}

    Pixels at(std::int64_t u) const {
      const int x = static_cast<int>(u >> kFractionBits);
      // Beyond the texels kept, the ends of the rows are read again.
      if (x < first_ || x > last_) return row_.at(u);
      const auto along = [&](const Row& row) {
        const Pixels left = Pixels::of(load(row_.texels_ + row.origin + x));
        return across_ == 0 ? left
                            : mixed(left, Pixels::of(load(row_.texels_ + row.origin + x + 1)), Words{} + across_);
      };
      const Pixels top = along(row_.upper_);
      return down_ == 0 ? top : mixed(top, along(row_.lower_), Words{} + down_);
    }

   private:
    static Words load(const std::uint32_t* texels) {
      Words four;
      std::memcpy(&four, texels, sizeof four);
      return four;
    }

    UprightRow row_;
    int first_;
    int last_;
    std::uint32_t across_;
    std::uint32_t down_;
  };

 private:
  static constexpr int kAlphaShift = 8 * Bitmap::kAlpha;

  static Words fractions(std::int64_t start, std::int64_t step) {
    const Words places = static_cast<std::uint32_t>(start) + Words{0, 1, 2, 3} * static_cast<std::uint32_t>(step);
    return places >> (kFractionBits - 8) & 0xff;
  }

  const Row& rowAt(std::int64_t v) const {
    return bitmap_.rows[std::clamp<std::int64_t>(v >> kFractionBits, 0, height - 1)];
  }

  // The texels at four places, and those to their right: place `i` at (u + i du) in row `rowOf(i)`.
  template <class RowOf>
  static std::pair<Pixels, Pixels> gather(const std::uint32_t* texels, RowOf rowOf, std::int64_t u, std::int64_t du) {
    using Pairs = std::uint64_t __attribute__((vector_size(16)));
    const auto pairAt = [&](int i) {
      const Row& row = rowOf(i);
      const int x = std::min(std::max(static_cast<int>((u + i * du) >> kFractionBits), row.first - 1), row.last);
      std::uint64_t pair = 0;
      std::memcpy(&pair, &texels[row.origin + x], sizeof pair);
      return pair;
    };
    const auto low = std::bit_cast<Words>(Pairs{pairAt(0), pairAt(1)});
    const auto high = std::bit_cast<Words>(Pairs{pairAt(2), pairAt(3)});
    return {Pixels::of(Words{low[0], low[2], high[0], high[2]}), Pixels::of(Words{low[1], low[3], high[1], high[3]})};
  }

  std::pair<Pixels, Pixels> neighbours(std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv) const {
    const Row& level = rowAt(v);
    if (dv == 0)
      return gather(
          bitmap_.texels.get(), [&](int) -> const Row& { return level; }, u, du);
    return gather(
        bitmap_.texels.get(), [&](int i) -> const Row& { return rowAt(v + i * dv); }, u, du);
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
