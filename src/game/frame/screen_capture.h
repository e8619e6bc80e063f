// The camera button: the controls step aside for a moment while the screen is captured. The picture is not kept.
#pragma once

#include "game/prelude.h"

namespace game {

class ScreenCapture {
 public:
  List<Obj> HideItems;  // only things that are always visible, since all of them are shown afterwards
  Ref<AudioSource> CaptureSound;
  Obj cameraLight;  // a flash, if the scene has one

  // `screen` is the component that has this as a member, and runs its routines.
  void take(Component& screen);

 private:
  // A child may tap the camera as fast as it comes back, but the flash lights at most three times a second.
  static constexpr std::int64_t kFramesBetweenFlashes = engine::kFramesPerSecond / 3;

  static Routine TakeScreenshotAndSave();
  Routine Reactive();
  void setPosing(bool posing);

  std::optional<std::int64_t> lastFlash_;
};

}  // namespace game
