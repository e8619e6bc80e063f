/*
 * Finds the game's data and a place for its preferences, and loads files whole through SDL. On
 * desktop Unix, `defaultPreferencesPath` collects candidates from the environment, the user
 * database and the system's temporary folder, and `preferencesPathAmong` tries them in order,
 * making folders as it goes; elsewhere SDL names the folder. Refusals gather in a list of reasons,
 * which the log quotes when a later writable place is taken or none is left.
 */
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#if defined(__unix__) && !defined(__ANDROID__)
#include <pwd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "engine/log.h"
#include "platform/sdl.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
namespace log = engine::log;

constexpr std::string_view kFolderName = "tiny-whisk";
constexpr std::string_view kFileName = "preferences.json";

// Takes over a string that SDL allocated and frees it once the path holds its own copy. Null gives
// an empty path.
fs::path takePath(char* text) {
  const Owned<char, SDL_free> owned(text);
  return text ? text : "";
}

std::string listOf(const std::vector<std::string>& reasons) {
  std::string text;
  for (const std::string& reason : reasons) text += (text.empty() ? "" : ", ") + reason;
  return text;
}

}  // namespace

fs::path assetPath(std::string_view relative) {
  // Worked out at the first call and kept. An absolute TINY_WHISK_DATA_FROM_BIN would replace the
  // base path, as joining paths does.
  static const auto root = (takePath(SDL_GetBasePath()) / TINY_WHISK_DATA_FROM_BIN).lexically_normal();
  return root / relative;
}

fs::path defaultPreferencesPath() {
#if defined(__unix__) && !defined(__ANDROID__)
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  // Null for a user without an entry, which leaves `userHome` empty below.
  const passwd* user = getpwuid(getuid());
  std::error_code error;
  auto temporary = fs::temp_directory_path(error);
  if (error) temporary = "/tmp";
  return preferencesPathAmong({.dataHome = variable("XDG_DATA_HOME"),
                               .home = variable("HOME"),
                               .userHome = user && user->pw_dir ? user->pw_dir : "",
                               .temporary = temporary});
#else
  const auto folder = takePath(SDL_GetPrefPath("", "tiny-whisk"));
  return folder.empty() ? folder : folder / kFileName;
#endif
}

fs::path preferencesPathAmong(const DataPlaces& places) {
  std::vector<std::string> reasons;
  // The first folder that is there or can be made, and that the game may write in; or one that it may not write in,
  // but where the family's coins are stored.
  const auto takes = [&](const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Making a file in a folder takes the right to write and to search it, so both are asked for.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error && access((folder / kFileName).c_str(), R_OK) == 0) {
      log::warn("The preferences in ", folder.string(), " can be read but not saved (", error.message(),
                "); what is won from now on is not kept");
      return true;
    }
    if (error) {
      reasons.push_back(log::join("'", folder.string(), "' cannot be used (", error.message(), ")"));
    } else if (!reasons.empty()) {
      log::info("The preferences are kept in ", folder.string(), ", as ", listOf(reasons));
    }
    return !error;
  };

  // A data home of "/data" gives /data/tiny-whisk/preferences.json. An empty one is passed by
  // without a reason, since the variable is optional.
  if (fs::path(places.dataHome).is_absolute()) {
    if (const fs::path folder = fs::path(places.dataHome) / kFolderName; takes(folder)) return folder / kFileName;
  } else if (!places.dataHome.empty()) {
    reasons.push_back("XDG_DATA_HOME '" + places.dataHome + "' is not an absolute path");
  }
  for (const auto& [name, home] : {std::pair("HOME", places.home), std::pair("the user's home", places.userHome)}) {
    // The same home in both places would be tried twice and its refusal listed twice.
    if (name != std::string_view("HOME") && home == places.home) continue;
    std::error_code error;
    // The home must exist already, or `create_directories` in `takes` would try to make it along
    // with the data folder.
    if (!fs::path(home).is_absolute() || !fs::is_directory(home, error)) {
      reasons.push_back(home.empty() ? log::join(name, " is empty") : log::join(name, " '", home, "' is no folder"));
    } else if (const fs::path folder = fs::path(home) / ".local/share" / kFolderName; takes(folder)) {
      return folder / kFileName;
    }
  }

  // Anyone may make a folder of that name among the temporary files: it is used only if it is this user's alone.
  const fs::path temporary = places.temporary / log::join(kFolderName, "-", geteuid());
  // The result is ignored because the folder may be left from an earlier run; the checks below
  // decide either way.
  mkdir(temporary.c_str(), 0700);
  struct stat status {};
  // `lstat` does not follow a symbolic link, so a link of this name fails S_ISDIR. The mask 077
  // refuses rights for group or others: 0700 passes, but 0750 leaves 050.
  if (lstat(temporary.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
      (status.st_mode & 077) == 0) {
    log::warn("No data folder can be had, as ", listOf(reasons), "; the preferences are kept in ", temporary.string(),
              " among the temporary files");
    return temporary / kFileName;
  }
  log::warn("No data folder can be had, as ", listOf(reasons), ", nor ", temporary.string(),
            "; the coins and settings are not kept");
  return {};
}

std::optional<std::vector<std::byte>> readFile(const fs::path& file) {
  std::size_t size = 0;
  const Owned<std::byte, SDL_free> content(static_cast<std::byte*>(SDL_LoadFile(file.c_str(), &size)));
  if (!content) return {};
  // The parentheses copy the range between the two pointers; braces would make a list of the
  // pointers themselves.
  return std::vector(content.get(), content.get() + size);
}

}  // namespace platform
