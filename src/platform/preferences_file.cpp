/*
 * Loading splits the file into members kept as raw text. Saving lays the changed values over them,
 * builds the whole new text on the calling thread and leaves the disk to one writer thread. Drafts
 * go to the writer through pending_ and results come back through outcome_, both under mutex_
 * together with writing_ and stopping_; the other members that change belong to the calling
 * thread. Revisions tell what is saved, handed over or still to do. Call load before the first
 * save, since members of the file that load has not seen are not written back.
 */
#include "platform/preferences_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "platform/durable_file.h"
#include "platform/preferences_text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using nlohmann::json;
using namespace durable;
using namespace preferences_text;

constexpr std::chrono::milliseconds kSaveInterval{500};

// Bytes that are not valid UTF-8 are replaced, where the library's default would throw out of load
// or save.
std::string jsonOf(const auto& plain) {
  return json(plain).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

PreferencesFile::PreferencesFile(const fs::path& path) {
  // Through a link it is the file behind it that gets replaced.
  std::error_code error;
  path_ = fs::weakly_canonical(path, error);
  if (error) path_ = path;
}

// A draft still pending is written before the join returns, because the writer looks at pending_
// before it heeds stopping_.
PreferencesFile::~PreferencesFile() {
  if (writer_.joinable()) {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
  }
  // Only after the join, so that no other copy can claim the folder while the writer is still
  // replacing the file.
  if (lock_ >= 0) close(lock_);
}

Preferences PreferencesFile::load() {
  Preferences preferences;
  members_.clear();
  storedValues_.clear();
  loadedText_.clear();
  unreadable_ = false;
  copyKept_ = false;
  std::error_code error;
  writable_ = path_.empty() || !fs::is_directory(path_.parent_path(), error) ||
              access(path_.parent_path().c_str(), W_OK | X_OK) == 0;
  if (fs::is_regular_file(path_, error)) {
    Contents contents = contentsOf(path_);
    const auto members = contents.error ? std::nullopt : membersOf(contents.text);
    if (contents.error) {
      // Perhaps it belongs to someone else, or the disk is failing: either way it is not ours to replace.
      unreadable_ = true;
      engine::log::warn("The preferences in ", path_.string(), " cannot be read (", std::strerror(contents.error),
                        "); playing from the defaults, and the file is left as it is");
    } else if (members) {
      std::vector<std::string> unread;
      for (const auto& [keyText, valueText] : *members) {
        // A key with a bad byte parses to no string; its raw text, quotes included, then serves as
        // the name, so that the member is still written back.
        const json key = json::parse(keyText, nullptr, false);
        const std::string name = key.is_string() ? key.get<std::string>() : std::string(keyText);
        Reading reading = readingOf(valueText);
        members_.insert_or_assign(name, Member{std::string(keyText), std::string(valueText), reading.exact});
        // Of members with the same key the last counts. With {"a": 1, "a": null} the 1 is dropped
        // here, a has no value, and null is what gets written back.
        storedValues_.erase(name);
        if (reading.value && key.is_string()) storedValues_.emplace(name, std::move(*reading.value));
        const bool isOfAType = valueText.front() == '"' || looksLikeNumber(valueText);
        if ((!reading.exact || !key.is_string()) && isOfAType) unread.push_back(name);
      }
      for (const auto& [key, value] : storedValues_) preferences.set(key, value);
      if (!unread.empty()) {
        std::string names;
        for (const std::string& name : unread) names += (names.empty() ? "" : ", ") + jsonOf(name);
        engine::log::warn("Some preferences in ", path_.string(), " cannot be read as they were written (", names,
                          "); the file is kept aside before the game writes over any of them");
      }
      // Moved only now, because the views in members point into this text; members_ holds its own
      // copies.
      loadedText_ = std::move(contents.text);
    } else {
      keepAside();
    }
  }
  // Filling in the values may have moved the revision, so it is noted after them: what was just
  // loaded needs no saving.
  savedRevision_ = handedRevision_ = preferences.revision();
  return preferences;
}

bool PreferencesFile::keeps() const {
  return !path_.empty() && !unreadable_ && writable_ && !failing_;
}

void PreferencesFile::save(const Preferences& preferences) {
  // A failure reported here sets handedRevision_ back, so that this call tries the same revision
  // again rather than only waiting.
  takeOutcome();
  const auto revision = preferences.revision();
  if (revision != savedRevision_ && revision != handedRevision_) hand(preferences);
  waitForTheWriter();
  takeOutcome();
}

void PreferencesFile::saveSoon(const Preferences& preferences, Clock::time_point now) {
  takeOutcome();
  // An unchanged revision leaves nextSave_ alone, so the first change after a quiet time is handed
  // over at once. After a failure the retries, too, are kept half a second apart.
  if (now < nextSave_ || preferences.revision() == handedRevision_) return;
  nextSave_ = now + kSaveInterval;
  hand(preferences);
}

// The text is made here, from the values as they are in this frame; the writer only puts it on the disk.
void PreferencesFile::hand(const Preferences& preferences) {
  if (unreadable_) return;
  const Claim claimed = claim();
  if (claimed != Claim::ours) {
    if (!std::exchange(complained_, true)) {
      if (claimed == Claim::another) {
        engine::log::warn("Another copy of the game keeps the preferences in ", path_.string(),
                          "; these are not saved over them");
      } else {
        engine::log::warn("The preferences cannot be saved to '", path_.string(), "' (", whyUnclaimed_,
                          "); playing on without");
      }
    }
    // handedRevision_ is left behind, so a later save or saveSoon tries the claim again.
    failing_ = true;
    return;
  }

  Draft draft{.revision = preferences.revision()};
  // A copy, because members_ and storedValues_ stay as loaded: each draft is worked out afresh
  // against the loaded file, not against the last save.
  std::map<std::string, Member, std::less<>> members = members_;
  bool overwritesTheUnread = false;
  for (const auto& [key, value] : preferences.values()) {
    const auto stored = storedValues_.find(key);
    // An unchanged value keeps its written text. A 3000000000 that was read as 2147483647 goes
    // back as 3000000000 unless the game has set another value.
    if (stored != storedValues_.end() && stored->second == value) continue;
    const auto member = members.find(key);
    overwritesTheUnread |= member != members.end() && !member->second.understood;
    members.insert_or_assign(key,
                             Member{jsonOf(key), std::visit([](const auto& plain) { return jsonOf(plain); }, value)});
  }
  if (overwritesTheUnread && !copyKept_) {
    draft.copyTo = freeNameBeside(path_, "as-it-was");
    // From memory, since the file on the disk may by now hold an earlier save.
    draft.textAsItWas = loadedText_;
    copyKept_ = true;
  }
  draft.text = "{";
  for (const auto& [key, member] : members) {
    draft.text += draft.text.size() > 1 ? ",\n  " : "\n  ";
    draft.text += member.keyText + ": " + member.valueText;
  }
  draft.text += members.empty() ? "}\n" : "\n}\n";

  {
    const std::scoped_lock lock(mutex_);
    pending_ = std::move(draft);
  }
  handedRevision_ = preferences.revision();
  if (!writer_.joinable()) writer_ = std::thread(&PreferencesFile::write, this);
  wake_.notify_all();
}

void PreferencesFile::takeOutcome() {
  std::optional<Outcome> outcome;
  {
    const std::scoped_lock lock(mutex_);
    outcome = std::exchange(outcome_, std::nullopt);
  }
  if (!outcome) return;
  if (outcome->copiedTo) {
    engine::log::info("The preferences as they were are kept in ", outcome->copiedTo->string());
  }
  if (outcome->failure.empty()) {
    savedRevision_ = std::max(savedRevision_, outcome->revision);
    failing_ = false;
    return;
  }
  failing_ = true;
  // After a failed save the copy counts as kept only if this draft made it; otherwise the next
  // draft that writes over an unread member asks for one.
  copyKept_ &= outcome->copiedTo.has_value();
  // To be tried again at the next chance.
  handedRevision_ = savedRevision_;
  if (!std::exchange(complained_, true)) {
    engine::log::warn("The preferences cannot be saved to '", path_.string(), "' (", outcome->failure,
                      "); playing on without");
  }
}

void PreferencesFile::waitForTheWriter() {
  std::unique_lock lock(mutex_);
  // pending_ is emptied before the disk is touched, so writing_ must be clear as well. With no
  // writer started both are, and this returns at once.
  done_.wait(lock, [this] { return !pending_ && !writing_; });
}

void PreferencesFile::write() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;
    const Draft draft = *std::exchange(pending_, std::nullopt);
    writing_ = true;
    lock.unlock();

    Outcome outcome{.revision = draft.revision};
    int failure = 0;
    if (draft.copyTo) {
      failure = writeDurably(*draft.copyTo, draft.textAsItWas);
      if (failure == 0) outcome.copiedTo = draft.copyTo;
    }
    // If the copy failed, the file is not replaced, since that would lose the members that could
    // not be read as written.
    if (failure == 0) failure = replace(path_, draft.text);
    if (failure != 0) outcome.failure = reasonOf(failure);

    lock.lock();
    writing_ = false;
    // Set under the same lock that clears writing_, so that save finds the outcome as soon as its
    // wait ends.
    outcome_ = std::move(outcome);
    done_.notify_all();
  }
}

PreferencesFile::Claim PreferencesFile::claim() {
  if (lock_ >= 0) return Claim::ours;
  if (path_.empty()) {
    whyUnclaimed_ = "there is no place for them";
    return Claim::impossible;
  }
  // A lock file could be removed or replaced while the game runs, and the next copy would lock the new one. So it is
  // the folder that is locked, or, until it can be made, the nearest folder above it.
  std::error_code error;
  fs::create_directories(path_.parent_path(), error);
  fs::path folder = path_.parent_path();
  while (!fs::is_directory(folder, error) && folder.has_relative_path()) folder = folder.parent_path();
  // Not inherited by what the game starts, such as the browser for a link, which may outlive it.
  const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may change errno.
    const int why = errno;
    if (lock >= 0) close(lock);
    if (why == EWOULDBLOCK) return Claim::another;
    whyUnclaimed_ = engine::log::join("'", folder.string(), "' cannot be locked: ", std::strerror(why));
    return Claim::impossible;
  }
  lock_ = lock;
  removeDrafts();
  return Claim::ours;
}

// A draft is named after the process that wrote it; with the lock held, none of them is still being written.
void PreferencesFile::removeDrafts() const {
  const std::string prefix = draftPrefix(path_);
  std::error_code error;
  for (auto entry = fs::directory_iterator(path_.parent_path(), error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // The prefix must be followed by digits and nothing else, so other files whose names begin
    // alike are left.
    const bool isDraft = name.size() > prefix.size() && name.starts_with(prefix) &&
                         name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
    std::error_code ignored;
    if (isDraft && entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
  }
}

// Called when the text was read but is no object, as with an empty file. members_ is left empty,
// so the next save writes only the game's own values.
void PreferencesFile::keepAside() {
  std::error_code error;
  const fs::path aside = freeNameBeside(path_, "damaged");
  fs::rename(path_, aside, error);
  engine::log::warn("The preferences in ", path_.string(), " are damaged",
                    error ? std::string() : " and were kept as " + aside.string(), "; starting from the defaults");
}

}  // namespace platform
