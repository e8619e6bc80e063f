#include "platform/files.h"

#include "platform/sdl.h"

namespace platform {
namespace {

std::filesystem::path takePath(char* text) {
  const Owned<char, SDL_free> owned(text);
  return text ? text : "";
}

}  // namespace

std::filesystem::path assetPath(std::string_view relative) {
  static const auto root = (takePath(SDL_GetBasePath()) / "../share/tiny-whisk").lexically_normal();
  return root / relative;
}

std::filesystem::path defaultPreferencesPath() {
  const auto folder = takePath(SDL_GetPrefPath("", "tiny-whisk"));
  return folder.empty() ? folder : folder / "preferences.json";
}

std::optional<std::vector<std::byte>> readFile(const std::filesystem::path& file) {
  std::size_t size = 0;
  const Owned<std::byte, SDL_free> content(static_cast<std::byte*>(SDL_LoadFile(file.c_str(), &size)));
  if (!content) return {};
  return std::vector(content.get(), content.get() + size);
}

}  // namespace platform
