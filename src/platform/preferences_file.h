// Keeps the preferences in a JSON file. Whatever is wrong with the file or its place, the game goes on, and what the
// family has won is never written over by mistake.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/preferences.h"
#include "platform/frame_clock.h"

namespace platform {

class PreferencesFile {
 public:
  // Whether this is the one copy of the game that writes the file.
  enum class Claim {
    ours,
    another,     // a copy of the game that is still running has it
    impossible,  // nothing can be locked there; `whyUnclaimed` says why
  };

  explicit PreferencesFile(const std::filesystem::path& path);
  // Finishes the save that is under way.
  ~PreferencesFile();
  PreferencesFile(const PreferencesFile&) = delete;
  PreferencesFile& operator=(const PreferencesFile&) = delete;

  // A file that is not a JSON object at all is kept aside under another name, and gives no values. A file that is
  // there but cannot be read is left as it is, gives no values, and is not saved over. Of an object, every member that
  // can be read is: a number is clamped to what its type can hold. Members that cannot be read, or that the game has
  // no type for, are not among the values, but are written back as they were.
  engine::Preferences load();
  // Saves now, and returns once the values are on the disk or the save has failed. Replaces the file in one step if
  // anything has changed, so that it is whole whenever the process dies. Only the copy of the game that has claimed
  // the file writes it; a save claims it if nobody has. Before a value that was not read as it was written is written
  // over, the file as it was is kept aside.
  void save(const engine::Preferences& preferences);
  // For every frame: hands the values to a writer beside the game, at most twice a second, and returns at once. The
  // writer keeps their order, and a later save waits for it.
  void saveSoon(const engine::Preferences& preferences, Clock::time_point now);
  // Returns once the writer has put on the disk all that it was handed.
  void waitForTheWriter();

  // Locks the folder that holds the file for as long as this lives. The system lets go of the lock when the process
  // ends, however it ends, so a copy that was killed does not keep the next one out. Once claimed, the drafts that
  // earlier copies left when killed in mid-save are removed.
  Claim claim();
  const std::string& whyUnclaimed() const { return whyUnclaimed_; }
  // Whether what is saved now will be there at the next start: not without a place, in a place that cannot be
  // written, or while saves fail.
  bool keeps() const;
  const std::filesystem::path& path() const { return path_; }

 private:
  // A member of the file as it was written, and whether the game read it as it was.
  struct Member {
    std::string keyText;
    std::string valueText;
    bool understood = true;
  };
  struct Draft {
    std::string text;
    std::uint64_t revision = 0;
    std::optional<std::filesystem::path> copyTo;  // where the file as it was loaded is kept first
    std::string textAsItWas;
  };
  struct Outcome {
    std::uint64_t revision = 0;
    std::string failure;  // why it failed, or empty
    std::optional<std::filesystem::path> copiedTo;
  };

  void hand(const engine::Preferences& preferences);
  void takeOutcome();
  void write();
  void keepAside();
  void removeDrafts() const;

  std::filesystem::path path_;
  std::map<std::string, Member, std::less<>> members_;
  engine::Preferences::Values storedValues_;
  std::string loadedText_;
  std::uint64_t savedRevision_ = 0;
  std::uint64_t handedRevision_ = 0;
  Clock::time_point nextSave_;
  bool unreadable_ = false;
  bool writable_ = true;
  bool failing_ = false;
  bool copyKept_ = false;
  bool complained_ = false;
  int lock_ = -1;
  std::string whyUnclaimed_;

  // Shared with the writer.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::optional<Draft> pending_;
  std::optional<Outcome> outcome_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace platform
