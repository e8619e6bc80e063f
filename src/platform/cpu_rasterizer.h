// Draws without a graphics card, and without a display if need be.
//
// SDL's own software renderer leaves turned pictures jagged and cannot mask, and an emulated OpenGL takes a fifth of a
// second and a hundred megabytes just to start. This one filters every texel as a graphics card would.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/rasterizer.h"

struct SDL_Window;

namespace platform {

class CpuRasterizer final : public Rasterizer {
 public:
  explicit CpuRasterizer(SDL_Window* window = nullptr) : window_(window) {}

  std::unique_ptr<Texture> upload(Bitmap bitmap) override;
  std::unique_ptr<Texture> upload(TrimmedBitmap bitmap) override;
  bool uploadsOnAnyThread() const override { return true; }
  std::unique_ptr<Texture> halve(const Texture& texture) override;
  void begin(int width, int height, engine::Color background) override;
  bool keepsFrame() const override { return true; }
  void clear(const engine::Rect& area, engine::Color background) override;
  bool keepsUnderlay() const override { return true; }
  void drawUnderlay(engine::Color background, std::span<const Step> steps) override;
  void restore(const engine::Rect& area) override;
  void draw(const Patch& patch, const engine::Rect& clip) override;
  void drawMasked(const Patch& patch, const engine::Rect& clip, engine::Masking masking,
                  std::span<const Patch> masks) override;
  // Leaves out, pixel by pixel, what a later patch paints over with an opaque colour.
  void drawInOrder(const engine::Rect& area, std::span<const Step> steps) override;
  engine::ScreenShot read() override;
  void present() override;

 private:
  // What drawing one area in order needs besides the frame. A large area is drawn in bands of rows on several cores
  // at once, each with its own.
  struct Scratch {
    Bitmap coverage;  // what the masks of one patch cover, within its box
    // For each pixel of the area drawn in order, the last patch to paint it opaque, by its number and one (0 for none);
    // and whether later patches hide all of a patch.
    std::vector<std::uint16_t> lastOpaque;
    std::vector<bool> hidden;
  };

  void drawRunInOrder(Scratch& scratch, const engine::Rect& area, std::span<const Step> steps);
  void drawMasked(Scratch& scratch, const Patch& patch, const engine::Rect& clip, engine::Masking masking,
                  std::span<const Patch> masks);

  SDL_Window* window_;
  Bitmap frame_;
  Bitmap underlay_;                    // of the frame's size once drawn
  std::vector<engine::Rect> unshown_;  // what has been drawn since the last present, in whole pixels
  // The window's pixels at the last present. A resize replaces them.
  using Screen = std::tuple<const void*, const void*, int, int>;
  Screen screen_;
  std::vector<Scratch> scratch_;  // one a band
};

}  // namespace platform
