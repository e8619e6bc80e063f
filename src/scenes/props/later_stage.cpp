/*
 * Each call puts a small watcher on the stage that tests its condition once a frame. When the
 * condition first holds, the watcher passes its stage number to the world, through `nearStage` or
 * `leaveStage`, and is done.
 */
#include "scenes/props/later_stage.h"

#include <string>
#include <utility>

namespace scenes::props {
namespace {

class StageWatch final : public Component {
 public:
  int stage = 0;
  std::function<bool()> when;
  void (World::*then)(int) = nullptr;

  void onFrame() override {
    if (!when()) return;
    (world().*then)(stage);
    // Without this the world would be told again in every later frame in which the condition
    // holds.
    object()->destroy();
  }
};

void watch(const std::string& name, int stage, std::function<bool()> when, void (World::*then)(int)) {
  const auto watch = group(kStage, {.name = name + std::to_string(stage)})->add<StageWatch>();
  watch->stage = stage;
  watch->when = std::move(when);
  watch->then = then;
}

}  // namespace

void nearStageWhen(int stage, std::function<bool()> near) {
  watch("near stage ", stage, std::move(near), &World::nearStage);
}

void leaveStageWhen(int stage, std::function<bool()> done) {
  watch("done with stage ", stage, std::move(done), &World::leaveStage);
}

}  // namespace scenes::props
