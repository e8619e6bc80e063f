#include "platform/bitmap.h"

#include <zstd.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::array<char, 4> kMagic{'W', 'H', 'S', 'K'};
constexpr int kCompressionLevel = 12;

struct Header {
  std::array<char, 4> magic;
  std::uint16_t width;
  std::uint16_t height;
};

// Adds a row to the one below it, a pixel at a time: the masks keep a carry out of the neighbouring channel.
void addRow(const std::uint8_t* above, std::uint8_t* row, std::size_t size) {
  constexpr std::uint32_t kTopBits = 0x80808080;
  for (std::size_t i = 0; i < size; i += Bitmap::kChannels) {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::memcpy(&a, above + i, sizeof a);
    std::memcpy(&b, row + i, sizeof b);
    b = ((a & ~kTopBits) + (b & ~kTopBits)) ^ ((a ^ b) & kTopBits);
    std::memcpy(row + i, &b, sizeof b);
  }
}

}  // namespace

std::vector<std::byte> encodeBitmap(Bitmap bitmap) {
  auto& pixels = bitmap.pixels;
  const std::size_t pitch = bitmap.pitch();
  for (std::size_t i = pixels.size(); i-- > pitch;) pixels[i] -= pixels[i - pitch];

  const Header header{kMagic, static_cast<std::uint16_t>(bitmap.width), static_cast<std::uint16_t>(bitmap.height)};
  std::vector<std::byte> file(sizeof header + ZSTD_compressBound(pixels.size()));
  std::memcpy(file.data(), &header, sizeof header);
  const std::size_t size = ZSTD_compress(file.data() + sizeof header, file.size() - sizeof header, pixels.data(),
                                         pixels.size(), kCompressionLevel);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  file.resize(sizeof header + size);
  return file;
}

std::optional<Bitmap> decodeBitmap(std::span<const std::byte> file) {
  Header header{};
  if (file.size() < sizeof header) return {};
  std::memcpy(&header, file.data(), sizeof header);
  const auto packed = file.subspan(sizeof header);

  Bitmap bitmap{.width = header.width, .height = header.height};
  const std::size_t pitch = bitmap.pitch();
  const std::size_t size = pitch * bitmap.height;
  if (header.magic != kMagic || size == 0 || ZSTD_getFrameContentSize(packed.data(), packed.size()) != size) return {};

  bitmap.pixels.resize(size);
  std::uint8_t* pixels = bitmap.pixels.data();
  if (ZSTD_decompress(pixels, size, packed.data(), packed.size()) != size) return {};
  for (std::size_t row = pitch; row < size; row += pitch) addRow(pixels + row - pitch, pixels + row, pitch);
  return bitmap;
}

}  // namespace platform
