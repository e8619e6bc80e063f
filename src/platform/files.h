// Where the game's files are.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// A file under share/tiny-whisk, which lies beside the executable's folder both in a build and when installed.
std::filesystem::path assetPath(std::string_view relative);

// In the user's data directory; empty if there is none.
std::filesystem::path defaultPreferencesPath();

// Empty if the file cannot be read.
std::optional<std::vector<std::byte>> readFile(const std::filesystem::path& file);

}  // namespace platform
