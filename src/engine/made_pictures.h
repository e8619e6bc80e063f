// Pictures that the game makes while it runs, from data it was given rather than from its own files: a photo kept in
// the preferences, for one. The engine decodes them and keeps their pixels until the platform takes them in, under a
// name that no file of the game can have.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets.h"

namespace engine {

// Blue, green, red and alpha, top row first, the colours multiplied by alpha: as the platform keeps pictures.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bgra;
};

// Standard Base64 with its padding. Anything else, a stray character or a short last group included, is refused.
std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text);

// The largest side of a picture that is accepted, so that a stored photo cannot take the memory of a scene.
inline constexpr int kLargestMadeSide = 2048;

// A PNG file in memory, decoded; nothing if it does not decode or is larger than the game takes.
std::optional<Pixels> decodePicture(std::span<const std::uint8_t> file);

// A picture of these pixels, whose pivot is its centre. Each one made is new, and lasts the run.
Sprite makePicture(Pixels pixels);

// The pixels of a picture that was made, or null for one of the game's own.
const Pixels* madePixels(const Picture& picture);

}  // namespace engine
