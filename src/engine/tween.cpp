/*
 * Turns each request into one call on the world's running tweens. To start one, it passes a
 * property paired with a manner, a way, and the arguments moved along; the other functions stop,
 * pause or query what runs on an object.
 */
#include "engine/tween.h"

#include "engine/systems.h"
#include "engine/world.h"

namespace engine::tween {
namespace {

using enum TweenKind::Property;
using enum TweenKind::Manner;
using enum Tweens::Way;

// Looked up on each call, so no reference to the tweens is kept here.
Tweens& running() {
  return world().systems().tweens;
}

}  // namespace

// clang-format off
void moveTo(Obj object, Tween args) { running().start(object, {position, glide}, to, std::move(args)); }
void moveFrom(Obj object, Tween args) { running().start(object, {position, glide}, from, std::move(args)); }
void scaleTo(Obj object, Tween args) { running().start(object, {scale, glide}, to, std::move(args)); }
void scaleFrom(Obj object, Tween args) { running().start(object, {scale, glide}, from, std::move(args)); }
void rotateTo(Obj object, Tween args) { running().start(object, {rotation, glide}, to, std::move(args)); }
void valueTo(Obj object, Tween args) { running().start(object, {value, glide}, to, std::move(args)); }
// Shakes and punches pass the same way as a glide to a target; the manner alone sets them apart.
void shakePosition(Obj object, Tween args) { running().start(object, {position, shake}, to, std::move(args)); }
void shakeRotation(Obj object, Tween args) { running().start(object, {rotation, shake}, to, std::move(args)); }
void shakeScale(Obj object, Tween args) { running().start(object, {scale, shake}, to, std::move(args)); }
void punchPosition(Obj object, Tween args) { running().start(object, {position, punch}, to, std::move(args)); }
void punchRotation(Obj object, Tween args) { running().start(object, {rotation, punch}, to, std::move(args)); }
void punchScale(Obj object, Tween args) { running().start(object, {scale, punch}, to, std::move(args)); }

// The braces build a Tween, which selects the overload above; fields not named keep their
// defaults.
void scaleTo(Obj object, Vec3 target, float time) { scaleTo(object, {.scale = target, .time = time}); }
void rotateTo(Obj object, Vec3 degrees, float time) { rotateTo(object, {.rotation = degrees, .time = time}); }

// From here on the handle is dereferenced, so an empty one throws a GameError before the tweens
// are asked. The starting functions pass the handle on as it is.
void stop(Obj object) { running().stop(*object); }
void pause(Obj object) { running().setPaused(*object, true); }
void resume(Obj object) { running().setPaused(*object, false); }
int count(Obj object) { return running().count(*object); }
float moveTime(Obj object) { return running().moveTime(*object); }
// clang-format on

}  // namespace engine::tween
