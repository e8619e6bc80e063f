#include "platform/preferences_file.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log.h"
#include "platform/files.h"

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

std::string textOf(const Preferences& preferences) {
  json object = json::object();
  for (const auto& entry : preferences.values()) {
    std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
  }
  return object.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool writeDurably(const fs::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                       fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

bool replace(const fs::path& path, const std::string& text) {
  std::error_code error;
  // A folder or a device of that name is not ours to replace.
  if (path.empty() || (fs::exists(path, error) && !fs::is_regular_file(path, error))) return false;
  fs::create_directories(path.parent_path(), error);
  const fs::path draft = path.string() + ".new-" + std::to_string(getpid());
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

Preferences PreferencesFile::load() {
  Preferences preferences;
  if (std::error_code error; fs::is_regular_file(path_, error)) {
    const auto bytes = readFile(path_).value_or(std::vector<std::byte>{});
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    const json stored = json::parse(text, text + bytes.size(), nullptr, false);
    if (stored.is_object()) {
      for (const auto& item : stored.items()) {
        if (auto value = valueOf(item.value())) preferences.set(item.key(), std::move(*value));
      }
    } else {
      keepAside();
    }
  }
  savedRevision_ = preferences.revision();
  return preferences;
}

void PreferencesFile::save(const Preferences& preferences) {
  if (preferences.revision() == savedRevision_) return;
  if (replace(path_, textOf(preferences))) {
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

void PreferencesFile::keepAside() {
  std::error_code error;
  std::string aside = path_.string() + ".damaged";
  for (int copy = 2; fs::exists(aside, error); ++copy) aside = path_.string() + ".damaged-" + std::to_string(copy);
  fs::rename(path_, aside, error);
  engine::log::warn("The preferences in ", path_.string(), " are damaged",
                    error ? std::string() : " and were kept as " + aside, "; starting from the defaults");
}

}  // namespace platform
