#include "platform/cpu_rasterizer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

#include "platform/sdl.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

static_assert(std::endian::native == std::endian::little, "a pixel is read as one word, with alpha on top");

// Pixels are worked on four at a time, in the compiler's portable vectors.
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
Pixels evenly(Words weights) {
  const auto both = std::bit_cast<Halves>(weights | weights << 16);
  return {both, both};
}

Pixels scaled(Pixels pixels, Pixels weights) {
  return {pixels.blueRed * weights.blueRed >> 8, pixels.greenAlpha * weights.greenAlpha >> 8};
}

Pixels mixed(Pixels from, Pixels to, Words weights) {
  const Halves share = evenly(weights).blueRed;
  return {(from.blueRed * (kWhole - share) + to.blueRed * share) >> 8,
          (from.greenAlpha * (kWhole - share) + to.greenAlpha * share) >> 8};
}

Pixels weightsOf(engine::Color color) {
  const auto weigh = [](float share) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(share, 0.F, 1.F) * kWhole));
  };
  const auto pair = [&](float low, float high) {
    return std::bit_cast<Halves>(Words{} + (weigh(low) | weigh(high) << 16));
  };
  return {pair(color.b * color.a, color.r * color.a), pair(color.g * color.a, color.a)};
}

auto* pixelAt(auto& bitmap, int x, int y) {
  return bitmap.pixels.data() + static_cast<std::ptrdiff_t>(y) * bitmap.pitch() + x * Bitmap::kChannels;
}

// Only the end of a row has fewer than a batch left.
void copyPixels(void* to, const void* from, int count) {
  if (count >= kBatch) {
    std::memcpy(to, from, sizeof(Words));
  } else {
    std::memcpy(to, from, count * sizeof(std::uint32_t));
  }
}

Words loadBatch(const Bitmap& bitmap, int x, int y, int count) {
  Words batch{};
  copyPixels(&batch, pixelAt(bitmap, x, y), count);
  return batch;
}

// Most rows of a picture begin and end with a run of one colour, transparent as a rule. Only two texels of such a run
// are kept, and whoever reads beyond them gets those. This saves a third of a level's memory.
class CpuTexture final : public Texture {
 public:
  explicit CpuTexture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
    int count = 0;
    for (int y = 0; y < height; ++y) {
      const auto same = [&](int x, int other) {
        return std::memcmp(pixelAt(bitmap, x, y), pixelAt(bitmap, other, y), Bitmap::kChannels) == 0;
      };
      int first = 0;
      int last = width - 1;
      while (first < last && same(first, first + 1)) ++first;
      while (first < last && same(last, last - 1)) --last;
      rows_.push_back({first, last, count + 1 - first});
      count += last - first + 3;
    }
    texels_ = std::make_unique_for_overwrite<std::uint32_t[]>(count);
    for (int y = 0; y < height; ++y) {
      const auto [first, last, origin] = rows_[y];
      std::memcpy(&texels_[origin + first], pixelAt(bitmap, first, y), (last - first + 1) * sizeof(std::uint32_t));
      texels_[origin + first - 1] = texels_[origin + first];
      texels_[origin + last + 1] = texels_[origin + last];
    }
    opaque = isOpaque(bitmap);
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
    const Row& upper = rows_[std::clamp(y, 0, height - 1)];
    const Row& lower = rows_[std::clamp(y + 1, 0, height - 1)];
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
  struct Row {
    int first;
    int last;
    int origin;  // where texel 0 would be
  };

  Words loadTexels(int at) const {
    Words texels;
    std::memcpy(&texels, &texels_[at], sizeof texels);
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
      return rows_[std::clamp<std::int64_t>((v + i * dv) >> kFractionBits, 0, height - 1)];
    };
    const Row level = rowAt(0);
    const auto pairAt = [&](int i) {
      const Row row = dv == 0 ? level : rowAt(i);
      const int x = std::min(std::max(static_cast<int>((u + i * du) >> kFractionBits), row.first - 1), row.last);
      std::uint64_t pair = 0;
      std::memcpy(&pair, &texels_[row.origin + x], sizeof pair);
      return pair;
    };
    const auto low = std::bit_cast<Words>(Pairs{pairAt(0), pairAt(1)});
    const auto high = std::bit_cast<Words>(Pairs{pairAt(2), pairAt(3)});
    return {Pixels::of(Words{low[0], low[2], high[0], high[2]}), Pixels::of(Words{low[1], low[3], high[1], high[3]})};
  }

  std::vector<Row> rows_;
  std::unique_ptr<std::uint32_t[]> texels_;
};

// Where a bitmap that covers only part of the frame lies in it.
struct Place {
  int left = 0;
  int top = 0;
};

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

// Where a horizontal line enters and leaves a quad; the wrong way round if it misses.
std::pair<float, float> crossing(const std::array<Vec2, 4>& corners, float y) {
  float left = std::numeric_limits<float>::max();
  float right = -left;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % corners.size()];
    if ((from.y < y) == (to.y < y)) continue;
    const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  return {left, right};
}

// `target` may hold only the part of a frame `frameWidth` wide that lies at `place`; what is drawn is worked out in the
// frame's pixels all the same, so it comes out as if drawn in the whole frame.
[[gnu::flatten]] void paint(Bitmap& target, const Patch& patch, const Rect& clip, const Stencil* stencil = nullptr,
                            Place place = {}, int frameWidth = -1) {
  const auto& corners = patch.corners;
  const engine::Affine placement{corners[1] - corners[0], corners[3] - corners[0], corners[0]};
  const Rect box = Rect::enclosing(corners).cutTo(clip);
  constexpr float kSmallestArea = 0.01F;
  if (!(std::abs(placement.determinant()) > kSmallestArea) || box.min.y >= box.max.y) return;

  const auto& source = static_cast<const CpuTexture&>(*patch.texture);
  const Vec2 size{static_cast<float>(source.width), static_cast<float>(source.height)};
  const auto inTexels = [&](Vec2 part) { return Vec2{part.x * size.x, part.y * size.y} * kTexel; };
  const Vec2 slope = engine::Affine{placement.xAxis, placement.yAxis, {}}.undo({1, 0});
  const Vec2 stride = inTexels({slope.x * patch.part.size().x, slope.y * patch.part.size().y});
  const std::int64_t dv = std::llround(stride.y);
  // Pictures are stored at the size the window shows them, give or take the rounding of that size to whole texels. An
  // upright one that is within a texel of it along its width is read a texel to a pixel, which is several times quicker
  // and leaves it less than a texel out at its far end.
  const float width = std::abs(corners[1].x - corners[0].x);
  const bool alongRows = dv == 0 && std::abs(stride.x - kTexel) * width < kTexel;
  const std::int64_t du = alongRows ? static_cast<std::int64_t>(kTexel) : std::llround(stride.x);
  const Pixels tint = weightsOf(patch.color);
  // A weight of 1 leaves a colour as it is.
  const Pixels untinted = evenly(Words{} + kWhole);
  const bool tinted = std::memcmp(&tint, &untinted, sizeof tint) != 0;

  for (int y = pixelFrom(box.min.y), endY = pixelFrom(box.max.y); y < endY; ++y) {
    // Just below the centre line, so that a top edge through the centres counts and a bottom edge does not.
    const float line = static_cast<float>(y) + 0.5F;
    const auto [enters, leaves] = crossing(corners, std::nextafter(line, line + 1));
    const float left = std::max(enters, box.min.x);
    const float right = std::min(leaves, box.max.x);
    if (!(left < right)) continue;
    // The texels are found from where the row enters the quad, or the frame, and not from where the clip lets it
    // begin: a pixel comes out the same however the patch is clipped, and a frame drawn in parts matches one drawn
    // whole.
    const int entry =
        pixelFrom(std::clamp(enters, 0.F, static_cast<float>(frameWidth < 0 ? target.width : frameWidth)));
    const Vec2 start = inTexels(patch.part.at(placement.undo({static_cast<float>(entry) + 0.5F, line})));
    int x = pixelFrom(left);
    std::int64_t u = std::llround(start.x - kTexel / 2) + (x - entry) * du;
    std::int64_t v = std::llround(start.y - kTexel / 2) + (x - entry) * dv;
    for (const int endX = pixelFrom(right); x < endX; x += kBatch, u += kBatch * du, v += kBatch * dv) {
      Pixels colour = alongRows ? source.sampleAlongRow(u, v) : source.sample(u, v, du, dv);
      if (tinted) colour = scaled(colour, tint);
      if (stencil) colour = scaled(colour, stencil->weightsAt(x, y, endX - x));
      // Colours are premultiplied: nothing at all leaves the frame as it was, and an opaque colour leaves nothing of
      // it, since what lies below is weighed by 1/256 and comes to less than one.
      const Words packed = colour.packed();
      const Words alpha = colour.alpha();
      if (!(packed[0] | packed[1] | packed[2] | packed[3])) continue;
      auto* pixels = pixelAt(target, x - place.left, y - place.top);
      if ((alpha[0] & alpha[1] & alpha[2] & alpha[3]) == 0xff) {
        copyPixels(pixels, &packed, endX - x);
        continue;
      }
      const Pixels below =
          scaled(Pixels::of(loadBatch(target, x - place.left, y - place.top, endX - x)), evenly(kWhole - alpha));
      const Words result = packed + below.packed();
      copyPixels(pixels, &result, endX - x);
    }
  }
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
  return std::make_unique<CpuTexture>(bitmap);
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

void CpuRasterizer::draw(const Patch& patch, const Rect& clip) {
  paint(frame_, patch, clip);
}

void CpuRasterizer::drawMasked(const Patch& patch, const Rect& clip, engine::Masking masking,
                               std::span<const Patch> masks) {
  const Rect box = Rect::enclosing(patch.corners).cutTo(clip);
  if (!(box.min.x < box.max.x && box.min.y < box.max.y)) return;
  // What the masks cover is kept only for the patch's box, which is as a rule a small part of the frame.
  const Place place{pixelFrom(box.min.x), pixelFrom(box.min.y)};
  resize(coverage_, pixelFrom(box.max.x) - place.left, pixelFrom(box.max.y) - place.top);
  std::ranges::fill(coverage_.pixels, 0);
  for (const Patch& mask : masks) paint(coverage_, mask, box, nullptr, place, frame_.width);

  const Stencil stencil{coverage_, place, masking == engine::Masking::inside};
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
