#include "platform/preferences_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using nlohmann::json;

constexpr std::chrono::milliseconds kSaveInterval{500};

std::string reasonOf(int error) {
  return error == EISDIR ? "it is a folder" : std::strerror(error);
}

// A value as the game reads it, and whether that is the value as it was written.
struct Reading {
  std::optional<Preferences::Value> value;
  bool exact = true;
};

template <class T, class Number>
Reading clamped(Number number) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_floating_point_v<Number>) {
    if (std::isnan(number)) return {.exact = false};
  }
  if (number > static_cast<Number>(Limits::max())) return {Limits::max(), false};
  if constexpr (std::is_signed_v<Number>) {
    if (number < static_cast<Number>(Limits::lowest())) return {Limits::lowest(), false};
  }
  return {static_cast<T>(number), true};
}

bool looksLikeNumber(std::string_view text) {
  return !text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9')) &&
         text.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
}

Reading readingOf(std::string_view text) {
  const json stored = json::parse(text, nullptr, false);
  if (stored.is_discarded()) {
    // Such as 1e400, which no type holds: as near as a float can come.
    if (looksLikeNumber(text)) return {clamped<float>(std::strtod(std::string(text).c_str(), nullptr)).value, false};
    return {.exact = false};
  }
  if (stored.is_string()) return {stored.get<std::string>()};
  if (stored.is_number_unsigned()) return clamped<int>(stored.get<std::uint64_t>());
  if (stored.is_number_integer()) return clamped<int>(stored.get<std::int64_t>());
  // A whole number too long for the parser's integers is still a whole number.
  const bool isWhole = text.find_first_of(".eE") == std::string_view::npos;
  if (stored.is_number_float())
    return isWhole ? clamped<int>(stored.get<double>()) : clamped<float>(stored.get<double>());
  return {.exact = false};
}

struct Contents {
  std::string text;
  int error = 0;  // why the file could not be read, or 0
};

Contents contentsOf(const fs::path& path) {
  Contents contents;
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {.error = errno};
  char buffer[1 << 16];
  for (ssize_t got; (got = read(file, buffer, sizeof buffer)) != 0;) {
    if (got > 0) {
      contents.text.append(buffer, static_cast<std::size_t>(got));
    } else if (errno != EINTR) {
      contents.error = errno;
      break;
    }
  }
  close(file);
  return contents;
}

bool isJsonSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

using MemberTexts = std::vector<std::pair<std::string_view, std::string_view>>;

// The texts of the keys and values of a JSON object, or none if the text is not an object whose strings and brackets
// are whole. The values are not read here, so that one bad byte or number in them leaves the others readable, and no
// depth of nesting is too deep.
std::optional<MemberTexts> membersOf(std::string_view text) {
  std::size_t at = 0;
  const auto skipSpace = [&] {
    while (at < text.size() && isJsonSpace(text[at])) ++at;
  };
  const auto isAt = [&](char c) { return at < text.size() && text[at] == c; };
  const auto skipString = [&] {
    for (++at; at < text.size(); ++at) {
      if (text[at] == '\\') {
        ++at;
      } else if (text[at] == '"') {
        ++at;
        return true;
      }
    }
    return false;
  };
  // A string, a number or a word, or an array or object with all that is in it.
  const auto skipValue = [&] {
    const std::size_t start = at;
    std::string closers;
    while (at < text.size()) {
      const char c = text[at];
      if (closers.empty() && (c == ',' || c == '}' || c == ']' || isJsonSpace(c))) break;
      if (c == '"') {
        if (!skipString()) return false;
        continue;
      }
      if (c == '[' || c == '{') closers.push_back(c == '[' ? ']' : '}');
      if (c == ']' || c == '}') {
        if (closers.back() != c) return false;
        closers.pop_back();
      }
      ++at;
    }
    return closers.empty() && at > start;
  };

  MemberTexts members;
  skipSpace();
  if (!isAt('{')) return {};
  ++at;
  skipSpace();
  for (bool more = !isAt('}'); more;) {
    skipSpace();
    const std::size_t keyStart = at;
    if (!isAt('"') || !skipString()) return {};
    const std::string_view key = text.substr(keyStart, at - keyStart);
    skipSpace();
    if (!isAt(':')) return {};
    ++at;
    skipSpace();
    const std::size_t valueStart = at;
    if (!skipValue()) return {};
    members.emplace_back(key, text.substr(valueStart, at - valueStart));
    skipSpace();
    more = isAt(',');
    if (more) {
      ++at;
    } else if (!isAt('}')) {
      return {};
    }
  }
  if (!isAt('}')) return {};
  ++at;
  skipSpace();
  if (at != text.size()) return {};
  return members;
}

std::string jsonOf(const auto& plain) {
  return json(plain).dump(-1, ' ', false, json::error_handler_t::replace);
}

// 0, or why the text could not be written.
int writeDurably(const fs::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (!file) return errno;
  int error = 0;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0 ||
      fsync(fileno(file)) != 0) {
    error = errno;
  }
  if (std::fclose(file) != 0 && error == 0) error = errno;
  return error;
}

std::string draftPrefix(const fs::path& path) {
  return path.filename().string() + ".new-";
}

// 0, or why it failed.
int replace(const fs::path& path, const std::string& text) {
  std::error_code error;
  // A folder or a device of that name is not ours to replace.
  if (fs::exists(path, error) && !fs::is_regular_file(path, error))
    return fs::is_directory(path, error) ? EISDIR : EEXIST;
  fs::create_directories(path.parent_path(), error);
  if (error) return error.value();
  const fs::path draft = path.parent_path() / (draftPrefix(path) + std::to_string(getpid()));
  int failure = writeDurably(draft, text);
  if (failure == 0 && std::rename(draft.c_str(), path.c_str()) != 0) failure = errno;
  if (failure != 0) fs::remove(draft, error);
  return failure;
}

// The first free name of that kind beside the file: "preferences.json.damaged", then "...damaged-2" and so on.
fs::path freeNameBeside(const fs::path& path, const std::string& kind) {
  std::error_code error;
  std::string name = path.string() + "." + kind;
  for (int copy = 2; fs::exists(name, error); ++copy) name = path.string() + "." + kind + "-" + std::to_string(copy);
  return name;
}

}  // namespace

PreferencesFile::PreferencesFile(const fs::path& path) {
  // Through a link it is the file behind it that gets replaced.
  std::error_code error;
  path_ = fs::weakly_canonical(path, error);
  if (error) path_ = path;
}

PreferencesFile::~PreferencesFile() {
  if (writer_.joinable()) {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
  }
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
        const json key = json::parse(keyText, nullptr, false);
        const std::string name = key.is_string() ? key.get<std::string>() : std::string(keyText);
        Reading reading = readingOf(valueText);
        members_.insert_or_assign(name, Member{std::string(keyText), std::string(valueText), reading.exact});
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
      loadedText_ = std::move(contents.text);
    } else {
      keepAside();
    }
  }
  savedRevision_ = handedRevision_ = preferences.revision();
  return preferences;
}

bool PreferencesFile::keeps() const {
  return !path_.empty() && !unreadable_ && writable_ && !failing_;
}

void PreferencesFile::save(const Preferences& preferences) {
  takeOutcome();
  const auto revision = preferences.revision();
  if (revision != savedRevision_ && revision != handedRevision_) hand(preferences);
  waitForTheWriter();
  takeOutcome();
}

void PreferencesFile::saveSoon(const Preferences& preferences, Clock::time_point now) {
  takeOutcome();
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
    failing_ = true;
    return;
  }

  Draft draft{.revision = preferences.revision()};
  std::map<std::string, Member, std::less<>> members = members_;
  bool overwritesTheUnread = false;
  for (const auto& [key, value] : preferences.values()) {
    const auto stored = storedValues_.find(key);
    if (stored != storedValues_.end() && stored->second == value) continue;
    const auto member = members.find(key);
    overwritesTheUnread |= member != members.end() && !member->second.understood;
    members.insert_or_assign(key,
                             Member{jsonOf(key), std::visit([](const auto& plain) { return jsonOf(plain); }, value)});
  }
  if (overwritesTheUnread && !copyKept_) {
    draft.copyTo = freeNameBeside(path_, "as-it-was");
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
    if (failure == 0) failure = replace(path_, draft.text);
    if (failure != 0) outcome.failure = reasonOf(failure);

    lock.lock();
    writing_ = false;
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
    const bool isDraft = name.size() > prefix.size() && name.starts_with(prefix) &&
                         name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
    std::error_code ignored;
    if (isDraft && entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
  }
}

void PreferencesFile::keepAside() {
  std::error_code error;
  const fs::path aside = freeNameBeside(path_, "damaged");
  fs::rename(path_, aside, error);
  engine::log::warn("The preferences in ", path_.string(), " are damaged",
                    error ? std::string() : " and were kept as " + aside.string(), "; starting from the defaults");
}

}  // namespace platform
