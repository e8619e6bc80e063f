#include "engine/ease.h"

#include "engine/math.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158F;
constexpr float kPeriod = 0.3F;

// Each family is given by its ease-in curve; ease-out and ease-in-out are that curve mirrored.
using Curve = float (*)(float);

template <int kPower>
float power(float t) {
  return std::pow(t, static_cast<float>(kPower));
}

float sine(float t) {
  return 1 - std::cos(t * kPi / 2);
}

float expo(float t) {
  return std::exp2(10 * (t - 1));
}

float circ(float t) {
  return 1 - std::sqrt(1 - t * t);
}

float bounce(float t) {
  const float fall = (1 - t) * 2.75F;
  const auto hop = [fall](float middle, float low) { return 1 - ((fall - middle) * (fall - middle) + low); };
  if (fall < 1) return hop(0, 0);
  if (fall < 2) return hop(1.5F, 0.75F);
  if (fall < 2.5F) return hop(2.25F, 0.9375F);
  return hop(2.625F, 0.984375F);
}

float backBy(float overshoot, float t) {
  return t * t * ((overshoot + 1) * t - overshoot);
}

float back(float t) {
  return backBy(kOvershoot, t);
}

// Half the way needs a larger constant for the same overshoot.
float backOverHalf(float t) {
  return backBy(kOvershoot * 1.525F, t);
}

float elastic(float t) {
  return -expo(t) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

float spring(float v) {
  return (std::sin(v * kPi * (0.2F + 2.5F * v * v * v)) * std::pow(1 - v, 2.2F) + v) * (1 + 1.2F * (1 - v));
}

float punch(float t) {
  return std::exp2(-10 * t) * std::sin(2 * kPi * t / kPeriod);
}

// A family's members come as in, out and in-out.
float shaped(Curve curve, int member, float t) {
  if (member == 0) return curve(t);
  if (member == 1) return 1 - curve(1 - t);
  return t < 0.5F ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return ease == Ease::punch ? 0 : 1;
  if (ease == Ease::linear) return progress;
  if (ease == Ease::spring) return spring(progress);
  if (ease == Ease::punch) return punch(progress);
  if (ease == Ease::easeInOutBack) return shaped(backOverHalf, 2, progress);

  constexpr Curve kFamilies[] = {power<2>, power<3>, power<4>, power<5>, sine, expo, circ, bounce, back, elastic};
  const int index = static_cast<int>(ease) - (ease > Ease::spring ? 2 : 0);  // linear and spring have no family
  return shaped(kFamilies[index / 3], index % 3, progress);
}

}  // namespace engine
