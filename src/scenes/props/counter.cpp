#include "scenes/props/counter.h"

#include "art/kitchen.h"

namespace scenes::props {
namespace {

class Shadow final : public Component {
 public:
  void onLateFrame() override {
    constexpr float kFadeStep = 0.12F;
    const Obj item = object()->parent();
    const bool stands = item->angle() == 0 && pointer().held() != item;
    object()->setAlpha(stands ? std::min(1.0F, object()->alpha() + kFadeStep) : 0);
  }
};

}  // namespace

Pose ordered(Pose pose, int order) {
  pose.order = pose.order.value_or(order);
  return pose;
}

Obj shadow(Obj item, float y, float width) {
  const float stretch = width / sizeOf(art::kitchen::shadow).x;
  const Obj patch = sprite(item, art::kitchen::shadow,
                           {.name = "shadow", .at = {0, y}, .scale = {stretch, std::min(stretch, 1.3F)}, .lift = -2});
  patch->add<Shadow>();
  return patch;
}

}  // namespace scenes::props
