// Easing curves.
#pragma once

#include <cstdint>

namespace engine {

// clang-format off
enum class Ease : std::uint8_t {
  easeInQuad, easeOutQuad, easeInOutQuad,
  easeInCubic, easeOutCubic, easeInOutCubic,
  easeInQuart, easeOutQuart, easeInOutQuart,
  easeInQuint, easeOutQuint, easeInOutQuint,
  easeInSine, easeOutSine, easeInOutSine,
  easeInExpo, easeOutExpo, easeInOutExpo,
  easeInCirc, easeOutCirc, easeInOutCirc,
  linear, spring,
  easeInBounce, easeOutBounce, easeInOutBounce,
  easeInBack, easeOutBack, easeInOutBack,
  easeInElastic, easeOutElastic, easeInOutElastic,
  punch,
};
// clang-format on

// How far along a motion is at `progress`, which is clamped to 0..1. Exactly 0 at the start and 1 at the end, but for
// `punch`, which swings around 0 and ends there.
float eased(Ease ease, float progress);

}  // namespace engine
