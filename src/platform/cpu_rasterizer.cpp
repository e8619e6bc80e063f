#include "platform/cpu_rasterizer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>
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
    for (int y = 0; y < height; ++y) solid_.push_back(solidIn(bitmap, y));
  }

  // The longest run of opaque texels in each row, first and last; none if `first` > `last`.
  struct Run {
    int first = 0;
    int last = -1;
  };
  Run solidRow(int y) const { return solid_[std::clamp(y, 0, height - 1)]; }

  // A plain colour is a picture of one texel, which is all that any place reads.
  std::optional<Pixels> plain() const {
    if (width != 1 || height != 1) return std::nullopt;
    return Pixels::of(Words{} + texels_[rows_[0].origin]);
  }

  // Where a place in texel row `y`, read with the row below, may find anything but clear: before the first texel or
  // from the last one on, it reads only the clear runs at the ends of both rows.
  std::pair<std::int64_t, std::int64_t> unclearIn(int y) const {
    constexpr std::int64_t kFar = 1 << 30;
    const Row& upper = rows_[std::clamp(y, 0, height - 1)];
    const Row& lower = rows_[std::clamp(y + 1, 0, height - 1)];
    const auto clear = [&](const Row& row, int x) { return texels_[row.origin + x] == 0; };
    return {clear(upper, upper.first) && clear(lower, lower.first) ? std::min(upper.first, lower.first) : -kFar,
            clear(upper, upper.last) && clear(lower, lower.last) ? std::max(upper.last, lower.last) : kFar};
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

  static Run solidIn(const Bitmap& bitmap, int y) {
    Run longest;
    for (int x = 0; x < bitmap.width;) {
      if (pixelAt(bitmap, x, y)[Bitmap::kAlpha] != 0xff) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < bitmap.width && pixelAt(bitmap, x, y)[Bitmap::kAlpha] == 0xff) ++x;
      if (x - 1 - first > longest.last - longest.first) longest = {first, x - 1};
    }
    return longest;
  }

  std::vector<Row> rows_;
  std::unique_ptr<std::uint32_t[]> texels_;
  std::vector<Run> solid_;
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

// As std::llround, halves away from zero, without a call into the maths library for every row.
std::int64_t rounded(float value) {
  const auto whole = static_cast<std::int64_t>(value);
  const float rest = value - static_cast<float>(whole);
  return rest >= 0.5F ? whole + 1 : rest <= -0.5F ? whole - 1 : whole;
}

// Which stroke is the last to paint each pixel of an area opaque, if any: what lies below it there need not be drawn,
// since it leaves nothing of it.
struct Cover {
  static constexpr std::int32_t kNone = -1;

  Place place;
  int width = 0;
  std::int32_t* last;  // a row after another, `width` each

  std::int32_t* at(int x, int y) const {
    return last + static_cast<std::ptrdiff_t>(y - place.top) * width + (x - place.left);
  }

  using Indices = std::int32_t __attribute__((vector_size(16)));

  // Notes the stroke where no later one was noted.
  void fill(int from, int to, int y, std::int32_t stroke) const {
    const Indices four = Indices{} + stroke;
    std::int32_t* lasts = at(from, y);
    for (int x = from; x < to; x += kBatch, lasts += kBatch) {
      Indices now;
      copyPixels(&now, lasts, to - x);
      const Indices none = now == kNone;
      now = (four & none) | (now & ~none);
      copyPixels(lasts, &now, to - x);
    }
  }

  // Whether all pixels from `from` up to `to` in the row are painted opaque by some stroke noted.
  bool covered(int from, int to, int y) const {
    const std::int32_t* lasts = at(from, y);
    for (int x = from; x < to; x += kBatch, lasts += kBatch) {
      Indices now = Indices{} + 0;
      copyPixels(&now, lasts, to - x);
      const Indices none = now == kNone;
      if (none[0] | none[1] | none[2] | none[3]) return false;
    }
    return true;
  }

  // Whether a later stroke than `stroke` paints all of the `count` pixels from (x, y) opaque; only up to a batch.
  bool hides(int x, int y, int count, std::int32_t stroke) const {
    Indices lasts = Indices{} + std::numeric_limits<std::int32_t>::max();
    copyPixels(&lasts, at(x, y), count);
    const Indices later = lasts > stroke;
    return (later[0] & later[1] & later[2] & later[3]) != 0;
  }
};

// How a patch lies on the frame's rows, and where in its texture each row begins.
// `target` may hold only the part of a frame `frameWidth` wide that lies at `place`; what is drawn is worked out in the
// frame's pixels all the same, so it comes out as if drawn in the whole frame.
class Layout {
 public:
  Layout(const Patch& patch, const Rect& clip, int frameWidth)
      : patch_(patch),
        source_(static_cast<const CpuTexture&>(*patch.texture)),
        placement_{patch.corners[1] - patch.corners[0], patch.corners[3] - patch.corners[0], patch.corners[0]},
        box_(Rect::enclosing(patch.corners).cutTo(clip)),
        frameWidth_(frameWidth) {
    constexpr float kSmallestArea = 0.01F;
    empty_ = !(std::abs(placement_.determinant()) > kSmallestArea) || box_.min.y >= box_.max.y;
    const Vec2 slope = engine::Affine{placement_.xAxis, placement_.yAxis, {}}.undo({1, 0});
    const Vec2 stride = inTexels({slope.x * patch.part.size().x, slope.y * patch.part.size().y});
    dv = std::llround(stride.y);
    // Pictures are stored at the size the window shows them, give or take the rounding of that size to whole texels.
    // An upright one that is within a texel of it along its width is read a texel to a pixel, which is several times
    // quicker and leaves it less than a texel out at its far end.
    const float width = std::abs(patch.corners[1].x - patch.corners[0].x);
    alongRows = dv == 0 && std::abs(stride.x - kTexel) * width < kTexel;
    du = alongRows ? static_cast<std::int64_t>(kTexel) : std::llround(stride.x);
    const auto& c = patch.corners;
    upright_ = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
  }

  bool empty() const { return empty_; }
  const CpuTexture& source() const { return source_; }

  // Calls `row(y, x, endX, u, v)` for each row that the patch crosses: pixels x up to endX, the first at texel (u, v).
  template <class Row>
  void forEachRow(Row row) const {
    const auto& corners = patch_.corners;
    for (int y = pixelFrom(box_.min.y), endY = pixelFrom(box_.max.y); y < endY; ++y) {
      // Just below the centre line, so that a top edge through the centres counts and a bottom edge does not.
      const float line = static_cast<float>(y) + 0.5F;
      // An upright quad's sides cross every row in the loop, where they stand.
      const auto [enters, leaves] =
          upright_ ? std::pair{std::min(corners[0].x, corners[1].x), std::max(corners[0].x, corners[1].x)}
                   : crossing(corners, std::nextafter(line, line + 1));
      const float left = std::max(enters, box_.min.x);
      const float right = std::min(leaves, box_.max.x);
      if (!(left < right)) continue;
      // The texels are found from where the row enters the quad, or the frame, and not from where the clip lets it
      // begin: a pixel comes out the same however the patch is clipped, and a frame drawn in parts matches one drawn
      // whole.
      const int entry = pixelFrom(std::clamp(enters, 0.F, static_cast<float>(frameWidth_)));
      const Vec2 start = inTexels(patch_.part.at(placement_.undo({static_cast<float>(entry) + 0.5F, line})));
      const int x = pixelFrom(left);
      row(y, x, pixelFrom(right), rounded(start.x - kTexel / 2) + (x - entry) * du,
          rounded(start.y - kTexel / 2) + (x - entry) * dv);
    }
  }

  std::int64_t du = 0;
  std::int64_t dv = 0;
  bool alongRows = false;

 private:
  Vec2 inTexels(Vec2 part) const {
    return Vec2{part.x * static_cast<float>(source_.width), part.y * static_cast<float>(source_.height)} * kTexel;
  }

  const Patch& patch_;
  const CpuTexture& source_;
  engine::Affine placement_;
  Rect box_;
  int frameWidth_;
  bool empty_ = false;
  bool upright_ = false;
};

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
  return a / b + (a % b > 0 ? 1 : 0);
}

// Notes in the cover where stroke `index` paints opaque, unless a later stroke does: everywhere for an opaque picture,
// and for an upright one the pixels whose four texels all lie in the longest opaque run of both rows they read. The
// strokes are marked from the last to the first, and this says whether later ones hide all that this one paints.
bool markCover(Cover& cover, const Patch& patch, const Rect& clip, int frameWidth, std::int32_t index, bool plainly) {
  const Layout layout(patch, clip, frameWidth);
  if (layout.empty()) return true;
  const CpuTexture& source = layout.source();
  const bool covers = plainly && patch.color.a >= 1 && (source.opaque || (layout.dv == 0 && layout.du > 0));
  bool hidden = true;
  layout.forEachRow([&](int y, int x, int endX, std::int64_t u, std::int64_t v) {
    hidden = hidden && cover.covered(x, endX, y);
    if (!covers) return;
    int from = x;
    int to = endX;
    if (!source.opaque) {
      const int texelRow = static_cast<int>(v >> kFractionBits);
      const CpuTexture::Run upper = source.solidRow(texelRow);
      const CpuTexture::Run lower = source.solidRow(texelRow + 1);
      const std::int64_t first = std::max(upper.first, lower.first);
      const std::int64_t last = std::min(upper.last, lower.last);  // the right neighbour too must lie within
      if (first >= last) return;
      from = static_cast<int>(std::clamp<std::int64_t>(x + ceilDiv((first << kFractionBits) - u, layout.du), x, endX));
      to = static_cast<int>(std::clamp<std::int64_t>(x + ceilDiv((last << kFractionBits) - u, layout.du), x, endX));
    }
    cover.fill(from, to, y, index);
  });
  return hidden;
}

[[gnu::flatten]] void paint(Bitmap& target, const Patch& patch, const Rect& clip, const Stencil* stencil = nullptr,
                            Place place = {}, int frameWidth = -1, Cover* cover = nullptr, std::int32_t index = 0) {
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

  layout.forEachRow([&](int y, int x, int endX, std::int64_t u, std::int64_t v) {
    // An upright picture's row is read in one row of texels: the clear runs at its ends are left as they are.
    if (dv == 0 && du > 0 && !plain) {
      const auto [from, to] = source.unclearIn(static_cast<int>(v >> kFractionBits));
      const auto pixelOf = [&](std::int64_t texel) {
        return static_cast<int>(std::clamp<std::int64_t>(x + ceilDiv((texel << kFractionBits) - u, du), x, endX));
      };
      const int first = pixelOf(from);
      endX = pixelOf(to);
      u += (first - x) * du;
      x = first;
    }
    for (; x < endX; x += kBatch, u += kBatch * du, v += kBatch * dv) {
      if (cover && cover->hides(x, y, endX - x, index)) continue;
      Pixels colour;
      if (plain) {
        colour = *plain;
      } else {
        colour = alongRows ? source.sampleAlongRow(u, v) : source.sample(u, v, du, dv);
        if (tinted) colour = scaled(colour, tint);
      }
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

void CpuRasterizer::drawInOrder(const Rect& area, std::span<const Step> steps) {
  const Place place{pixelFrom(area.min.x), pixelFrom(area.min.y)};
  const int width = pixelFrom(area.max.x) - place.left;
  const int height = pixelFrom(area.max.y) - place.top;
  if (width <= 0 || height <= 0) return;
  lastOpaque_.assign(static_cast<std::size_t>(width) * height, Cover::kNone);
  Cover cover{place, width, lastOpaque_.data()};
  hidden_.assign(steps.size(), false);
  for (std::size_t i = steps.size(); i-- > 0;) {
    const Step& step = steps[i];
    hidden_[i] = markCover(cover, *step.patch, step.clip.cutTo(area), frame_.width, static_cast<std::int32_t>(i),
                           step.masking == engine::Masking::none);
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    if (hidden_[i]) continue;
    if (step.masking == engine::Masking::none) {
      paint(frame_, *step.patch, step.clip.cutTo(area), nullptr, {}, -1, &cover, static_cast<std::int32_t>(i));
    } else {
      drawMasked(*step.patch, step.clip.cutTo(area), step.masking, step.masks);
    }
  }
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
