// What the game remembers between runs: numbers and texts by key. A whole number kept as a float reads as that
// integer, clamped to the integers' range, and an integer reads as a float; any other value of the wrong type reads as
// the default. The platform loads and saves it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  bool has(std::string_view key) const { return values_.contains(key); }
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string fallback = {}) const { return get(key, std::move(fallback)); }

  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, value); }
  void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
  void set(std::string_view key, Value value);

  const Values& values() const { return values_; }
  // Grows with every change, so that whoever saves can tell when there is something to save.
  std::uint64_t revision() const { return revision_; }

 private:
  template <class T>
  T get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  Values values_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine
