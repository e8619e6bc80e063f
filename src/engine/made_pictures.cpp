/*
 * Decodes Base64 text and PNG data, and registers pixels as sprites under generated names. The
 * steps chain: bytes from fromBase64() suit decodePicture(), whose pixels makePicture() stores,
 * and madePixels() finds them again by the sprite's picture. The store is shared between threads
 * behind one mutex. Its entries are not removed here, so names and pixel pointers handed out stay
 * valid.
 */
#include "engine/made_pictures.h"

#include <png.h>

#include <array>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

// Built at compile time. The padding sign is not in the alphabet, so one anywhere but at the end
// is refused as a stray character.
constexpr std::array<int, 256> kValues = [] {
  std::array<int, 256> values{};
  values.fill(kNotBase64);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = int(i);
  return values;
}();

// The pictures made so far, and their names, which live as long as the run as every picture's name does.
// The platform's loaders read it on their own threads.
struct Made {
  std::mutex lock;
  // A deque, because adding at its end leaves earlier strings in place; the map's keys and the
  // pictures' names are views into them.
  std::deque<std::string> names;
  std::unordered_map<std::string_view, Pixels> pixels;

  static Made& get() {
    static Made all;
    return all;
  }
};

constexpr std::string_view kMadePrefix = "made:";  // no file of the game is named with a colon

}  // namespace

std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const bool last = at + 4 == text.size();
    // Only the last group may be padded. "QQ==" has 2 digits, both 16, which make the group
    // 0x410000 and so the single byte 0x41.
    const std::size_t digits = last ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      int value = 0;
      if (i < digits) {
        value = kValues[static_cast<unsigned char>(text[at + i])];
        if (value == kNotBase64) return std::nullopt;
      }
      group = group << 6 | static_cast<std::uint32_t>(value);
    }
    // The bits that padding leaves over must be zero, or two texts would read as the same bytes.
    if ((digits == 2 && (group & 0xFFFF) != 0) || (digits == 3 && (group & 0xFF) != 0)) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (digits > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (digits > 3) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

std::optional<Pixels> decodePicture(std::span<const std::uint8_t> file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (file.empty() || !png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
  // The header alone gives the size, so an oversized picture is turned away before any memory for
  // its pixels is reserved.
  if (image.width == 0 || image.height == 0 || image.width > kLargestMadeSide || image.height > kLargestMadeSide) {
    // After a successful begin the image holds reading state, which must be released when the read
    // is not finished.
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;
  Pixels pixels{.width = int(image.width), .height = int(image.height)};
  pixels.bgra.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.bgra.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  for (std::size_t i = 0; i < pixels.bgra.size(); i += 4) {
    const unsigned alpha = pixels.bgra[i + 3];
    // Adding 127 rounds to the nearest: colour 200 at alpha 200 is 156.86 and becomes 157, where
    // plain division would give 156.
    for (std::size_t c = 0; c < 3; ++c) pixels.bgra[i + c] = std::uint8_t((pixels.bgra[i + c] * alpha + 127) / 255);
  }
  return pixels;
}

Sprite makePicture(Pixels pixels) {
  Made& made = Made::get();
  const std::scoped_lock hold(made.lock);
  // The count is read before the name is added, so the first is "made:0". The lock covers this
  // too, or two threads could pick the same number.
  const std::string_view name = made.names.emplace_back(std::string(kMadePrefix) + std::to_string(made.names.size()));
  const Picture picture{.name = name,
                        .width = float(pixels.width),
                        .height = float(pixels.height),
                        .pivotX = float(pixels.width) / 2,
                        .pivotY = float(pixels.height) / 2};
  made.pixels.emplace(name, std::move(pixels));  // its node stays where it is, so a pointer to it lasts
  return Sprite(picture);
}

const Pixels* madePixels(const Picture& picture) {
  // Other pictures are told apart by the prefix, before the lock is taken.
  if (!picture.name.starts_with(kMadePrefix)) return nullptr;
  Made& made = Made::get();
  const std::scoped_lock hold(made.lock);
  const auto& all = made.pixels;
  const auto found = all.find(picture.name);
  // The pointer is used after the lock is gone, so an entry must not be erased or changed once
  // stored.
  return found == all.end() ? nullptr : &found->second;
}

}  // namespace engine
