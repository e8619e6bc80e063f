// Whole walkthroughs without a window: how fast they run, and whether anything would be loaded on the way.
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "benchmarks.h"
#include "engine/engine.h"
#include "play/walkthrough.h"
#include "scenes/catalogue.h"

namespace bench {
namespace {

using engine::world;

// Looks at every frame for pictures and sounds that were not in the manifest when their scene opened, and for pictures
// of a later stage that are shown before they have had a few frames to load.
class LateLoadWatch final : public engine::Component {
 public:
  static constexpr std::int64_t kFramesAhead = 6;

  std::set<std::string_view> late;

  void onLateFrame() override {
    if (std::exchange(scene_, world().scenesOpened()) != world().scenesOpened()) {
      sounds_ = world().manifest().sounds;
      asked_.clear();
      for (const engine::Sprite sprite : world().manifest().pictures) asked_[sprite] = kAtTheStart;
      picturesAsked_ = world().picturesAsked();
    } else if (std::exchange(picturesAsked_, world().picturesAsked()) != world().picturesAsked()) {
      for (const engine::Sprite sprite : world().manifest().pictures) asked_.try_emplace(sprite, world().frame());
    }
    const engine::DrawList& list = world().draw();
    for (const engine::DrawItem& item : list.items) checkPicture(item.quad.sprite);
    for (const engine::Quad& mask : list.masks) checkPicture(mask.sprite);
    for (const engine::Voice& voice : world().voices()) {
      if (voice.clip && !sounds_.contains(voice.clip)) report(voice.clip->name);
    }
  }

 private:
  static constexpr std::int64_t kAtTheStart = std::numeric_limits<std::int64_t>::min() / 2;

  void checkPicture(engine::Sprite sprite) {
    if (!sprite) return;
    const auto found = asked_.find(sprite);
    if (found == asked_.end() || world().frame() - found->second < kFramesAhead) report(sprite->name);
  }

  void report(std::string_view name) {
    if (late.insert(name).second) engine::log::error(name, " is loaded in the middle of ", world().scene()->id);
  }

  std::map<engine::Sprite, std::int64_t> asked_;  // the frame in which each picture was asked for
  std::set<engine::AudioClip> sounds_;
  int scene_ = 0;
  int picturesAsked_ = 0;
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
