// The game's log. Each call joins its arguments, texts and numbers, into one line.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::log {

enum class Level { debug, info, warn, error, off };

// Lines below this level are not printed. The default is info.
void setLevel(Level level);
// How many errors the program has logged, printed or not.
int errorCount();

// While one exists it collects every line, of every level, instead of the console.
class Capture {
 public:
  struct Line {
    Level level;
    std::string text;
  };

  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  bool contains(std::string_view part) const;
  // Returns the errors logged so far and forgets them.
  std::vector<std::string> takeErrors();

  std::vector<Line> lines;

 private:
  Capture* outer_;
};

namespace detail {
bool isWanted(Level level);
void write(Level level, std::string text);
std::string number(double value);

template <class T>
void append(std::string& line, const T& part) {
  if constexpr (std::is_floating_point_v<T>) {
    line += number(part);
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>) {
    line += std::to_string(part);
  } else {
    line += part;
  }
}
}  // namespace detail

template <class... Parts>
std::string join(const Parts&... parts) {
  std::string line;
  (detail::append(line, parts), ...);
  return line;
}

template <class... Parts>
void write(Level level, const Parts&... parts) {
  if (detail::isWanted(level)) detail::write(level, join(parts...));
}

// clang-format off
template <class... Parts> void debug(const Parts&... parts) { write(Level::debug, parts...); }
template <class... Parts> void info(const Parts&... parts) { write(Level::info, parts...); }
template <class... Parts> void warn(const Parts&... parts) { write(Level::warn, parts...); }
template <class... Parts> void error(const Parts&... parts) { write(Level::error, parts...); }
// clang-format on

}  // namespace engine::log
