// What the game asks of the machine besides pictures and sound. The base class is a machine that can do none of it,
// which is what a game without a window runs on.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ScreenShot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, from the top row down
};

class Device {
 public:
  virtual ~Device() = default;

  virtual void openUrl(const std::string& /*url*/) {}
  virtual void vibrate(int /*milliseconds*/) {}
  virtual void cancelVibration() {}
  // The whole window as the world stands now.
  virtual ScreenShot captureScreen() { return {}; }
  virtual std::chrono::system_clock::time_point now() const { return std::chrono::system_clock::now(); }
  // Whether what the game stores now will still be there at its next start.
  virtual bool keepsPreferences() const { return true; }
};

}  // namespace engine
