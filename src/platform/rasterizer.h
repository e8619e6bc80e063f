// What finally turns textured quads into pixels. There are two: one for a graphics card, and one that needs none.
#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <span>

#include "engine/device.h"
#include "engine/draw_list.h"
#include "platform/bitmap.h"

namespace platform {

// A bitmap in a rasterizer's keeping, which it must not outlive.
struct Texture {
  Texture(int width, int height) : width(width), height(height) {}
  virtual ~Texture() = default;

  const int width;
  const int height;
  // Whether every texel is opaque, so that the picture, drawn upright and not see-through, hides all that lies below.
  bool opaque = false;
  // The same at half the size, once something has been drawn small enough to need it.
  std::unique_ptr<Texture> half;
};

inline bool isOpaque(const Bitmap& bitmap) {
  for (std::size_t i = Bitmap::kAlpha; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
    if (bitmap.pixels[i] != 0xff) return false;
  }
  return true;
}

// A piece of a texture on a parallelogram, in pixels.
struct Patch {
  std::array<engine::Vec2, 4> corners;  // clockwise from the piece's top left
  const Texture* texture = nullptr;
  engine::Rect part{{0, 0}, {1, 1}};
  engine::Color color;
};

inline std::array<engine::Vec2, 4> cornersOf(const engine::Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// The first pixel whose centre lies at or beyond `edge`. Quads that share an edge leave no seam by this rule.
inline int pixelFrom(float edge) {
  return static_cast<int>(std::ceil(edge - 0.5F));
}

// A patch of a frame, masked or not, among others drawn in order.
struct Step {
  const Patch* patch;
  engine::Rect clip;
  engine::Masking masking = engine::Masking::none;
  std::span<const Patch> masks;
};

class Rasterizer {
 public:
  virtual ~Rasterizer() = default;

  virtual std::unique_ptr<Texture> upload(Bitmap bitmap) = 0;
  // A picture as its file holds it.
  virtual std::unique_ptr<Texture> upload(TrimmedBitmap bitmap) { return upload(expand(bitmap)); }
  virtual bool uploadsOnAnyThread() const { return false; }
  virtual std::unique_ptr<Texture> halve(const Texture& texture) = 0;

  // Starts a frame of that size, filled with one colour.
  virtual void begin(int width, int height, engine::Color background) = 0;
  // Whether the frame keeps its pixels from one present to the next, so that a frame can be drawn only where it
  // differs from the one before.
  virtual bool keepsFrame() const { return false; }
  // Fills a part of the kept frame with one colour, to draw it again; `area` is in whole pixels, within the frame.
  // Only for a rasterizer that keeps its frame.
  virtual void clear(const engine::Rect& /*area*/, engine::Color /*background*/) {}
  // Whether it can keep, beside the frame, the strokes that lie below everything that moves, drawn once over the
  // background: a part of the frame that is drawn again then starts from them, in place of the background, and only
  // what lies above is drawn over it. Only for a rasterizer that keeps its frame.
  virtual bool keepsUnderlay() const { return false; }
  // Draws the steps over the background into the underlay, all of the frame's size, in place of what it held.
  virtual void drawUnderlay(engine::Color /*background*/, std::span<const Step> /*steps*/) {}
  // Fills a part of the kept frame from the underlay, to draw what lies above it again; `area` as for `clear`.
  virtual void restore(const engine::Rect& /*area*/) {}
  // `clip` lies within the frame.
  virtual void draw(const Patch& patch, const engine::Rect& clip) = 0;
  virtual void drawMasked(const Patch& patch, const engine::Rect& clip, engine::Masking masking,
                          std::span<const Patch> masks) = 0;
  // Draws the steps one after another, cut to `area`, which is in whole pixels within the frame.
  virtual void drawInOrder(const engine::Rect& area, std::span<const Step> steps) {
    for (const Step& step : steps) {
      if (step.masking == engine::Masking::none) {
        draw(*step.patch, step.clip.cutTo(area));
      } else {
        drawMasked(*step.patch, step.clip.cutTo(area), step.masking, step.masks);
      }
    }
  }
  // The frame as drawn so far.
  virtual engine::ScreenShot read() = 0;
  // Shows the frame, if there is a window to show it in: all of it after `begin`, and only what was cleared and drawn
  // again after `clear`. Nothing, if nothing has been.
  virtual void present() = 0;
};

}  // namespace platform
