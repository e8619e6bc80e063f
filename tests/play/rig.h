// One run of one scene for a simulated player: the real game, from empty preferences, stepped frame by frame without a
// window. The player looks at the world and sends it input events; the rig counts, takes pictures, and can show the
// run.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/world.h"

namespace game {
class HouseAds;
}

namespace play {

// A player cannot go on. The text says where and why.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr int framesIn(float seconds) {
  return static_cast<int>(seconds * engine::kFramesPerSecond + 0.5F);
}

int storedCoins();

class Rig {
 public:
  struct Options {
    std::uint64_t seed = 1;
    std::filesystem::path shots;  // where pictures go; empty for none
    bool watch = false;
    engine::Preferences preferences;
    std::function<void(engine::World&)> afterEachFrame;  // once the frame is done, say to look at it
  };

  // Lets the persistent objects run until their ads are loaded, then opens the scene.
  Rig(const engine::Catalogue& catalogue, const engine::SceneEntry& scene, Options options);
  ~Rig();

  engine::World& world() { return *world_; }
  void step();
  // Opens the scene again, as when the child comes back to it.
  void reopen();
  // Whether another scene has opened, or this one anew, since the rig last opened it.
  bool hasLeft() const { return world_->scenesOpened() != visit_; }
  // Counts the scene that is open now, which the scene itself opened again, as the visit.
  void stayIn() { visit_ = world_->scenesOpened(); }
  // `at` is in the world.
  void send(engine::InputEvent::Kind kind, engine::Vec2 at = {}, std::int64_t finger = 0);
  // Saves the stage as <name>.png, if pictures were asked for.
  void shoot(const std::string& name);

  int frames() const { return frames_; }
  int interstitials() const;
  int errors() const;

  // The close button of the full-screen ad that is showing, or none.
  engine::Obj adCloseButton() const;

 private:
  class Machine;

  void checkNothingLoadsLate();

  const engine::SceneEntry& scene_;
  Options options_;
  int errorsBefore_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<engine::World> world_;
  engine::Manifest loaded_;
  std::set<engine::Sprite> unready_;
  engine::Ref<game::HouseAds> ads_;
  int scenesOpened_ = 0;
  int visit_ = 0;
  int frames_ = 0;
};

}  // namespace play
