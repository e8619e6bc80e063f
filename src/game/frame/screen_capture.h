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
  static Routine TakeScreenshotAndSave();
  Routine Reactive();
  void setPosing(bool posing);
};

}  // namespace game
