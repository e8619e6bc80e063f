#include "platform/cpu_rasterizer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "platform/sdl.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

static_assert(std::endian::native == std::endian::little, "a pixel is read as one word, with alpha on top");

// A pixel's four channels, each in 16 bits of its own, so that one multiplication scales them all.
using Lanes = std::uint64_t;
constexpr Lanes kLowBytes = 0x00ff00ff00ff00ff;
constexpr int kWhole = 256;  // a weight of 1

// Texel coordinates have this many bits after the point.
constexpr int kFractionBits = 16;
constexpr float kTexel = 1 << kFractionBits;

struct CpuTexture final : Texture {
  explicit CpuTexture(Bitmap source) : Texture(source.width, source.height), bitmap(std::move(source)) {}
  Bitmap bitmap;
};

std::uint32_t load(const std::uint8_t* row, std::int64_t x) {
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, row + x * Bitmap::kChannels, sizeof pixel);
  return pixel;
}

void store(std::uint8_t* row, std::int64_t x, std::uint32_t pixel) {
  std::memcpy(row + x * Bitmap::kChannels, &pixel, sizeof pixel);
}

auto* rowOf(auto& bitmap, std::int64_t y) {
  return bitmap.pixels.data() + y * bitmap.pitch();
}

// The lanes hold blue, red, green and alpha, from the low end.
Lanes spread(std::uint32_t pixel) {
  return (pixel | Lanes{pixel} << 24) & kLowBytes;
}

std::uint32_t pack(Lanes lanes) {
  return static_cast<std::uint32_t>(lanes | lanes >> 24);
}

int alphaOf(Lanes lanes) {
  return static_cast<int>(lanes >> 48);
}

int weightOf(int alpha) {
  return alpha + (alpha >> 7);
}

Lanes scaled(Lanes lanes, int weight) {
  return (lanes * weight >> 8) & kLowBytes;
}

Lanes mixed(Lanes from, Lanes to, int weight) {
  return ((from * (kWhole - weight) + to * weight) >> 8) & kLowBytes;
}

class Tint {
 public:
  explicit Tint(engine::Color color)
      : weights_{weigh(color.b * color.a), weigh(color.r * color.a), weigh(color.g * color.a), weigh(color.a)},
        even_(std::ranges::count(weights_, weights_[0]) == 4) {}

  Lanes operator()(Lanes lanes) const {
    if (even_) return scaled(lanes, weights_[0]);
    Lanes tinted = 0;
    for (int lane = 0; lane < 4; ++lane) tinted |= (lanes & Lanes{0xff} << 16 * lane) * weights_[lane];
    return (tinted >> 8) & kLowBytes;
  }

 private:
  static int weigh(float share) { return static_cast<int>(std::lround(std::clamp(share, 0.F, 1.F) * kWhole)); }

  std::array<int, 4> weights_;
  bool even_;
};

// Reads a bitmap between its texels.
class Sampler {
 public:
  explicit Sampler(const Bitmap& bitmap)
      : pixels_(bitmap.pixels.data()), pitch_(bitmap.pitch()), lastX_(bitmap.width - 1), lastY_(bitmap.height - 1) {}

  Lanes operator()(std::int64_t u, std::int64_t v) const {
    u = std::clamp<std::int64_t>(u, 0, lastX_ << kFractionBits);
    v = std::clamp<std::int64_t>(v, 0, lastY_ << kFractionBits);
    const std::int64_t left = u >> kFractionBits;
    const std::int64_t right = std::min(left + 1, lastX_);
    const std::int64_t y = v >> kFractionBits;
    const std::uint8_t* above = pixels_ + y * pitch_;
    const std::uint8_t* below = y < lastY_ ? above + pitch_ : above;
    const std::uint32_t a = load(above, left);
    const std::uint32_t b = load(above, right);
    const std::uint32_t c = load(below, left);
    const std::uint32_t d = load(below, right);
    if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) return spread(a);
    const int across = fractionOf(u);
    return mixed(mixed(spread(a), spread(b), across), mixed(spread(c), spread(d), across), fractionOf(v));
  }

 private:
  static int fractionOf(std::int64_t coordinate) { return static_cast<int>(coordinate >> (kFractionBits - 8)) & 0xff; }

  const std::uint8_t* pixels_;
  std::int64_t pitch_;
  std::int64_t lastX_;
  std::int64_t lastY_;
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

// Lays a patch over `target`, each pixel as strongly as `weightAt(x, y)` says.
void paint(Bitmap& target, const Patch& patch, const Rect& clip, const auto& weightAt) {
  const auto& corners = patch.corners;
  const engine::Affine placement{corners[1] - corners[0], corners[3] - corners[0], corners[0]};
  const Rect box = Rect::enclosing(corners).cutTo(clip);
  constexpr float kSmallestArea = 0.01F;
  if (!(std::abs(placement.determinant()) > kSmallestArea) || box.min.y >= box.max.y) return;

  const Bitmap& source = static_cast<const CpuTexture&>(*patch.texture).bitmap;
  const Vec2 size{static_cast<float>(source.width), static_cast<float>(source.height)};
  const auto inTexels = [&](Vec2 part) { return Vec2{part.x * size.x, part.y * size.y} * kTexel; };
  const Vec2 slope = engine::Affine{placement.xAxis, placement.yAxis, {}}.undo({1, 0});
  const Vec2 stride = inTexels({slope.x * patch.part.size().x, slope.y * patch.part.size().y});
  const std::int64_t du = std::llround(stride.x);
  const std::int64_t dv = std::llround(stride.y);
  const Sampler sample(source);
  const Tint tint(patch.color);

  for (int y = pixelFrom(box.min.y), endY = pixelFrom(box.max.y); y < endY; ++y) {
    // Just below the centre line, so that a top edge through the centres counts and a bottom edge does not.
    const float line = static_cast<float>(y) + 0.5F;
    const auto [enters, leaves] = crossing(corners, std::nextafter(line, line + 1));
    const float left = std::max(enters, box.min.x);
    const float right = std::min(leaves, box.max.x);
    if (!(left < right)) continue;
    int x = pixelFrom(left);
    const Vec2 start = inTexels(patch.part.at(placement.undo({static_cast<float>(x) + 0.5F, line})));
    std::int64_t u = std::llround(start.x - kTexel / 2);
    std::int64_t v = std::llround(start.y - kTexel / 2);
    std::uint8_t* row = rowOf(target, y);
    for (const int endX = pixelFrom(right); x < endX; ++x, u += du, v += dv) {
      Lanes colour = sample(u, v);
      if (colour == 0) continue;
      colour = scaled(tint(colour), weightAt(x, y));
      if (alphaOf(colour) != 255) colour += scaled(spread(load(row, x)), kWhole - alphaOf(colour));
      store(row, x, pack(colour));
    }
  }
}

void paint(Bitmap& target, const Patch& patch, const Rect& clip) {
  paint(target, patch, clip, [](int, int) { return kWhole; });
}

void resize(Bitmap& bitmap, int width, int height) {
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.pitch()) * height);
}

}  // namespace

std::unique_ptr<Texture> CpuRasterizer::upload(Bitmap bitmap) {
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
  SDL_memset4(frame_.pixels.data(), pack(Tint(background)(kLowBytes)), frame_.pixels.size() / Bitmap::kChannels);
}

void CpuRasterizer::draw(const Patch& patch, const Rect& clip) {
  paint(frame_, patch, clip);
}

void CpuRasterizer::drawMasked(const Patch& patch, const Rect& clip, engine::Masking masking,
                               std::span<const Patch> masks) {
  const Rect box = Rect::enclosing(patch.corners).cutTo(clip);
  if (!(box.min.x < box.max.x && box.min.y < box.max.y)) return;
  resize(coverage_, frame_.width, frame_.height);
  const int left = pixelFrom(box.min.x);
  for (int y = pixelFrom(box.min.y); y < pixelFrom(box.max.y); ++y) {
    std::fill_n(rowOf(coverage_, y) + left * Bitmap::kChannels, (pixelFrom(box.max.x) - left) * Bitmap::kChannels, 0);
  }
  for (const Patch& mask : masks) paint(coverage_, mask, box);

  const int flip = masking == engine::Masking::outside ? 0xff : 0;
  paint(frame_, patch, box,
        [&](int x, int y) { return weightOf(rowOf(coverage_, y)[x * Bitmap::kChannels + Bitmap::kAlpha] ^ flip); });
}

engine::ScreenShot CpuRasterizer::read() {
  engine::ScreenShot shot{frame_.width, frame_.height};
  shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
  SDL_ConvertPixels(shot.width, shot.height, SDL_PIXELFORMAT_BGRA32, frame_.pixels.data(), frame_.pitch(),
                    SDL_PIXELFORMAT_RGB24, shot.rgb.data(), shot.width * 3);
  return shot;
}

void CpuRasterizer::present() {
  if (!window_) return;
  const SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) throwSdlError("cannot draw in the window");
  SDL_ConvertPixels(std::min(frame_.width, screen->w), std::min(frame_.height, screen->h), SDL_PIXELFORMAT_RGB888,
                    frame_.pixels.data(), frame_.pitch(), screen->format->format, screen->pixels, screen->pitch);
  SDL_UpdateWindowSurface(window_);
}

}  // namespace platform
