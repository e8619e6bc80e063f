// A photo that the game keeps as text comes back as a picture, and text or data that is not one is refused.
#include "engine/made_pictures.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A 3 by 2 PNG: red, green, half-clear blue; white, clear, a dark blue.
constexpr std::string_view kSmallPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAYAAACddGYaAAAAHElEQVR4nGP4z8DwHwwZ/jcw/"
    "AcCBiDgEpH7DwCWKwqzhUK09wAAAABJRU5ErkJggg==";
// A PNG of 4097 by 1, wider than the game takes.
constexpr std::string_view kWidePng =
    "iVBORw0KGgoAAAANSUhEUgAAEAEAAAABCAYAAACx4wBCAAAAJ0lEQVR42u3BMQEAAADCoPVPbQ0PoAAAAAAAAAAAAAAAAAAAAIALA0AFAAF9mXodAA"
    "AAAElFTkSuQmCC";

std::string text(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

TEST(Base64Test, ReadsPaddedTextAndRefusesTheRest) {
  const struct {
    std::string_view in;
    std::optional<std::string> out;
  } cases[] = {
      {"", ""},
      {"TQ==", "M"},
      {"TWE=", "Ma"},
      {"TWFu", "Man"},
      {"aGVsbG8gd29ybGQ=", "hello world"},
      {"+/+/", "\xfb\xff\xbf"},
      {"TWF", std::nullopt},       // a short last group
      {"TQ", std::nullopt},        // padding left out
      {"TW=u", std::nullopt},      // padding in the middle
      {"TQ==TWFu", std::nullopt},  // text after the padding
      {"T===", std::nullopt},      // too much padding
      {"TR==", std::nullopt},      // bits left over under the padding
      {"TW u", std::nullopt},      // a character not in the alphabet
      {"TWF\xff", std::nullopt},   // nor a byte above it
      {"TW-u", std::nullopt},      // nor the web-safe alphabet's
  };
  for (const auto& [in, out] : cases) {
    const auto bytes = fromBase64(in);
    ASSERT_EQ(bytes.has_value(), out.has_value()) << in;
    if (out) {
      EXPECT_EQ(text(*bytes), *out) << in;
    }
  }
}

TEST(MadePictureTest, APngDecodesToPremultipliedPixelsAndBecomesAPicture) {
  auto pixels = decodePicture(*fromBase64(kSmallPng));
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 3);
  EXPECT_EQ(pixels->height, 2);
  ASSERT_EQ(pixels->bgra.size(), 3U * 2 * 4);
  const auto at = [&](int x, int y) {
    const auto* p = &pixels->bgra[(y * 3 + x) * 4];
    return std::array<int, 4>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(0, 0), (std::array{0, 0, 255, 255}));  // red, as blue, green, red, alpha
  EXPECT_EQ(at(2, 0), (std::array{128, 0, 0, 128}));  // half-clear blue, multiplied by its alpha
  EXPECT_EQ(at(1, 1), (std::array{0, 0, 0, 0}));
  EXPECT_EQ(at(2, 1), (std::array{30, 20, 10, 255}));

  const Sprite first = makePicture(*pixels);
  const Sprite second = makePicture(std::move(*pixels));
  EXPECT_NE(first, second) << "each photo made is a picture of its own";
  EXPECT_EQ(first->width, 3);
  EXPECT_EQ(first->pivotX, 1.5F);
  EXPECT_EQ(first->pivotY, 1);
  ASSERT_NE(madePixels(*first), nullptr);
  EXPECT_EQ(madePixels(*first)->width, 3);
  EXPECT_EQ(madePixels(Picture{.name = "bakery/bowl"}), nullptr);
}

TEST(MadePictureTest, DataThatIsNoPictureIsRefused) {
  const auto png = *fromBase64(kSmallPng);
  const std::vector<std::uint8_t> cut(png.begin(), png.begin() + 40);  // the header, and half its pixels' chunk
  std::vector<std::uint8_t> spoilt = png;
  spoilt[50] ^= 0xFF;  // inside the compressed pixels
  const std::vector<std::uint8_t> words{'h', 'e', 'l', 'l', 'o'};
  for (const auto& file : {std::vector<std::uint8_t>{}, cut, spoilt, words, *fromBase64(kWidePng)}) {
    EXPECT_FALSE(decodePicture(file)) << file.size() << " bytes";
  }
}

}  // namespace
}  // namespace engine
