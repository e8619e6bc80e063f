/*
 * Rumbles the first haptic device, opened on the first request; while none is held, cancelling
 * does nothing.
 */
#include "platform/vibrator.h"

namespace platform {

void Vibrator::vibrate(int milliseconds) {
  // Even a failed start fills `haptics_`, so the device is looked for only once.
  if (!haptics_ && haptics_.emplace(SDL_INIT_HAPTIC) && SDL_NumHaptics() > 0) {
    motor_.reset(SDL_HapticOpen(0));
    if (motor_ && SDL_HapticRumbleInit(motor_.get()) != 0) motor_.reset();
  }
  constexpr float kStrength = 0.6F;
  if (motor_ && milliseconds > 0) SDL_HapticRumblePlay(motor_.get(), kStrength, milliseconds);
}

void Vibrator::cancel() {
  if (motor_) SDL_HapticRumbleStop(motor_.get());
}

}  // namespace platform
