// Keeps the preferences in a JSON file. Whatever is wrong with the file or its place, the game goes on.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/preferences.h"
#include "platform/frame_clock.h"

namespace platform {

class PreferencesFile {
 public:
  explicit PreferencesFile(const std::filesystem::path& path);

  // A damaged file is kept aside under another name, and gives no values. Values that the game has no type for are
  // left out.
  engine::Preferences load();
  // Replaces the file in one step if anything has changed, so that it is whole whenever the process dies.
  void save(const engine::Preferences& preferences);
  // For every frame: saves, but at most twice a second.
  void saveSoon(const engine::Preferences& preferences, Clock::time_point now);

 private:
  void keepAside();

  std::filesystem::path path_;
  std::uint64_t savedRevision_ = 0;
  Clock::time_point nextSave_;
  bool complained_ = false;
};

}  // namespace platform
