#include "play/rig.h"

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
  std::chrono::system_clock::time_point now() const override {
    const World* world = World::current();
    return std::chrono::system_clock::time_point(
        std::chrono::milliseconds(world ? world->frame() * 1000 / engine::kFramesPerSecond : 0));
  }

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

Rig::Rig(const engine::Catalogue& catalogue, const engine::SceneEntry& scene, Options options)
    : scene_(scene),
      options_(std::move(options)),
      errorsBefore_(engine::log::errorCount()),
      machine_(std::make_unique<Machine>()) {
  if (options_.watch) machine_->shell.emplace();
  world_ = std::make_unique<World>(World::Setup{
      .catalogue = &catalogue, .device = machine_.get(), .preferences = options_.preferences, .seed = options_.seed});
  for (int frame = 0; frame < framesIn(kSecondsInTheHub); ++frame) world_->step();
  if (game::AdController::Instance) ads_ = game::AdController::Instance->object()->get<game::HouseAds>();
  reopen();
}

Rig::~Rig() = default;

void Rig::reopen() {
  world_->open(scene_);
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
  if (scenesOpened_ != world_->scenesOpened()) {
    scenesOpened_ = world_->scenesOpened();
    loaded_ = world_->manifest();
  }
  reportNew(world_->manifest().pictures, loaded_.pictures);
  reportNew(world_->manifest().sounds, loaded_.sounds);
}

}  // namespace play
