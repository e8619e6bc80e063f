// The software rasterizer's arithmetic: pixels worked on four at a time, in the compiler's portable vectors, with
// premultiplied colours weighed in 256ths.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/draw_list.h"
#include "platform/bitmap.h"

namespace platform::raster {

static_assert(std::endian::native == std::endian::little, "a pixel is read as one word, with alpha on top");

constexpr int kBatch = 4;
using Words = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint16_t __attribute__((vector_size(16)));

constexpr std::uint16_t kWhole = 256;  // a weight of 1

// Texel coordinates have this many bits after the point.
constexpr int kFractionBits = 16;
constexpr float kTexel = 1 << kFractionBits;

// Four pixels, with room in every channel to be multiplied by a weight.
struct Pixels {
  Halves blueRed;
  Halves greenAlpha;

  static Pixels of(Words packed) { return {std::bit_cast<Halves>(packed) & 0xff, std::bit_cast<Halves>(packed) >> 8}; }
  Words packed() const { return std::bit_cast<Words>(blueRed | greenAlpha << 8); }
  Words alpha() const { return std::bit_cast<Words>(greenAlpha) >> 16; }
};

// The same weight for all channels of each pixel.
inline Pixels evenly(Words weights) {
  const auto both = std::bit_cast<Halves>(weights | weights << 16);
  return {both, both};
}

inline Pixels scaled(Pixels pixels, Pixels weights) {
  return {pixels.blueRed * weights.blueRed >> 8, pixels.greenAlpha * weights.greenAlpha >> 8};
}

inline Pixels mixed(Pixels from, Pixels to, Words weights) {
  const Halves share = evenly(weights).blueRed;
  return {(from.blueRed * (kWhole - share) + to.blueRed * share) >> 8,
          (from.greenAlpha * (kWhole - share) + to.greenAlpha * share) >> 8};
}

inline Pixels weightsOf(engine::Color color) {
  const auto weigh = [](float share) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(share, 0.F, 1.F) * kWhole));
  };
  const auto pair = [&](float low, float high) {
    return std::bit_cast<Halves>(Words{} + (weigh(low) | weigh(high) << 16));
  };
  return {pair(color.b * color.a, color.r * color.a), pair(color.g * color.a, color.a)};
}

inline auto* pixelAt(auto& bitmap, int x, int y) {
  return bitmap.pixels.data() + static_cast<std::ptrdiff_t>(y) * bitmap.pitch() + x * Bitmap::kChannels;
}

// Only the end of a row has fewer than a batch left.
inline void copyPixels(void* to, const void* from, int count) {
  if (count >= kBatch) {
    std::memcpy(to, from, sizeof(Words));
  } else {
    std::memcpy(to, from, count * sizeof(std::uint32_t));
  }
}

inline Words loadBatch(const Bitmap& bitmap, int x, int y, int count) {
  Words batch{};
  copyPixels(&batch, pixelAt(bitmap, x, y), count);
  return batch;
}

// Where a bitmap that covers only part of the frame lies in it.
struct Place {
  int left = 0;
  int top = 0;
};

}  // namespace platform::raster
