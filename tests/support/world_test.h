// The fixture for tests that need a running world. It fails a test that logs an error and does not take it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {

// Stand-ins for real assets.
inline constexpr Picture kSquare{"test/square", 100, 100, 50, 50};
inline constexpr Picture kTall{"test/tall", 100, 200, 50, 100};
inline constexpr Sound kBeep{"test/beep", 0.5F};
inline constexpr Sound kTune{"test/tune", 3};

class WorldTest : public testing::Test {
 protected:
  struct RecordingDevice final : Device {
    void openUrl(const std::string& url) override { urls.push_back(url); }
    void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void cancelVibration() override { ++cancelledVibrations; }
    ScreenShot captureScreen() override {
      ++captures;
      return {};
    }
    std::chrono::system_clock::time_point now() const override { return clock; }
    bool keepsPreferences() const override { return keeps; }

    std::vector<std::string> urls;
    std::vector<int> vibrations;
    int cancelledVibrations = 0;
    bool keeps = true;
    int captures = 0;
    std::chrono::system_clock::time_point clock;
  };

  WorldTest() { restart(); }
  ~WorldTest() override {
    world_.reset();
    EXPECT_EQ(logged.takeErrors(), std::vector<std::string>{});
  }

  // A new run of the app, on `scenes`, with the preferences that the last one left.
  void restart() {
    Preferences kept = world_ ? prefs() : Preferences{};
    world_.reset();
    world_.emplace(World::Setup{.catalogue = &scenes, .device = &device, .preferences = std::move(kept)});
  }

  // Adds empty scenes to `scenes`. Call it before any scene is opened.
  void addScenes(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) scenes.scenes.push_back({.id = id, .build = [] {}});
  }

  static void frames(int count = 1) {
    for (int i = 0; i < count; ++i) world().step();
  }
  static void run(float seconds) { frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

  // Each takes one frame. Places are in the world.
  static void touch(InputEvent::Kind kind, Vec3 at, int finger = 0) {
    world().send({kind, world().camera().toPixels()(at.xy()), finger});
    frames();
  }
  static void press(Vec3 at, int finger = 0) { touch(InputEvent::Kind::down, at, finger); }
  static void moveTo(Vec3 at, int finger = 0) { touch(InputEvent::Kind::move, at, finger); }
  static void release(Vec3 at, int finger = 0) { touch(InputEvent::Kind::up, at, finger); }
  static void tap(Vec3 at) {
    press(at);
    release(at);
  }
  static void tap(Obj object) { tap(object->position()); }
  static void drag(Vec3 from, Vec3 to) {
    press(from);
    moveTo(to);
    release(to);
  }

  log::Capture logged;
  RecordingDevice device;
  Catalogue scenes;

 private:
  std::optional<World> world_;
};

inline void PrintTo(const Vec3& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float within = 1e-3F) {
  if ((actual - expected).length() <= within) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                     << testing::PrintToString(expected);
}

}  // namespace engine
