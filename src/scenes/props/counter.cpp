#include "scenes/props/counter.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

class Heap final : public Component {
 public:
  Obj layer;

  void onLateFrame() override {
    constexpr float kFull = 0.85F;  // the alpha at which the steps are about to finish
    object()->setScale(std::sqrt(std::clamp(layer->alpha() / kFull, 0.0F, 1.0F)));
    // A step may give the layer another look, such as the cream of the cone that fills it: the heap is of that.
    const Obj picture = object()->child(0);
    if (picture->sprite() != layer->sprite()) picture->setSprite(layer->sprite());
  }
};

class ComesUp final : public Component {
 public:
  std::function<bool()> wanted;
  float patience = 0;
  float height = 0;
  bool upAtOnce = false;  // wanted on its first frame, it is already standing there

  void onLateFrame() override {
    if (std::exchange(upAtOnce, false) && wanted()) {
      wantedFor_ = patience + 1;
      object()->setLocalPosition({object()->localPosition().x, height});
      return;
    }
    constexpr float kEasing = 0.12F;
    constexpr float kLeastStep = 0.01F;
    // It makes way briskly, so that nothing of it lingers at the edge beside what has taken its place.
    constexpr float kLeavingStep = 0.45F;
    wantedFor_ = wanted() ? wantedFor_ + 1.0F / kFramesPerSecond : 0;
    const Vec3 now = object()->localPosition();
    const bool up = wantedFor_ > patience;
    const Vec3 goal{now.x, up ? height : kParked};
    if (now == goal) return;
    const float step = up ? std::max(kLeastStep, (goal - now).length() * kEasing) : kLeavingStep;
    object()->setLocalPosition(moveTowards(now, goal, step));
  }

 private:
  float wantedFor_ = 0;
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

Obj heapsUp(Obj layer, Vec2 foot) {
  const Obj heap = group(layer, {.name = "heap", .at = foot, .scale = 0});
  sprite(heap, layer->sprite(), {.at = foot * -1});
  heap->add<Heap>()->layer = layer;
  layer->disable<Graphic>();
  return layer;
}

bool isOnStage(Obj thing) {
  constexpr Rect kStageAndWings = Rect::around({}, {20, 19});
  return thing && thing->shown() && kStageAndWings.contains(thing->position().xy());
}

void comesUpWhile(Obj scenery, std::function<bool()> wanted, float patience, bool upAtOnce) {
  const auto rising = scenery->add<ComesUp>();
  rising->wanted = std::move(wanted);
  rising->patience = patience;
  rising->upAtOnce = upAtOnce;
  rising->height = scenery->localPosition().y;
  scenery->setLocalPosition({scenery->localPosition().x, kParked});
}

}  // namespace scenes::props
