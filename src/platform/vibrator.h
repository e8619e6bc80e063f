// Shakes the device, if it can be shaken. The motor is looked for when it is first needed.
#pragma once

#include <optional>

#include "platform/sdl.h"

namespace platform {

class Vibrator {
 public:
  void vibrate(int milliseconds);
  void cancel();

 private:
  std::optional<Subsystem> haptics_;
  Owned<SDL_Haptic, SDL_HapticClose> motor_;
};

}  // namespace platform
