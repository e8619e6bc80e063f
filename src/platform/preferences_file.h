// Keeps the preferences in a JSON file. Whatever is wrong with the file or its place, the game goes on, and what the
// family has won is never written over by mistake.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/preferences.h"
#include "platform/frame_clock.h"

namespace platform {

class PreferencesFile {
 public:
  // Whether this is the one copy of the game that writes the file.
  enum class Claim {
    ours,
    another,  // a copy of the game that is still running has it
    none,     // there is no place for the lock beside the file
  };

  explicit PreferencesFile(const std::filesystem::path& path);
  ~PreferencesFile();
  PreferencesFile(const PreferencesFile&) = delete;
  PreferencesFile& operator=(const PreferencesFile&) = delete;

  // A damaged file is kept aside under another name, and gives no values. A file that is there but cannot be read is
  // left as it is, gives no values, and is not saved over. Values that the game has no type for are not among the
  // values, but are written back as they were.
  engine::Preferences load();
  // Replaces the file in one step if anything has changed, so that it is whole whenever the process dies. Only the copy
  // of the game that has claimed the file writes it; a save claims it if nobody has.
  void save(const engine::Preferences& preferences);
  // For every frame: saves, but at most twice a second.
  void saveSoon(const engine::Preferences& preferences, Clock::time_point now);

  // Locks the file for as long as this lives. The system lets go of the lock when the process ends, however it ends, so
  // a copy that was killed does not keep the next one out. Once claimed, the drafts that earlier copies left when
  // killed in mid-save are removed.
  Claim claim();
  const std::filesystem::path& path() const { return path_; }

 private:
  void keepAside();
  void removeDrafts() const;

  std::filesystem::path path_;
  // Every value as it was written in the file, and those of them that the game can read.
  std::map<std::string, std::string, std::less<>> storedTexts_;
  engine::Preferences::Values storedValues_;
  std::uint64_t savedRevision_ = 0;
  Clock::time_point nextSave_;
  bool unreadable_ = false;
  bool complained_ = false;
  int lock_ = -1;
};

}  // namespace platform
