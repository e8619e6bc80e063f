// Which stroke of those drawn in order is the last to paint each pixel opaque, so that what lies below need not be
// drawn.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/pixel_batch.h"

namespace platform::raster {

// Which stroke is the last to paint each pixel of an area opaque, if any: what lies below it there need not be drawn,
// since it leaves nothing of it. A stroke is noted by its number and one, in 16 bits, which is half the memory of a
// word and half the reading and writing; a frame of more strokes than that can number is drawn in runs of as many.
struct Cover {
  using Mark = std::uint16_t;
  static constexpr Mark kNone = 0;
  static constexpr std::size_t kMostStrokes = std::numeric_limits<Mark>::max();

  Place place;
  int width = 0;
  Mark* last;  // a row after another, `width` each

  Mark* at(int x, int y) const { return last + static_cast<std::ptrdiff_t>(y - place.top) * width + (x - place.left); }

  // Notes the stroke where no later one was noted.
  void fill(int from, int to, int y, std::size_t stroke) const {
    const Marks mark = Marks{} + markOf(stroke);
    Mark* marks = at(from, y);
    for (int x = from; x < to; x += kRun, marks += kRun) {
      Marks now;
      copyMarks(&now, marks, to - x);
      const Marks none = now == kNone;
      now = (mark & none) | (now & ~none);
      copyMarks(marks, &now, to - x);
    }
  }

  // Whether all pixels from `from` up to `to` in the row are painted opaque by some stroke noted.
  bool covered(int from, int to, int y) const {
    const Mark* marks = at(from, y);
    for (int x = from; x < to; x += kRun, marks += kRun) {
      Marks now = Marks{} + 1;
      copyMarks(&now, marks, to - x);
      // Read as two words in the vector's own registers: through memory, the two reads would wait on the write.
      using Words = std::uint64_t __attribute__((vector_size(sizeof(Marks))));
      const auto none = reinterpret_cast<Words>(now == kNone);
      if (none[0] | none[1]) return false;
    }
    return true;
  }

  // Whether later strokes than `stroke` paint all pixels from `from` up to `to` in the row opaque.
  bool hidesRow(int from, int to, int y, std::size_t stroke) const {
    const Marks after = Marks{} + markOf(stroke);
    const Mark* marks = at(from, y);
    for (int x = from; x < to; x += kRun, marks += kRun) {
      Marks now = after + 1;
      copyMarks(&now, marks, to - x);
      using Words = std::uint64_t __attribute__((vector_size(sizeof(Marks))));
      const auto shows = reinterpret_cast<Words>(now <= after);
      if (shows[0] | shows[1]) return false;
    }
    return true;
  }

  // Whether a later stroke than `stroke` paints all of the `count` pixels noted from `marks` on opaque; only up to a
  // batch.
  static bool hides(const Mark* marks, int count, std::size_t stroke) {
    using Four = Mark __attribute__((vector_size(kBatch * sizeof(Mark))));
    Four four = Four{} + std::numeric_limits<Mark>::max();
    if (count >= kBatch) {
      std::memcpy(&four, marks, sizeof four);
    } else {
      std::memcpy(&four, marks, count * sizeof(Mark));
    }
    return std::bit_cast<std::uint64_t>(four > markOf(stroke)) == ~std::uint64_t{0};
  }

 private:
  // Marks are worked on eight at a time, in one vector.
  static constexpr int kRun = 8;
  using Marks = Mark __attribute__((vector_size(kRun * sizeof(Mark))));

  static Mark markOf(std::size_t stroke) { return static_cast<Mark>(stroke + 1); }

  // Only the end of a row has fewer than a run left.
  static void copyMarks(void* to, const void* from, int count) {
    if (count >= kRun) {
      std::memcpy(to, from, sizeof(Marks));
    } else {
      std::memcpy(to, from, count * sizeof(Mark));
    }
  }
};

}  // namespace platform::raster
