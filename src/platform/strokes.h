// What a frame paints, stroke by stroke and in order, kept so that the next frame can find where it differs and paint
// only there. Most of a frame is the one before: the kitchen, the counter, the coins. Where no stroke was added,
// removed, changed or moved past another, the pixels are the same, so they need not be painted again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rasterizer.h"

namespace platform {

struct Stroke {
  Patch patch;
  engine::Rect clip;
  engine::Masking masking = engine::Masking::none;
  int firstMask = 0;  // a range of Strokes::masks
  int maskCount = 0;
  engine::Rect area;  // the whole pixels it may change
  std::uint64_t hash = 0;
};

class Strokes {
 public:
  void clear();
  // `clip` lies within the frame.
  void add(const Patch& patch, const engine::Rect& clip);
  void addMasked(const Patch& patch, const engine::Rect& clip, engine::Masking masking, std::span<const Patch> masks);

  const std::vector<Stroke>& all() const { return strokes_; }
  std::span<const Patch> masksOf(const Stroke& stroke) const {
    return std::span(masks_).subspan(stroke.firstMask, stroke.maskCount);
  }
  // Whether stroke `i` here paints exactly what stroke `j` there does.
  bool paintsAlike(std::size_t i, const Strokes& there, std::size_t j) const;
  // Leaves out the strokes that lie wholly under one that covers its area, since they cannot show.
  void leaveOutHidden();

 private:
  std::vector<Stroke> strokes_;
  std::vector<Patch> masks_;
};

// Whether a stroke leaves nothing of what lies below, to the bit, in all the pixels of its area: an opaque plain colour
// or picture, upright.
bool coversItsArea(const Stroke& stroke);

// Whether two rectangles of whole pixels share a pixel.
inline bool share(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// How many strokes from the first on paint alike in both.
std::size_t alikeAtStart(const Strokes& before, const Strokes& after);

// The whole pixels where `after` may paint otherwise than `before` did, as a few rectangles that do not overlap.
// Empty if nothing changed.
std::vector<engine::Rect> changedAreas(const Strokes& before, const Strokes& after);

}  // namespace platform
