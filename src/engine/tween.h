// Tweens: timed motion of an object, in game time.
//
//   tween::moveTo(bowl, {.position = {-5.26F, -0.55F}, .time = 0.5F, .ease = Ease::linear, .local = true});
//
// A new tween replaces the running one of its kind on that object, unless the two are identical: then the new one is
// dropped. A paused one is always replaced, and a delayed one meets its rivals when its delay ends. Value tweens never
// replace each other. Tweens go on while their object is hidden.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/callback.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

enum class Loop : std::uint8_t { none, loop, pingPong };

// A vector that may be left out, and can be written {x, y}.
struct MaybeVec3 : std::optional<Vec3> {
  constexpr MaybeVec3() = default;
  constexpr MaybeVec3(Vec3 value) : std::optional<Vec3>(value) {}
  constexpr MaybeVec3(float x, float y, float z = 0) : std::optional<Vec3>(Vec3{x, y, z}) {}
  constexpr bool operator==(const MaybeVec3& other) const {
    return has_value() == other.has_value() && value_or(Vec3{}) == other.value_or(Vec3{});
  }
};

struct Tween {
  MaybeVec3 position;
  MaybeVec3 scale;
  MaybeVec3 rotation;
  // One coordinate of the target, or the amounts of a shake or punch.
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> z;
  std::vector<Vec3> path;  // for moveTo: a smooth curve from where the object is through these points
  float from = 0;          // for valueTo
  float to = 0;
  float time = 1;
  std::optional<float> speed;  // units a second, instead of `time`
  float delay = 0;
  Ease ease = Ease::easeOutExpo;
  Loop loop = Loop::none;
  // A loop holds still this long after each pass; a ping-pong after each pass back, where it began. What beckons
  // now and then costs a screen drawn in part less than what moves all the time.
  float rest = 0;
  bool local = false;  // positions and rotations are the parent's, not the world's
  Callback onStart;
  CallbackWith<float> onUpdate;  // every frame; a value tween passes its value
  Callback onComplete;           // at the end of every pass

  bool operator==(const Tween&) const = default;
};

namespace tween {

void moveTo(Obj object, Tween args);
// Jumps to the given place, and moves back to where the object stood.
void moveFrom(Obj object, Tween args);
void scaleTo(Obj object, Tween args);
void scaleTo(Obj object, Vec3 scale, float time);
void scaleFrom(Obj object, Tween args);
// Each axis turns along the shorter arc.
void rotateTo(Obj object, Tween args);
void rotateTo(Obj object, Vec3 degrees, float time);
void valueTo(Obj object, Tween args);

// Shakes and punches are offsets on top of the pose (Object::flourish), and vanish when they end or are stopped.
void shakePosition(Obj object, Tween args);
void shakeRotation(Obj object, Tween args);
void shakeScale(Obj object, Tween args);
void punchPosition(Obj object, Tween args);
void punchRotation(Obj object, Tween args);
void punchScale(Obj object, Tween args);

// These act on the tweens that the object has now. Stopped tweens make no completion call.
void stop(Obj object);
void pause(Obj object);
void resume(Obj object);
int count(Obj object);
// How long one pass of the object's move takes, which for a move by speed only the tween knows. 0 without a move.
float moveTime(Obj object);

}  // namespace tween
}  // namespace engine
