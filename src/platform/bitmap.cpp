/*
 * Converts pictures between whole, trimmed and packed forms. Packing trims a picture, replaces
 * each row but the top one with its difference from the row above, and compresses row ends and
 * texels as two separate zstd frames behind a small header. Unpacking runs the same steps
 * backwards and checks sizes and row ends before it relies on them. Both directions share one row
 * layout and one routine for combining rows, so a change to either must suit both.
 */
#include "platform/bitmap.h"

#include <zstd.h>

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "a texel is read as one word, blue in its lowest byte");

constexpr std::array<char, 4> kMagic{'W', 'H', 'S', 'T'};
constexpr int kCompressionLevel = 12;

// Copied byte for byte to and from the file, so the order and width of these fields are part of
// the format. Sixteen bits limit a side to 65535 texels.
struct Header {
  std::array<char, 4> magic;
  std::uint16_t width;
  std::uint16_t height;
};

// Where a row's texels begin and end, as the file holds it.
struct Ends {
  std::uint16_t first;
  std::uint16_t last;
};

// Channel by channel, each wrapping round on its own: the masks keep a carry out of the neighbouring channel.
constexpr std::uint32_t kTopBits = 0x80808080;

// The low seven bits of each channel are added first, so a carry stops at the top bit, which the
// exclusive or then corrects: 0xff plus 0x01 gives 0x80, then 0x00.
std::uint32_t plus(std::uint32_t a, std::uint32_t b) {
  return ((a & ~kTopBits) + (b & ~kTopBits)) ^ ((a ^ b) & kTopBits);
}

// Setting the top bit of each channel gives it something to borrow from: 0x00 minus 0x01 is worked
// out as 0x80 - 0x01 = 0x7f, and the exclusive or makes it 0xff. This undoes `plus` exactly.
std::uint32_t minus(std::uint32_t a, std::uint32_t b) {
  return ((a | kTopBits) - (b & ~kTopBits)) ^ ((a ^ ~b) & kTopBits);
}

// Lays out the rows that these ends describe, and makes room for their texels.
TrimmedBitmap laidOut(int width, int height, std::span<const Ends> ends) {
  TrimmedBitmap bitmap{.width = width, .height = height};
  bitmap.rows.reserve(height);
  for (const auto [first, last] : ends) {
    // The origin makes texel `first - 1` land on the next free place, and may be negative. With 10
    // texels laid out, a row from 2 to 5 gets origin 9 and takes places 10 to 15.
    bitmap.rows.push_back({first, last, static_cast<int>(bitmap.size) + 1 - first});
    bitmap.size += last - first + 3;
  }
  // The texels start out uninitialised, so the caller has to fill every one, the copies at the row
  // ends included.
  bitmap.texels = std::make_unique_for_overwrite<std::uint32_t[]>(bitmap.size);
  return bitmap;
}

// Adds to each texel of the row, or takes away from it, the texel above it, in place. The rows above must be whole.
// Beyond the ends of the row above, that is the texel at its end.
template <auto combine>
void withRowAbove(TrimmedBitmap& bitmap, int y) {
  const auto& row = bitmap.rows[y];
  const auto& above = bitmap.rows[y - 1];
  std::uint32_t* texels = bitmap.texels.get() + row.origin;
  const std::uint32_t* over = bitmap.texels.get() + above.origin;
  const int begin = row.first - 1;
  const int end = row.last + 2;
  // The clamps also serve rows that do not overlap: if the row above lies wholly to the right,
  // `left` and `right` both become `end`, and the first loop does the whole row.
  const int left = std::clamp(above.first - 1, begin, end);
  const int right = std::clamp(above.last + 2, left, end);
  for (int x = begin; x < left; ++x) texels[x] = combine(texels[x], over[above.first - 1]);
  // Where the two rows overlap, sixteen channels at a time.
  using Channels = std::uint8_t __attribute__((vector_size(16)));
  constexpr int kAtOnce = sizeof(Channels) / sizeof(std::uint32_t);
  int x = left;
  for (; x + kAtOnce <= right; x += kAtOnce) {
    Channels mine;
    Channels theirs;
    // Copied through memcpy because a row may start at any texel, not just at a multiple of
    // sixteen bytes.
    std::memcpy(&mine, texels + x, sizeof mine);
    std::memcpy(&theirs, over + x, sizeof theirs);
    mine = combine == plus ? mine + theirs : mine - theirs;
    std::memcpy(texels + x, &mine, sizeof mine);
  }
  for (; x < right; ++x) texels[x] = combine(texels[x], over[x]);
  for (int x = right; x < end; ++x) texels[x] = combine(texels[x], over[above.last + 1]);
}

}  // namespace

TrimmedBitmap trim(const Bitmap& bitmap) {
  const auto texel = [&](int x, int y) {
    std::uint32_t word = 0;
    std::memcpy(&word, bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.pitch() + x * Bitmap::kChannels,
                sizeof word);
    return word;
  };
  std::vector<Ends> ends;
  for (int y = 0; y < bitmap.height; ++y) {
    int first = 0;
    // A row of one colour ends with `first` and `last` both at its last texel. In a row AAABCC,
    // `first` stops at 2 and `last` at 4, so texels 1 to 5 are kept.
    int last = bitmap.width - 1;
    while (first < last && texel(first, y) == texel(first + 1, y)) ++first;
    while (first < last && texel(last, y) == texel(last - 1, y)) --last;
    ends.push_back({static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(last)});
  }
  TrimmedBitmap trimmed = laidOut(bitmap.width, bitmap.height, ends);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto [first, last, origin] = trimmed.rows[y];
    // The clamp fills the two extra places with copies of the end texels.
    for (int x = first - 1; x <= last + 1; ++x) trimmed.texels[origin + x] = texel(std::clamp(x, first, last), y);
  }
  return trimmed;
}

Bitmap expand(const TrimmedBitmap& bitmap) {
  Bitmap whole{.width = bitmap.width, .height = bitmap.height};
  whole.pixels.resize(static_cast<std::size_t>(whole.pitch()) * whole.height);
  std::uint8_t* pixel = whole.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x, pixel += Bitmap::kChannels) {
      // Reading through `at` brings back the runs that were trimmed, since it clamps x to the
      // texels kept.
      const std::uint32_t texel = bitmap.at(x, y);
      std::memcpy(pixel, &texel, sizeof texel);
    }
  }
  return whole;
}

std::vector<std::byte> encodeBitmap(const Bitmap& bitmap) {
  TrimmedBitmap trimmed = trim(bitmap);
  std::vector<Ends> ends;
  for (const auto& row : trimmed.rows) {
    ends.push_back({static_cast<std::uint16_t>(row.first), static_cast<std::uint16_t>(row.last)});
  }
  // From the bottom up, so that the row above still holds its own texels when it is taken away.
  // The top row is stored as it is.
  for (int y = trimmed.height; y-- > 1;) withRowAbove<minus>(trimmed, y);

  const Header header{kMagic, static_cast<std::uint16_t>(bitmap.width), static_cast<std::uint16_t>(bitmap.height)};
  std::vector<std::byte> file(sizeof header);
  std::memcpy(file.data(), &header, sizeof header);
  const auto append = [&file](const void* data, std::size_t size) {
    const std::size_t at = file.size();
    // Room for the worst case is made first, and cut down to the packed size afterwards.
    file.resize(at + ZSTD_compressBound(size));
    const std::size_t packed = ZSTD_compress(file.data() + at, file.size() - at, data, size, kCompressionLevel);
    if (ZSTD_isError(packed)) throw std::runtime_error(ZSTD_getErrorName(packed));
    file.resize(at + packed);
  };
  append(ends.data(), ends.size() * sizeof(Ends));
  append(trimmed.texels.get(), trimmed.size * sizeof(std::uint32_t));
  return file;
}

std::optional<TrimmedBitmap> decodeTrimmed(std::span<const std::byte> file) {
  Header header{};
  if (file.size() < sizeof header) return {};
  std::memcpy(&header, file.data(), sizeof header);
  if (header.magic != kMagic || header.width == 0 || header.height == 0) return {};

  // Where each row begins and ends.
  const auto packed = file.subspan(sizeof header);
  // The first frame's length is not stored in the header: it is found from the frame itself, and
  // tells where the texels begin.
  const std::size_t endsPacked = ZSTD_findFrameCompressedSize(packed.data(), packed.size());
  std::vector<Ends> ends(header.height);
  const std::size_t endsSize = ends.size() * sizeof(Ends);
  if (ZSTD_isError(endsPacked) || ZSTD_getFrameContentSize(packed.data(), endsPacked) != endsSize ||
      ZSTD_decompress(ends.data(), endsSize, packed.data(), endsPacked) != endsSize) {
    return {};
  }
  for (const auto [first, last] : ends) {
    // The layout and the combining of rows count on ordered ends within the width.
    if (first > last || last >= header.width) return {};
  }

  // The texels, straight into the room they are kept in.
  TrimmedBitmap bitmap = laidOut(header.width, header.height, ends);
  const auto texels = packed.subspan(endsPacked);
  const std::size_t size = bitmap.size * sizeof(std::uint32_t);
  // The second frame must reach exactly to the end of the file, so trailing bytes are refused, and
  // its size must match what the row ends call for.
  if (ZSTD_findFrameCompressedSize(texels.data(), texels.size()) != texels.size() ||
      ZSTD_getFrameContentSize(texels.data(), texels.size()) != size ||
      ZSTD_decompress(bitmap.texels.get(), size, texels.data(), texels.size()) != size) {
    return {};
  }
  // From the top down, as each row needs the one above already restored.
  for (int y = 1; y < bitmap.height; ++y) withRowAbove<plus>(bitmap, y);
  return bitmap;
}

std::optional<Bitmap> decodeBitmap(std::span<const std::byte> file) {
  auto trimmed = decodeTrimmed(file);
  if (!trimmed) return {};
  return expand(*trimmed);
}

}  // namespace platform
