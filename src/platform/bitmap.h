// A picture in memory, and the file the build stores it in.
//
// The file is made to be read fast: each row is stored as its difference from the row above, which turns gradients and
// flat colour into runs of zeros, and the result is compressed with zstd. A backdrop decodes in a few milliseconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view kBitmapExtension = ".pic";

struct Bitmap {
  static constexpr int kChannels = 4;
  static constexpr int kAlpha = 3;

  int width = 0;
  int height = 0;
  // Blue, green, red and alpha, top row first. The colours are multiplied by alpha, so scaling leaves no dark fringe.
  std::vector<std::uint8_t> pixels;

  int pitch() const { return width * kChannels; }
};

std::vector<std::byte> encodeBitmap(Bitmap bitmap);

// Empty if `file` is not a whole, sound picture file.
std::optional<Bitmap> decodeBitmap(std::span<const std::byte> file);

}  // namespace platform
