#include "scenes/props/later_stage.h"

#include <string>
#include <utility>

namespace scenes::props {
namespace {

class StageWatch final : public Component {
 public:
  int stage = 0;
  std::function<bool()> near;

  void onFrame() override {
    if (!near()) return;
    world().nearStage(stage);
    object()->destroy();
  }
};

}  // namespace

void nearStageWhen(int stage, std::function<bool()> near) {
  const auto watch = group(kStage, {.name = "near stage " + std::to_string(stage)})->add<StageWatch>();
  watch->stage = stage;
  watch->near = std::move(near);
}

}  // namespace scenes::props
