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
  startScaleX = object()->scale().x;
  startScaleY = object()->scale().y;
  endScaleX = startScaleX * intensity;
  endScaleY = startScaleY * intensity;
  if (!object()->get<HideWatch>()) object()->add<HideWatch>();
}

void HeartBeatAnimationEffect::onFrame() {
  if (!animationFlag) return;
  animationFlag = false;
  start(beat());
}

Routine HeartBeatAnimationEffect::beat() {
  const Vec2 resting{startScaleX, startScaleY};
  const Vec2 swollen{endScaleX, endScaleY};
  co_await seconds(delay);
  offRest_ = true;
  co_await swell(resting, swollen, kGrowRate);
  if (object()->scale().x >= endScaleX) co_await swell(swollen, resting, kShrinkRate);
  offRest_ = false;
  // Something else has taken charge of the scale.
  if (object()->scale().x > startScaleX) co_return;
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
  if (offRest_) resize({startScaleX, startScaleY});
  offRest_ = false;
  animationFlag = true;
}

void HeartBeatAnimationEffect::resize(Vec2 scale) {
  object()->setScale({scale.x, scale.y, object()->scale().z});
}

}  // namespace game
