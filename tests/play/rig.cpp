/*
 * Runs one scene in a world of its own, on a device made for tests. The constructor first lets the
 * hub run, then opens the scene; after that a player alternates between send and step. Each step
 * advances the world, checks that no asset turns up late, calls the frame hook and feeds the
 * window if there is one. Errors go to the engine's log, and the rig counts those added since it
 * was made.
 */
#include "play/rig.h"

#include <algorithm>

#include "engine/log.h"
#include "game/ads/ad_controller.h"
#include "game/ads/house_ads.h"
#include "platform/cpu_rasterizer.h"
#include "platform/renderer.h"
#include "platform/shell.h"

namespace play {
namespace {

using engine::Obj;
using engine::World;

constexpr float kSecondsInTheHub = 1;
constexpr engine::Vec2 kShotSize{1280, 720};

template <class Asset>
void reportNew(const std::set<Asset>& now, std::set<Asset>& known) {
  if (now.size() == known.size()) return;
  for (const Asset asset : now) {
    // The insertion both asks and remembers, so an asset is reported once and not again on every
    // later frame.
    if (!known.insert(asset).second) continue;
    engine::log::error(asset->name, " would be loaded in the middle of a scene: name it while the scene is built");
  }
}

}  // namespace

int storedCoins() {
  return engine::prefs().getInt("TotalCoins");
}

// A device that opens no links, and whose clock is the game's own, so that a run repeats exactly.
class Rig::Machine final : public engine::Device {
 public:
  // Whatever the player does, the game must not leave for the store without a grown-up.
  void openUrl(const std::string& url) override { engine::log::error("A link out of the game opened: ", url); }
  // Time moves only as frames are stepped, and stands at the clock's epoch while there is no
  // world.
  std::chrono::system_clock::time_point now() const override {
    const World* world = World::current();
    return std::chrono::system_clock::time_point(
        std::chrono::milliseconds(world ? world->frame() * 1000 / engine::kFramesPerSecond : 0));
  }

  // The renderer is made at the first picture, so a run without pictures never builds one. The
  // screen size is swapped for the drawing and put back, so that the picture's size does not carry
  // over into the game.
  engine::ScreenShot draw(World& world) {
    if (!renderer_) renderer_.emplace(rasterizer_);
    const engine::Vec2 size = std::exchange(world.screenSize, kShotSize);
    renderer_->draw(world);
    world.screenSize = size;
    return rasterizer_.read();
  }

  std::optional<platform::Shell> shell;

 private:
  platform::CpuRasterizer rasterizer_;
  std::optional<platform::Renderer> renderer_;
};

// The world gets a bare pointer to the machine, so the machine is made first and, being declared
// first, destroyed last. The error count is noted before the world exists, so errors from its
// start-up belong to this run.
Rig::Rig(const engine::Catalogue& catalogue, const engine::SceneEntry& scene, Options options)
    : scene_(scene),
      options_(std::move(options)),
      errorsBefore_(engine::log::errorCount()),
      machine_(std::make_unique<Machine>()) {
  if (options_.watch) machine_->shell.emplace();
  world_ = std::make_unique<World>(World::Setup{
      .catalogue = &catalogue, .device = machine_.get(), .preferences = options_.preferences, .seed = options_.seed});
  // These steps go straight to the world, so they are neither counted as frames nor seen by the
  // frame hook.
  for (int frame = 0; frame < framesIn(kSecondsInTheHub); ++frame) world_->step();
  if (game::AdController::Instance) ads_ = game::AdController::Instance->object()->get<game::HouseAds>();
  reopen();
}

// Defined here because Machine is complete only in this file, and unique_ptr needs the complete
// type to delete it.
Rig::~Rig() = default;

void Rig::reopen() {
  world_->open(scene_);
  // Noted after the opening, so that hasLeft is false until the next scene opens.
  visit_ = world_->scenesOpened();
  checkNothingLoadsLate();
}

void Rig::step() {
  world_->step();
  ++frames_;
  checkNothingLoadsLate();
  if (options_.afterEachFrame) options_.afterEachFrame(*world_);
  if (machine_->shell && !machine_->shell->watch(*world_)) throw Stuck("the window was closed");
}

void Rig::send(engine::InputEvent::Kind kind, engine::Vec2 at, std::int64_t finger) {
  // Input events carry pixels, as from a real screen, so the world position goes through the
  // camera as it is now.
  world_->send({kind, world_->camera().toPixels()(at), finger});
}

void Rig::shoot(const std::string& name) {
  if (options_.shots.empty()) return;
  create_directories(options_.shots);
  platform::savePng(machine_->draw(*world_), options_.shots / (name + ".png"));
}

int Rig::errors() const {
  return engine::log::errorCount() - errorsBefore_;
}

int Rig::interstitials() const {
  return ads_ ? ads_->timesShown(game::AdFormat::interstitial) : 0;
}

Obj Rig::adCloseButton() const {
  return ads_ && ads_->screen->shown() ? ads_->screen->find("closeAd") : Obj{};
}

void Rig::checkNothingLoadsLate() {
  // A newly opened scene sets a new baseline: what its manifest names at this point counts as
  // loaded on time, and the sprites already reported are forgotten.
  if (scenesOpened_ != world_->scenesOpened()) {
    scenesOpened_ = world_->scenesOpened();
    loaded_ = world_->manifest();
    unready_.clear();
    // A later stage's pictures join them when play comes near it.
    for (const auto& stage : loaded_.later) loaded_.pictures.insert(stage.begin(), stage.end());
  }
  reportNew(world_->manifest().pictures, loaded_.pictures);
  reportNew(world_->manifest().sounds, loaded_.sounds);

  // A picture of a later stage that play has not come near is not loaded yet, and one of a stage that play is done
  // with is no longer.
  const auto& manifest = world_->manifest();
  // With no stage waiting and none let go, there is nothing further to find, and the cost of
  // building the draw list on each frame is saved.
  if (std::ranges::all_of(manifest.later, &std::set<engine::Sprite>::empty) && manifest.letGo.empty()) return;
  const auto check = [&](engine::Sprite sprite) {
    // A sprite is reported once per scene, though it may be drawn on many frames.
    if (sprite && !manifest.pictures.contains(sprite) && unready_.insert(sprite).second) {
      engine::log::error(sprite->name, manifest.letGo.contains(sprite)
                                           ? " is shown after play was done with its stage"
                                           : " is shown before play has come near its stage");
    }
  };
  const engine::DrawList& list = world_->draw();
  for (const engine::DrawItem& item : list.items) check(item.quad.sprite);
  for (const engine::Quad& mask : list.masks) check(mask.sprite);
}

}  // namespace play
