// The extension methods that start timed motion.
#include <cmath>

#include "game/frame/extension_methods.h"

namespace game::ExtensionMethods {
namespace {

constexpr float kResetTime = 0.3F;
constexpr float kDreamTime = 1;

// The common part of the moves between two objects: callers fill in time, easing, loop and
// callback, and the target is added here. The end is read after the object has been put at the
// start, so it has to be another object; one given as its own end would stay at the start.
void moveBetween(Obj obj, Obj startPosObj, Obj endPosObj, Tween move) {
  obj->show();
  obj->setPosition(startPosObj->position());
  move.position = endPosObj->position();
  tween::moveTo(obj, std::move(move));
}

// The x and y of a rotation written as a quaternion. Both are 0 for a turn about z alone.
Vec2 quaternionXy(Vec3 degrees) {
  // Quaternions are built from half angles. The terms combine a turn about z, then x, then y. A
  // turn of 90 degrees about x alone gives sin 45°, about 0.707, for x and 0 for y.
  const Vec3 half = degrees * radians(0.5F);
  const Vec3 sin{std::sin(half.x), std::sin(half.y), std::sin(half.z)};
  const Vec3 cos{std::cos(half.x), std::cos(half.y), std::cos(half.z)};
  return {cos.y * sin.x * cos.z + sin.y * cos.x * sin.z, sin.y * cos.x * cos.z - cos.y * sin.x * sin.z};
}

}  // namespace

void moveTo(Obj obj, Obj startPosObj, Obj endPosObj, float time, Callback onComplete) {
  moveToEffect(obj, startPosObj, endPosObj, Ease::linear, time, std::move(onComplete));
}

void moveToEffect(Obj obj, Obj startPosObj, Obj endPosObj, Ease easeType, float time, Callback onComplete) {
  moveBetween(obj, startPosObj, endPosObj, {.time = time, .ease = easeType, .onComplete = std::move(onComplete)});
}

void moveToLoop(Obj obj, Obj startPosObj, Obj endPosObj, float time) {
  moveBetween(obj, startPosObj, endPosObj, {.time = time, .ease = Ease::linear, .loop = Loop::pingPong});
}

void arrowhandAnim(Obj obj, Obj startPosObj, Obj endPosObj, float time) {
  moveBetween(obj, startPosObj, endPosObj, {.time = time, .ease = Ease::linear, .loop = Loop::loop});
}

void moveTo(Obj obj, Obj startPosObj, Vec3 Position, float time, Callback onComplete) {
  // Set before the tween is started, so that the motion sets out from the start object and not
  // from where the object was.
  obj->setPosition(startPosObj->position());
  tween::moveTo(obj, {.position = Position, .time = time, .ease = Ease::linear, .onComplete = std::move(onComplete)});
}

void moveTo(Obj obj, Obj startPosObj, float addX, float addY, float time) {
  // The offset counts from the start object, not from the moved one: a start at (100, 50) with 20
  // and -10 leads to (120, 40).
  moveTo(obj, startPosObj, Vec3(startPosObj->position().xy() + Vec2{addX, addY}), time);
}

void resetObjPos(Obj obj, Vec3 Position, bool /*HideAfterAnim*/) {
  // Given as its own start, the object sets out from wherever it is now.
  moveTo(obj, obj, Position, kResetTime);
}

void moveFromEffect(Obj obj, Obj startPosObj, Ease easeType, float time, Callback onComplete) {
  obj->show();
  // Here the position names where the motion begins. It ends where the object stood at the call,
  // so a call made while the object is still on its way takes that halfway place as home.
  tween::moveFrom(
      obj, {.position = startPosObj->position(), .time = time, .ease = easeType, .onComplete = std::move(onComplete)});
}

void moveToEffectHome(Obj obj, Obj /*startPosObj*/, Obj endPosObj, Ease easeType, float time, Callback onComplete) {
  // The end object is where the motion comes from, since the object itself returns to its own
  // place.
  moveFromEffect(obj, endPosObj, easeType, time, std::move(onComplete));
}

void HideHand(Obj obj) {
  // A looping tween, such as that of arrowhandAnim, has no end of its own and has to be stopped.
  tween::stop(obj);
  obj->hide();
}

void popUp(Obj obj, float StartScale, float endScale, float time, Callback onComplete) {
  obj->show();
  obj->setScale(StartScale);
  tween::scaleTo(
      obj, {.scale = Vec3::all(endScale), .time = time, .ease = Ease::spring, .onComplete = std::move(onComplete)});
}

void scaleTo(Obj obj, float x, float y, float z, float time, Callback onComplete) {
  tween::scaleTo(obj, {.scale = {x, y, z}, .time = time, .ease = Ease::linear, .onComplete = std::move(onComplete)});
}

void scaleToLoop(Obj obj, float x, float y, float z, float time) {
  tween::scaleTo(obj, {.scale = {x, y, z}, .time = time, .ease = Ease::linear, .loop = Loop::pingPong});
}

void DreamShow(Obj obj) {
  obj->show();
  // Read before the scale is set to 0, or there would be no size to grow to. Just x is read and
  // used for all three axes, so the object should be scaled evenly. Called in the middle of
  // another scaling, this would take the size reached so far as the full one.
  const float size = obj->scale().x;
  obj->setScale(0);
  tween::scaleTo(obj, {.scale = Vec3::all(size), .time = kDreamTime, .ease = Ease::easeOutBack});
}

void DreamHide(Obj obj) {
  obj->show();
  // The object ends at scale 0 but still active. Whoever shows it again with DreamShow must
  // restore its scale first, as DreamControl does.
  tween::scaleTo(obj, {.scale = Vec3::all(0), .time = kDreamTime, .ease = Ease::easeInBack});
}

void RotateToZ(Obj obj, Obj startRotation, float endRotation, float time) {
  obj->setRotation(startRotation->rotation());
  // A start turned about z alone gives 0 for both, so the object just turns about z, for instance
  // from 30 to 90 degrees.
  const Vec2 lean = quaternionXy(startRotation->rotation());
  tween::rotateTo(obj, {.rotation = {lean.x, lean.y, endRotation}, .time = time});
}

void RotateTo(Obj obj, Obj startRotation, Obj endRotation, float time, Callback onComplete) {
  obj->setRotation(startRotation->rotation());
  tween::rotateTo(obj, {.rotation = endRotation->rotation(), .time = time, .onComplete = std::move(onComplete)});
}

void ValueUpdate(Obj obj, float fromValue, float toValue, float time, CallbackWith<float> onUpdate,
                 Callback onComplete) {
  // The object's own look is not touched here; it carries the tween, so stopping the object's
  // tweens also ends the updates.
  tween::valueTo(obj, {.from = fromValue,
                       .to = toValue,
                       .time = time,
                       .ease = Ease::linear,
                       .onUpdate = std::move(onUpdate),
                       .onComplete = std::move(onComplete)});
}

void FadeTo(Obj obj, float startVal, float endVal, float time) {
  obj->show();
  const Ref<Image> image = obj->get<Image>();
  // The cross-fade is given no start value and runs from the present render alpha, so that is set
  // first.
  image->setRenderAlpha(startVal);
  image->crossFadeAlpha(endVal, time);
}

void FadeTo(const List<Obj>& objects, float startVal, float endVal, float time) {
  for (const Obj obj : objects) FadeTo(obj, startVal, endVal, time);
}

}  // namespace game::ExtensionMethods
