// A picture in memory, and the file the build stores it in.
//
// Most rows of a picture begin and end with a run of one colour, transparent as a rule. In memory, the software
// rasterizer keeps only the rest of each row and one texel at either end (`TrimmedBitmap`), which saves a third of a
// level's memory. The file holds the pictures in that very form, so that they are decoded where they are kept: first
// where each row begins and ends, and then the texels, each row stored as its difference from the row above, which
// turns gradients and flat colour into runs of zeros, compressed with zstd. A backdrop decodes in a few milliseconds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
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

// A bitmap without the runs of one colour that begin and end its rows. Whoever reads beyond the texels kept of a row
// gets the one at its end.
struct TrimmedBitmap {
  struct Row {
    int first;   // the texels before this one are all like it,
    int last;    // and so are those after this one
    int origin;  // where texel 0 would lie in `texels`
  };

  int width = 0;
  int height = 0;
  std::vector<Row> rows;
  // Each row from `first - 1` to `last + 1`, the two ends being copies of `first` and `last`, as a pixel of a Bitmap
  // reads as one word.
  std::unique_ptr<std::uint32_t[]> texels;
  std::size_t size = 0;  // of `texels`

  std::uint32_t at(int x, int y) const {
    const Row& row = rows[y];
    return texels[row.origin + std::clamp(x, row.first - 1, row.last + 1)];
  }
};

TrimmedBitmap trim(const Bitmap& bitmap);
Bitmap expand(const TrimmedBitmap& bitmap);

std::vector<std::byte> encodeBitmap(const Bitmap& bitmap);

// Empty if `file` is not a whole, sound picture file. The texels are allocated once, and decoded in place.
std::optional<TrimmedBitmap> decodeTrimmed(std::span<const std::byte> file);
std::optional<Bitmap> decodeBitmap(std::span<const std::byte> file);

}  // namespace platform
