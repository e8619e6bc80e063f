/*
 * Hides the controls, then runs two routines side by side: one captures at the end of the frame,
 * the other restores the controls after two short waits.
 */
#include "game/frame/screen_capture.h"

namespace game {

void ScreenCapture::take(Component& screen) {
  setPosing(true);
  CaptureSound->play();
  screen.start(TakeScreenshotAndSave());
  screen.start(Reactive());
}

Routine ScreenCapture::TakeScreenshotAndSave() {
  co_await endOfFrame();
  world().device().captureScreen();
}

Routine ScreenCapture::Reactive() {
  co_await seconds(0.04F);
  co_await realSeconds(0.06F);
  setPosing(false);
  co_await endOfFrame();
}

void ScreenCapture::setPosing(bool posing) {
  for (const Obj item : HideItems) item->setActive(!posing);
  if (!cameraLight) return;
  const std::int64_t now = world().frame();
  // A skipped flash leaves `lastFlash_` alone, so the gap is counted from the last one that lit.
  if (posing && lastFlash_ && now - *lastFlash_ < kFramesBetweenFlashes) return;
  if (posing) lastFlash_ = now;
  cameraLight->setActive(posing);
}

}  // namespace game
