#include "game/frame/heart_beat.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kGrowRate = 5.5F;
constexpr float kShrinkRate = 2;
constexpr float kRest = 0.1F;

float smoothstep(float progress) {
  const float t = std::clamp(progress, 0.F, 1.F);
  return t * t * (3 - 2 * t);
}

}  // namespace

// A disabled component is not told that its object is hidden, yet its last beat may still be running. This one is
// never disabled, so it always hears.
class HeartBeatAnimationEffect::HideWatch final : public Component {
 public:
  void onDisable() override {
    for (const auto heart : object()->getAll<HeartBeatAnimationEffect>()) heart->cutShort();
  }
};

void HeartBeatAnimationEffect::onStart() {
  animationFlag = true;
  startScale_ = object()->scale().xy();
  endScale_ = startScale_ * intensity;
  if (!object()->get<HideWatch>()) object()->add<HideWatch>();
}

void HeartBeatAnimationEffect::onFrame() {
  if (!animationFlag) return;
  animationFlag = false;
  start(beat());
}

Routine HeartBeatAnimationEffect::beat() {
  co_await seconds(delay);
  offRest_ = true;
  co_await swell(startScale_, endScale_, kGrowRate);
  if (object()->scale().x >= endScale_.x) co_await swell(endScale_, startScale_, kShrinkRate);
  offRest_ = false;
  // Something else has taken charge of the scale.
  if (object()->scale().x > startScale_.x) co_return;
  co_await seconds(kRest);
  animationFlag = true;
}

Routine HeartBeatAnimationEffect::swell(Vec2 from, Vec2 to, float rate) {
  for (float progress = 0; progress <= 1;) {
    progress += world().frameTime() * rate * animSpeed;
    resize(mix(from, to, smoothstep(progress)));
    co_await nextFrame();
  }
}

void HeartBeatAnimationEffect::cutShort() {
  if (offRest_) resize(startScale_);
  offRest_ = false;
  animationFlag = true;
}

void HeartBeatAnimationEffect::resize(Vec2 scale) {
  object()->setScale({scale.x, scale.y, object()->scale().z});
}

}  // namespace game
