#include "platform/cpu_rasterizer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/cpu_texture.h"
#include "platform/patch_layout.h"
#include "platform/pixel_batch.h"
#include "platform/sdl.h"
#include "platform/side_by_side.h"
#include "platform/stroke_cover.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;
using namespace raster;

// Lets a patch through where a bitmap is opaque, or where it is not.
struct Stencil {
  const Bitmap& coverage;
  Place place;
  bool inside;

  Pixels weightsAt(int x, int y, int count) const {
    const Words alpha = Pixels::of(loadBatch(coverage, x - place.left, y - place.top, count)).alpha();
    const Words covered = alpha + (alpha >> 7);
    return evenly(inside ? covered : kWhole - covered);
  }
};

// Notes in the cover where stroke `index` paints opaque, unless a later stroke does: everywhere for an opaque picture,
// and for an upright one the pixels whose four texels all lie in the longest opaque run of both rows they read. The
// strokes are marked from the last to the first, and this says whether later ones hide all that this one paints.
bool markCover(Cover& cover, const Patch& patch, const Rect& clip, int frameWidth, std::size_t index, bool plainly) {
  const Layout layout(patch, clip, frameWidth);
  if (layout.empty()) return true;
  const CpuTexture& source = layout.source();
  const bool covers = plainly && patch.color.a >= 1 && (source.opaque || (layout.dv == 0 && layout.du > 0));
  bool hidden = true;
  const CeilDivider texelsToPixels(layout.du);
  layout.forEachRow([&](int y, int x, int endX, std::int64_t u, std::int64_t v) {
    // Where later strokes paint all of the row, there is nothing left in it to note.
    const bool rowHidden = cover.covered(x, endX, y);
    hidden = hidden && rowHidden;
    if (!covers || rowHidden) return;
    int from = x;
    int to = endX;
    if (!source.opaque) {
      const int texelRow = static_cast<int>(v >> kFractionBits);
      const CpuTexture::Run upper = source.solidRow(texelRow);
      const CpuTexture::Run lower = source.solidRow(texelRow + 1);
      const std::int64_t first = std::max(upper.first, lower.first);
      const std::int64_t last = std::min(upper.last, lower.last);  // the right neighbour too must lie within
      if (first >= last) return;
      from = static_cast<int>(std::clamp<std::int64_t>(x + texelsToPixels((first << kFractionBits) - u), x, endX));
      to = static_cast<int>(std::clamp<std::int64_t>(x + texelsToPixels((last << kFractionBits) - u), x, endX));
    }
    cover.fill(from, to, y, index);
  });
  return hidden;
}

[[gnu::flatten]] void paint(Bitmap& target, const Patch& patch, const Rect& clip, const Stencil* stencil = nullptr,
                            Place place = {}, int frameWidth = -1, Cover* cover = nullptr, std::size_t index = 0) {
  const Layout layout(patch, clip, frameWidth < 0 ? target.width : frameWidth);
  if (layout.empty()) return;
  const CpuTexture& source = layout.source();
  const std::int64_t du = layout.du;
  const std::int64_t dv = layout.dv;
  const bool alongRows = layout.alongRows;
  const Pixels tint = weightsOf(patch.color);
  // A weight of 1 leaves a colour as it is.
  const Pixels untinted = evenly(Words{} + kWhole);
  const bool tinted = std::memcmp(&tint, &untinted, sizeof tint) != 0;
  std::optional<Pixels> plain = source.plain();
  if (plain && tinted) plain = scaled(*plain, tint);

  const CeilDivider texelsToPixels(du);
  layout.forEachRow([&](int y, int x, int endX, std::int64_t u, std::int64_t v) {
    // An upright picture's row is read in one row of texels: the clear runs at its ends are left as they are.
    if (dv == 0 && du > 0 && !plain) {
      const auto [from, to] = source.unclearIn(static_cast<int>(v >> kFractionBits));
      const auto pixelOf = [&](std::int64_t texel) {
        return static_cast<int>(std::clamp<std::int64_t>(x + texelsToPixels((texel << kFractionBits) - u), x, endX));
      };
      const int first = pixelOf(from);
      endX = pixelOf(to);
      u += (first - x) * du;
      x = first;
    }
    // A row that later strokes paint over whole is left as it is.
    if (cover && cover->hidesRow(x, endX, y, index)) return;
    std::uint8_t* pixels = pixelAt(target, x - place.left, y - place.top);
    const Cover::Mark* marks = cover ? cover->at(x, y) : nullptr;
    const auto run = [&](auto colourAt) {
      for (int i = 0; x < endX; x += kBatch, u += kBatch * du, v += kBatch * dv, i += kBatch) {
        if (cover && Cover::hides(marks + i, endX - x, index)) continue;
        Pixels colour = colourAt(u, v);
        if (stencil) colour = scaled(colour, stencil->weightsAt(x, y, endX - x));
        // Colours are premultiplied: nothing at all leaves the frame as it was, and an opaque colour leaves nothing
        // of it, since what lies below is weighed by 1/256 and comes to less than one.
        const Words packed = colour.packed();
        const Words alpha = colour.alpha();
        if (!(packed[0] | packed[1] | packed[2] | packed[3])) continue;
        std::uint8_t* batch = pixels + i * Bitmap::kChannels;
        if ((alpha[0] & alpha[1] & alpha[2] & alpha[3]) == 0xff) {
          copyPixels(batch, &packed, endX - x);
          continue;
        }
        Words under{};
        copyPixels(&under, batch, endX - x);
        const Words result = packed + scaled(Pixels::of(under), evenly(kWhole - alpha)).packed();
        copyPixels(batch, &result, endX - x);
      }
    };
    const auto tinting = [&](Pixels colour) { return tinted ? scaled(colour, tint) : colour; };
    if (plain) {
      run([&](std::int64_t, std::int64_t) { return *plain; });
    } else if (alongRows) {
      const CpuTexture::AlongRow texels(source, u, v);
      run([&](std::int64_t u, std::int64_t) { return tinting(texels.at(u)); });
    } else if (dv == 0) {
      const CpuTexture::UprightRow texels(source, v, du);
      run([&](std::int64_t u, std::int64_t) { return tinting(texels.at(u)); });
    } else {
      run([&](std::int64_t u, std::int64_t v) { return tinting(source.sample(u, v, du, dv)); });
    }
  });
}

std::uint32_t colourOf(engine::Color color) {
  return scaled(Pixels::of(~Words{}), weightsOf(color)).packed()[0];
}

void resize(Bitmap& bitmap, int width, int height) {
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.pitch()) * height);
}

}  // namespace

std::unique_ptr<Texture> CpuRasterizer::upload(Bitmap bitmap) {
  return std::make_unique<CpuTexture>(trim(bitmap));
}

std::unique_ptr<Texture> CpuRasterizer::upload(TrimmedBitmap bitmap) {
  return std::make_unique<CpuTexture>(std::move(bitmap));
}

std::unique_ptr<Texture> CpuRasterizer::halve(const Texture& texture) {
  Bitmap half;
  resize(half, (texture.width + 1) / 2, (texture.height + 1) / 2);
  const Rect whole{{}, {static_cast<float>(half.width), static_cast<float>(half.height)}};
  paint(half, {cornersOf(whole), &texture}, whole);
  return upload(std::move(half));
}

void CpuRasterizer::begin(int width, int height, engine::Color background) {
  resize(frame_, width, height);
  SDL_memset4(frame_.pixels.data(), colourOf(background), frame_.pixels.size() / Bitmap::kChannels);
  unshown_ = {Rect{{}, {static_cast<float>(width), static_cast<float>(height)}}};
}

void CpuRasterizer::clear(const Rect& area, engine::Color background) {
  const int left = pixelFrom(area.min.x);
  const int width = pixelFrom(area.max.x) - left;
  for (int y = pixelFrom(area.min.y); y < pixelFrom(area.max.y); ++y) {
    SDL_memset4(pixelAt(frame_, left, y), colourOf(background), width);
  }
  unshown_.push_back(area);
}

void CpuRasterizer::drawUnderlay(engine::Color background, std::span<const Step> steps) {
  // Drawn as the frame is, in its place for the while.
  std::swap(frame_, underlay_);
  resize(frame_, underlay_.width, underlay_.height);
  SDL_memset4(frame_.pixels.data(), colourOf(background), frame_.pixels.size() / Bitmap::kChannels);
  drawInOrder({{}, {static_cast<float>(frame_.width), static_cast<float>(frame_.height)}}, steps);
  std::swap(frame_, underlay_);
}

void CpuRasterizer::restore(const Rect& area) {
  const int left = pixelFrom(area.min.x);
  const auto bytes = static_cast<std::size_t>(pixelFrom(area.max.x) - left) * Bitmap::kChannels;
  for (int y = pixelFrom(area.min.y); y < pixelFrom(area.max.y); ++y) {
    std::memcpy(pixelAt(frame_, left, y), pixelAt(underlay_, left, y), bytes);
  }
  unshown_.push_back(area);
}

void CpuRasterizer::draw(const Patch& patch, const Rect& clip) {
  paint(frame_, patch, clip);
}

// A whole frame, drawn after a scene change or when the window was uncovered, is shared out in bands of rows, one for
// each thread that draws; what moves in a frame, even a large pulse, is drawn on this thread, as each band pays again
// for working out every stroke's place. Every pixel comes out the same either way: it is worked out on its own, in
// whole numbers, from where it lies.
void CpuRasterizer::drawInOrder(const Rect& area, std::span<const Step> steps) {
  constexpr int kLeastSharedPixels = 640 * 360;
  constexpr int kBands = 4;
  const int top = pixelFrom(area.min.y);
  const int rows = pixelFrom(area.max.y) - top;
  const int bands = (pixelFrom(area.max.x) - pixelFrom(area.min.x)) * rows >= kLeastSharedPixels ? kBands : 1;
  if (std::ssize(scratch_) < bands) scratch_.resize(bands);
  const auto drawBand = [&](std::size_t band) {
    Rect part = area;
    if (bands > 1) {
      part.min.y = static_cast<float>(top + rows * static_cast<int>(band) / bands);
      part.max.y = static_cast<float>(top + rows * (static_cast<int>(band) + 1) / bands);
    }
    for (std::size_t first = 0; first < steps.size(); first += Cover::kMostStrokes) {
      drawRunInOrder(scratch_[band], part, steps.subspan(first, std::min(Cover::kMostStrokes, steps.size() - first)));
    }
  };
  if (bands == 1) return drawBand(0);
  sideBySide(bands, drawBand);
  // What a whole frame needed is not kept for the small areas of the frames after it: a scene's later pictures take
  // its room.
  for (Scratch& scratch : scratch_) scratch.lastOpaque = {};
}

// A stroke is left out where a later one of its run hides it, and those of a run before are drawn whole under it.
void CpuRasterizer::drawRunInOrder(Scratch& scratch, const Rect& area, std::span<const Step> steps) {
  const Place place{pixelFrom(area.min.x), pixelFrom(area.min.y)};
  const int width = pixelFrom(area.max.x) - place.left;
  const int height = pixelFrom(area.max.y) - place.top;
  if (width <= 0 || height <= 0) return;
  scratch.lastOpaque.assign(static_cast<std::size_t>(width) * height, Cover::kNone);
  Cover cover{place, width, scratch.lastOpaque.data()};
  std::vector<bool>& hidden = scratch.hidden;
  hidden.assign(steps.size(), false);
  for (std::size_t i = steps.size(); i-- > 0;) {
    const Step& step = steps[i];
    hidden[i] =
        markCover(cover, *step.patch, step.clip.cutTo(area), frame_.width, i, step.masking == engine::Masking::none);
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    if (hidden[i]) continue;
    if (step.masking == engine::Masking::none) {
      paint(frame_, *step.patch, step.clip.cutTo(area), nullptr, {}, -1, &cover, i);
    } else {
      drawMasked(scratch, *step.patch, step.clip.cutTo(area), step.masking, step.masks);
    }
  }
}

void CpuRasterizer::drawMasked(const Patch& patch, const Rect& clip, engine::Masking masking,
                               std::span<const Patch> masks) {
  if (scratch_.empty()) scratch_.resize(1);
  drawMasked(scratch_[0], patch, clip, masking, masks);
}

void CpuRasterizer::drawMasked(Scratch& scratch, const Patch& patch, const Rect& clip, engine::Masking masking,
                               std::span<const Patch> masks) {
  Bitmap& coverage = scratch.coverage;
  const Rect box = Rect::enclosing(patch.corners).cutTo(clip);
  if (!(box.min.x < box.max.x && box.min.y < box.max.y)) return;
  // What the masks cover is kept only for the patch's box, which is as a rule a small part of the frame.
  const Place place{pixelFrom(box.min.x), pixelFrom(box.min.y)};
  resize(coverage, pixelFrom(box.max.x) - place.left, pixelFrom(box.max.y) - place.top);
  std::ranges::fill(coverage.pixels, 0);
  for (const Patch& mask : masks) paint(coverage, mask, box, nullptr, place, frame_.width);

  const Stencil stencil{coverage, place, masking == engine::Masking::inside};
  paint(frame_, patch, box, &stencil);
}

engine::ScreenShot CpuRasterizer::read() {
  engine::ScreenShot shot{frame_.width, frame_.height};
  shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
  SDL_ConvertPixels(shot.width, shot.height, SDL_PIXELFORMAT_BGRA32, frame_.pixels.data(), frame_.pitch(),
                    SDL_PIXELFORMAT_RGB24, shot.rgb.data(), shot.width * 3);
  return shot;
}

void CpuRasterizer::present() {
  auto areas = std::exchange(unshown_, {});
  if (!window_) return;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) throwSdlError("cannot draw in the window");
  const Rect whole{
      {},
      {static_cast<float>(std::min(frame_.width, screen->w)), static_cast<float>(std::min(frame_.height, screen->h))}};
  // A window that was resized, or whose pixels were lost, has new ones that show nothing yet.
  const Screen now{screen, screen->pixels, screen->w, screen->h};
  if (std::exchange(screen_, now) != now) areas = {whole};
  std::vector<SDL_Rect> rects;
  for (const Rect& area : areas) {
    const Rect cut = area.cutTo(whole);
    const int left = pixelFrom(cut.min.x);
    const int top = pixelFrom(cut.min.y);
    const SDL_Rect rect{left, top, pixelFrom(cut.max.x) - left, pixelFrom(cut.max.y) - top};
    if (rect.w <= 0 || rect.h <= 0) continue;
    SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_RGB888, pixelAt(frame_, left, top), frame_.pitch(),
                      screen->format->format,
                      static_cast<std::uint8_t*>(screen->pixels) + static_cast<std::ptrdiff_t>(top) * screen->pitch +
                          static_cast<std::ptrdiff_t>(left) * screen->format->BytesPerPixel,
                      screen->pitch);
    rects.push_back(rect);
  }
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace platform
