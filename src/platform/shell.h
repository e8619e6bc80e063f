// The machine around a world: its window, loudspeaker, input and clock, and the main loop that ties them to it.
#pragma once

#include "engine/world.h"
#include "platform/frame_clock.h"
#include "platform/mixer.h"
#include "platform/preferences_file.h"
#include "platform/renderer.h"
#include "platform/vibrator.h"
#include "platform/window.h"

namespace platform {

class Shell final : public engine::Device {
 public:
  // Throws a FatalError if there is no display or the game's files are missing.
  // The pictures loaded ahead are the first scene's, which then need not wait for them.
  explicit Shell(bool fullScreen = false, PicturesAhead ahead = {});

  // Plays until the game quits, the window is closed or the process is told to end, and keeps the preferences saved.
  // A FatalError, such as a missing picture, ends it too, once the preferences are saved.
  void run(engine::World& world, PreferencesFile& file);
  // For a world that someone else steps and sends input to: shows one frame, at the game's pace. False once the
  // window has been closed.
  bool watch(engine::World& world);

  engine::Vec2 screenSize() const { return window_.size().pixels; }
  // Waits for the scene's sounds, which are decoded while it plays.
  void finishLoading() { mixer_.finishLoading(); }
  bool isFullScreen() const { return window_.isFullScreen(); }

  void openUrl(const std::string& url) override;
  void vibrate(int milliseconds) override { vibrator_.vibrate(milliseconds); }
  void cancelVibration() override { vibrator_.cancel(); }
  bool keepsPreferences() const override { return file_ && file_->keeps(); }
  engine::ScreenShot captureScreen() override;

 private:
  void handle(const SDL_Event& event, engine::World& world);
  void setInBackground(bool inBackground, engine::World& world);
  void advance(engine::World& world);
  void show(engine::World& world);
  void rest();

  Window window_;
  Renderer renderer_;
  Mixer mixer_;
  Vibrator vibrator_;
  FrameClock clock_;
  const PreferencesFile* file_ = nullptr;  // while it runs
  int scenesShown_ = 0;
  int stillFrames_ = 0;  // shown in a row with nothing drawn
  bool inBackground_ = false;
  bool closed_ = false;
  bool heapToHandBack_ = false;  // once the scene's sounds are in
};

}  // namespace platform
