// Whole walkthroughs without a window: how fast they run, and whether anything would be loaded on the way.
#include <set>
#include <sstream>

#include "benchmarks.h"
#include "engine/engine.h"
#include "play/walkthrough.h"
#include "scenes/catalogue.h"

namespace bench {
namespace {

using engine::world;

// Looks at every frame for pictures and sounds that were not in the manifest when their scene opened.
class LateLoadWatch final : public engine::Component {
 public:
  std::set<std::string_view> late;

  void onLateFrame() override {
    if (std::exchange(scene_, world().scenesOpened()) != world().scenesOpened()) loaded_ = world().manifest();
    const engine::DrawList& list = world().draw();
    for (const engine::DrawItem& item : list.items) check(item.quad.sprite, loaded_.pictures);
    for (const engine::Quad& mask : list.masks) check(mask.sprite, loaded_.pictures);
    for (const engine::Voice& voice : world().voices()) check(voice.clip, loaded_.sounds);
  }

 private:
  template <class Asset>
  void check(Asset asset, const std::set<Asset>& loaded) {
    if (asset && !loaded.contains(asset) && late.insert(asset->name).second) {
      engine::log::error(asset->name, " is loaded in the middle of ", world().scene()->id);
    }
  }

  engine::Manifest loaded_;
  int scene_ = 0;
};

void walk(play::Rig& rig, const engine::SceneEntry& scene) {
  const auto* script = play::Walkthrough::of(scene.id);
  if (!script) throw std::runtime_error(scene.id + " has no walkthrough");
  std::ostringstream report;
  if (!script->walk(rig, report)) throw std::runtime_error(report.str());
}

}  // namespace

void walkthrough(benchmark::State& state, const engine::SceneEntry* scene) {
  double secondsPlayed = 0;
  for (auto _ : state) {
    timeOnly(state, [&] {
      play::Rig rig(scenes::catalogue(), *scene, {});
      walk(rig, *scene);
      secondsPlayed += rig.world().realTime();
    });
  }
  // Seconds of play a second, which is the multiple of real time.
  state.counters["secondsPlayed"] = benchmark::Counter(secondsPlayed, benchmark::Counter::kIsRate);
}

void lateLoads(benchmark::State& state, const engine::SceneEntry* scene) {
  for (auto _ : state) {
    play::Rig rig(scenes::catalogue(), *scene, {});
    const engine::Obj watcher = engine::Object::create("Late-load watch");
    watcher->persist();
    const auto watch = watcher->add<LateLoadWatch>();
    timeOnly(state, [&] { walk(rig, *scene); });
    state.counters["late"] = static_cast<double>(watch->late.size());
  }
}

}  // namespace bench
