// Where the game's files are.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file in the game's data folder, found from the executable's folder: share/tiny-whisk beside it in a build and in a
// plain install, and wherever the install put it otherwise, such as /usr/share/games/tiny-whisk from /usr/games.
std::filesystem::path assetPath(std::string_view relative);

// In the user's data directory or, where none can be had, in a folder of the user's own among the temporary files; the
// log says which, and what was tried. Empty if there is no place at all.
std::filesystem::path defaultPreferencesPath();

// The places that the desktop names for a user's data, as the environment and the user database give them.
struct DataPlaces {
  std::string dataHome;  // XDG_DATA_HOME
  std::string home;      // HOME
  std::string userHome;  // the user's home folder in the user database
  std::filesystem::path temporary;
};

// The preferences file in the first of the places where the game's data folder is or can be made: the data home if
// it is an absolute path, or else .local/share in whichever home is an existing folder. A data folder that cannot be
// written is passed over, unless a preferences file in it can be read.
std::filesystem::path preferencesPathAmong(const DataPlaces& places);

// Empty if the file cannot be read.
std::optional<std::vector<std::byte>> readFile(const std::filesystem::path& file);

}  // namespace platform
