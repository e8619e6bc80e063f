// Keeps the game at 60 frames a second, whatever the display and the machine do.
#pragma once

#include <algorithm>
#include <chrono>

#include "engine/world.h"

namespace platform {

using Clock = std::chrono::steady_clock;

class FrameClock {
 public:
  static constexpr Clock::duration kFrame = Clock::duration(std::chrono::seconds(1)) / engine::kFramesPerSecond;
  // After a longer stall the game goes on from where it was, rather than racing to catch up.
  static constexpr int kMostFramesAtOnce = 6;

  // Forgets the time that has passed: the next frame is due now.
  void restart(Clock::time_point now) { next_ = now; }
  Clock::time_point nextFrame() const { return next_; }

  // How many frames to run now.
  int takeDue(Clock::time_point now) {
    if (now < next_) return 0;
    next_ = std::max(next_, now - kFrame * (kMostFramesAtOnce - 1));
    const int due = 1 + static_cast<int>((now - next_) / kFrame);
    next_ += kFrame * due;
    return due;
  }

 private:
  Clock::time_point next_;
};

}  // namespace platform
