/*
 * Counts errors and sends each wanted line either to the innermost Capture or to a console logger
 * on stderr. The threshold, the count and the current capture are plain globals without a lock.
 */
#include "engine/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace engine::log {
namespace {

Level threshold = Level::info;
int errors = 0;
Capture* capture = nullptr;

spdlog::logger& console() {
  // Made on the first printed line; its own level lets debug through, so the threshold alone
  // decides.
  static spdlog::logger logger = [] {
    spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_level(spdlog::level::debug);
    made.set_pattern("%l: %v");
    return made;
  }();
  return logger;
}

}  // namespace

void setLevel(Level level) {
  threshold = level;
}

int errorCount() {
  return errors;
}

// Captures nest: the new one takes over and its destructor reinstates the outer one, so they must
// end in reverse order.
Capture::Capture() : outer_(std::exchange(capture, this)) {}

Capture::~Capture() {
  capture = outer_;
}

bool Capture::contains(std::string_view part) const {
  return std::ranges::any_of(lines, [part](const Line& line) { return line.text.find(part) != std::string::npos; });
}

std::vector<std::string> Capture::takeErrors() {
  std::vector<std::string> taken;
  std::erase_if(lines, [&taken](const Line& line) {
    if (line.level == Level::error) taken.push_back(line.text);
    return line.level == Level::error;
  });
  return taken;
}

bool detail::isWanted(Level level) {
  // Errors pass even when the threshold is off, because write() has to count them; it then leaves
  // them unprinted.
  return capture || level >= std::min(threshold, Level::error);
}

void detail::write(Level level, std::string text) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err, spdlog::level::off};
  if (level == Level::error) ++errors;
  if (capture) {
    capture->lines.push_back({level, std::move(text)});
  } else if (level >= threshold) {
    console().log(kLevels[static_cast<int>(level)], text);
  }
}

std::string detail::number(double value) {
  return fmt::format("{:g}", value);
}

}  // namespace engine::log
