#include "scenes/playroom/picnic/arm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes::picnic {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

float length(Vec2 v) {
  return std::sqrt((v.x * v.x) + (v.y * v.y));
}

}  // namespace

void Arm::reach(Vec2 hand, float time) {
  from_ = hand_;
  to_ = hand;
  time_ = time;
  elapsed_ = 0;
  if (time <= 0) {
    hand_ = hand;
    pose();
  }
}

void Arm::hold(Obj food, Vec2 fromHand) {
  held_ = food;
  heldAt_ = fromHand;
}

void Arm::onStart() {
  pose();
}

void Arm::onLateFrame() {
  if (elapsed_ < time_) {
    elapsed_ = std::min(time_, elapsed_ + world().frameTime());
    const float t = elapsed_ / time_;
    const float eased = t * t * (3 - (2 * t));
    hand_ = {from_.x + ((to_.x - from_.x) * eased), from_.y + ((to_.y - from_.y) * eased)};
  }
  pose();
}

// The elbow's place follows from the two lengths and the reach, by the law of cosines; a hand out of reach is taken
// as far as the arm goes towards it.
void Arm::pose() {
  const Vec3 shoulder = upper->localPosition();
  const Vec2 toHand{hand_.x - shoulder.x, hand_.y - shoulder.y};
  const float shortest = std::abs(upperLength - foreLength) + 0.01F;
  const float longest = upperLength + foreLength - 0.001F;
  const float reach = std::clamp(length(toHand), shortest, longest);
  const float towards = std::atan2(toHand.y, toHand.x);
  const float atShoulder = std::acos(std::clamp(
      ((upperLength * upperLength) + (reach * reach) - (foreLength * foreLength)) / (2 * upperLength * reach), -1.F,
      1.F));
  const float atElbow = std::acos(std::clamp(
      ((upperLength * upperLength) + (foreLength * foreLength) - (reach * reach)) / (2 * upperLength * foreLength),
      -1.F, 1.F));
  // Of the two ways the elbow may go, the one in which it is lower.
  const float bend = std::sin(towards + atShoulder) < std::sin(towards - atShoulder) ? 1.F : -1.F;
  upper->setLocalRotation({0, 0, (towards + (bend * atShoulder)) * kDegrees});
  fore->setLocalRotation({0, 0, -bend * (std::numbers::pi_v<float> - atElbow) * kDegrees});
  if (held_) {
    const Vec2 at = fore->toWorld()(Vec2{foreLength, 0});
    held_->setPosition({at.x + heldAt_.x, at.y + heldAt_.y, held_->position().z});
  }
}

}  // namespace scenes::picnic
