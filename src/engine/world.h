// The running game: the tree of objects, the clock, and the frame that drives every part of the engine. It needs no
// window and no sound device; the platform feeds it input, steps it 60 times a second, and shows and plays what it
// says.
//
// There is one world at a time, and game code reaches it through the functions at the end of this file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/callback.h"
#include "engine/camera.h"
#include "engine/catalogue.h"
#include "engine/device.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/preferences.h"
#include "engine/random.h"

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr int kStepsPerSecond = 50;

enum class AppState : std::uint8_t { foreground, background };

struct Systems;

class World {
 public:
  struct Setup {
    const Catalogue* catalogue = nullptr;  // must outlive the world, as must the device
    Device* device = nullptr;
    Preferences preferences;
    std::uint64_t seed = 1;
  };

  World() : World(Setup{}) {}
  // Builds and starts the catalogue's persistent objects, but opens no scene.
  explicit World(Setup setup);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that exists, or null.
  static World* current() { return current_; }

  // For whoever runs the game.

  // Replaces the scene now. Never from inside a frame.
  void open(const SceneEntry& scene);
  // Runs `builder`; the objects it makes wake when it returns, and then start.
  void build(const std::function<void()>& builder);
  // Queues an event for the next frame.
  void send(InputEvent event) { input_.push_back(event); }
  void step();
  // Valid until the next call.
  const DrawList& draw();
  std::vector<Voice> voices() const;
  const Manifest& manifest() const { return manifest_; }
  // Grows with every scene that opens: the sign to load what the manifest lists.
  int scenesOpened() const { return scenesOpened_; }
  // Grows whenever the manifest gains pictures while its scene plays, as when play comes near a later stage: the sign
  // to load them, ahead of need and away from the frame.
  int picturesAsked() const { return picturesAsked_; }
  // Grows whenever the manifest loses pictures while its scene plays, as when play is done with a stage: the sign to
  // let them go.
  int picturesLetGo() const { return picturesLetGo_; }
  bool wantsToQuit() const { return quit_; }

  Vec2 screenSize{1280, 720};  // of the window, in pixels
  EventWith<AppState> appStateChanged;

  // For the game.

  // Changes the scene at the end of the frame. An unknown name is logged, and the game stays.
  void loadScene(std::string_view name);
  // While the scene is being built: the pictures that `builder` turns into sprites belong to a later stage, which
  // need not be in memory until play comes near it, and all else that it makes is built as usual. Returns the stage's
  // number. A picture that the scene shows from its start is loaded with it; one of several later stages, with the
  // first of them that play comes near.
  int buildLater(const std::function<void()>& builder);
  // Play has come near a later stage, whose pictures are then loaded while it plays on. Say it a few frames before
  // the first of them is shown: loading takes some hundredths of a second.
  void nearStage(int stage);
  // Play is done with a stage, and never comes back to it: those of its pictures that nothing else of the scene names
  // leave the manifest, to make room for the stages to come. A stage shown from the scene's start is built later and
  // brought near at once.
  void leaveStage(int stage);
  // Null before the first scene.
  const SceneEntry* scene() const { return scene_; }
  const Catalogue& catalogue() const { return *catalogue_; }
  void quit() { quit_ = true; }

  // Searches find only objects that are shown, in tree order.
  List<Obj> findAll(const std::function<bool(Object&)>& matches) const;
  Obj find(std::string_view name) const;
  List<Obj> findTagged(std::string_view tag) const;
  // The objects at the top of the tree, hidden ones included.
  List<Obj> roots() const { return root_->children(); }

  float timeScale = 1;
  std::int64_t frame() const { return frame_; }
  // Seconds since the app started.
  double time() const { return time_; }
  double realTime() const { return static_cast<double>(frame_) / kFramesPerSecond; }
  // Of this frame, in game time.
  float frameTime() const { return timeScale / kFramesPerSecond; }

  Preferences preferences;
  Random random;
  Pointer pointer;
  Camera& camera() const { return *camera_; }
  Device& device() const { return *device_; }
  // For a machine that is made after the world, such as a window that opens while the first scene is being loaded.
  // It must outlive the world.
  void useDevice(Device& device) { device_ = &device; }

  // For the engine's own parts.
  Systems& systems() const { return *systems_; }
  void notePicture(Sprite sprite);
  void noteSound(AudioClip clip);

 private:
  friend class Component;
  friend class Object;
  friend struct Placement;

  void addCamera();
  void clearScene();
  void runStarts();
  void runSteps();
  void callAll(const std::vector<Ref<Component>>& components, void (Component::*hook)());
  void sweep();

  inline static World* current_ = nullptr;

  const Catalogue* catalogue_;
  Device* device_;
  std::unique_ptr<Systems> systems_;
  std::unique_ptr<Object> root_;
  Ref<Camera> camera_;
  const SceneEntry* scene_ = nullptr;
  const SceneEntry* nextScene_ = nullptr;
  Manifest manifest_;
  Manifest persistentManifest_;
  std::vector<InputEvent> input_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> stepping_;
  std::vector<Ref<Component>> everyFrame_;
  std::vector<Ref<Component>> everyLateFrame_;
  std::vector<Obj> toSweep_;
  std::int64_t frame_ = 0;
  std::int64_t steps_ = 0;
  double time_ = 0;
  int scenesOpened_ = 0;
  int picturesAsked_ = 0;
  int picturesLetGo_ = 0;
  int stageBeingBuilt_ = -1;
  // Every picture named while each later stage was built, and those named outside any, which are never let go.
  std::vector<std::set<Sprite>> named_;
  std::set<Sprite> unstaged_;
  std::vector<bool> left_;
  bool building_ = false;
  bool quit_ = false;
};

inline World& world() {
  return *World::current();
}
inline Preferences& prefs() {
  return world().preferences;
}
inline Random& rng() {
  return world().random;
}
inline Pointer& pointer() {
  return world().pointer;
}
inline void loadScene(std::string_view name) {
  world().loadScene(name);
}
// The active scene's name, which loadScene takes to mean "again".
std::string sceneName();

}  // namespace engine
