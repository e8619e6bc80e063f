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
#include <optional>
#include <utility>

#include "engine/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using nlohmann::json;

constexpr std::chrono::milliseconds kSaveInterval{500};

template <class T>
bool fits(const json& number) {
  const auto value = number.get<double>();
  return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

std::optional<Preferences::Value> valueOf(const json& stored) {
  if (stored.is_string()) return stored.get<std::string>();
  if (stored.is_number_integer() && fits<int>(stored)) return stored.get<int>();
  if (stored.is_number_float() && fits<float>(stored)) return stored.get<float>();
  return {};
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

// The text of every member's value, by key, in a JSON object that is known to be well formed. It reads the text
// without going into the values, so that no depth of nesting is too deep.
std::map<std::string, std::string, std::less<>> memberTexts(std::string_view text) {
  std::map<std::string, std::string, std::less<>> members;
  std::size_t at = text.find('{') + 1;
  const auto skipSpace = [&] {
    while (isJsonSpace(text[at])) ++at;
  };
  const auto skipString = [&] {
    for (++at; text[at] != '"'; ++at) at += text[at] == '\\';
    ++at;
  };
  for (skipSpace(); text[at] != '}';) {
    const std::size_t keyStart = at;
    skipString();
    std::string key = json::parse(text.substr(keyStart, at - keyStart)).get<std::string>();
    skipSpace();
    ++at;  // the colon
    skipSpace();
    const std::size_t valueStart = at;
    for (int depth = 0; depth > 0 || (text[at] != ',' && text[at] != '}');) {
      if (text[at] == '"') {
        skipString();
        continue;
      }
      depth += (text[at] == '[' || text[at] == '{') - (text[at] == ']' || text[at] == '}');
      ++at;
    }
    std::size_t valueEnd = at;
    while (isJsonSpace(text[valueEnd - 1])) --valueEnd;
    members.insert_or_assign(std::move(key), std::string(text.substr(valueStart, valueEnd - valueStart)));
    if (text[at] == ',') ++at;
    skipSpace();
  }
  return members;
}

bool writeDurably(const fs::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                       fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

std::string draftPrefix(const fs::path& path) {
  return path.filename().string() + ".new-";
}

bool replace(const fs::path& path, const std::string& text) {
  std::error_code error;
  // A folder or a device of that name is not ours to replace.
  if (path.empty() || (fs::exists(path, error) && !fs::is_regular_file(path, error))) return false;
  fs::create_directories(path.parent_path(), error);
  const fs::path draft = path.parent_path() / (draftPrefix(path) + std::to_string(getpid()));
  if (writeDurably(draft, text) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  fs::remove(draft, error);
  return false;
}

}  // namespace

PreferencesFile::PreferencesFile(const fs::path& path) {
  // Through a link it is the file behind it that gets replaced.
  std::error_code error;
  path_ = fs::weakly_canonical(path, error);
  if (error) path_ = path;
}

PreferencesFile::~PreferencesFile() {
  if (lock_ >= 0) close(lock_);
}

Preferences PreferencesFile::load() {
  Preferences preferences;
  storedTexts_.clear();
  storedValues_.clear();
  unreadable_ = false;
  if (std::error_code error; fs::is_regular_file(path_, error)) {
    const Contents contents = contentsOf(path_);
    const json stored = contents.error ? json() : json::parse(contents.text, nullptr, false);
    if (contents.error) {
      // Perhaps it belongs to someone else, or the disk is failing: either way it is not ours to replace.
      unreadable_ = true;
      engine::log::warn("The preferences in ", path_.string(), " cannot be read (", std::strerror(contents.error),
                        "); playing from the defaults, and the file is left as it is");
    } else if (stored.is_object()) {
      storedTexts_ = memberTexts(contents.text);
      for (const auto& item : stored.items()) {
        if (auto value = valueOf(item.value())) {
          storedValues_.emplace(item.key(), *value);
          preferences.set(item.key(), std::move(*value));
        }
      }
    } else {
      keepAside();
    }
  }
  savedRevision_ = preferences.revision();
  return preferences;
}

namespace {

// The values that the game has kept as they were stored, and every other in the game's own writing, in the layout
// of a JSON object indented by two.
std::string textOf(const Preferences& preferences, std::map<std::string, std::string, std::less<>> members,
                   const Preferences::Values& storedValues) {
  for (const auto& [key, value] : preferences.values()) {
    const auto stored = storedValues.find(key);
    if (stored != storedValues.end() && stored->second == value) continue;
    std::visit(
        [&](const auto& plain) {
          members.insert_or_assign(key, json(plain).dump(-1, ' ', false, json::error_handler_t::replace));
        },
        value);
  }
  if (members.empty()) return "{}\n";
  std::string text = "{";
  for (const auto& [key, member] : members) {
    text += text.size() > 1 ? ",\n  " : "\n  ";
    text += json(key).dump(-1, ' ', false, json::error_handler_t::replace) + ": " + member;
  }
  return text + "\n}\n";
}

}  // namespace

void PreferencesFile::save(const Preferences& preferences) {
  if (unreadable_ || preferences.revision() == savedRevision_) return;
  if (claim() == Claim::another) {
    if (!std::exchange(complained_, true)) {
      engine::log::warn("Another copy of the game keeps the preferences in ", path_.string(),
                        "; these are not saved over them");
    }
    return;
  }
  if (replace(path_, textOf(preferences, storedTexts_, storedValues_))) {
    savedRevision_ = preferences.revision();
  } else if (!std::exchange(complained_, true)) {
    engine::log::warn("The preferences cannot be saved to '", path_.string(), "'; playing on without");
  }
}

void PreferencesFile::saveSoon(const Preferences& preferences, Clock::time_point now) {
  if (now < nextSave_ || preferences.revision() == savedRevision_) return;
  nextSave_ = now + kSaveInterval;
  save(preferences);
}

PreferencesFile::Claim PreferencesFile::claim() {
  if (lock_ >= 0) return Claim::ours;
  std::error_code error;
  if (path_.empty() || (fs::exists(path_, error) && !fs::is_regular_file(path_, error))) return Claim::none;
  fs::create_directories(path_.parent_path(), error);
  // Not inherited by what the game starts, such as the browser for a link, which may outlive it.
  const int lock = open((path_.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock < 0) return Claim::none;
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    const bool taken = errno == EWOULDBLOCK;
    close(lock);
    return taken ? Claim::another : Claim::none;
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
  std::string aside = path_.string() + ".damaged";
  for (int copy = 2; fs::exists(aside, error); ++copy) aside = path_.string() + ".damaged-" + std::to_string(copy);
  fs::rename(path_, aside, error);
  engine::log::warn("The preferences in ", path_.string(), " are damaged",
                    error ? std::string() : " and were kept as " + aside, "; starting from the defaults");
}

}  // namespace platform
