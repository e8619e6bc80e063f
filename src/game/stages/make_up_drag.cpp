/*
 * Turns touches into the brush's movement and the tip's contacts into calls of makeUpApply. Object
 * names decide the role: setHeld acts only on the brush, and contacts count only on the tip. offer
 * and park open and close the dragging through isStop, while isDone lets onFrame glide back to
 * startPos.
 */
#include "game/stages/make_up_drag.h"

#include "game/frame/motion_helpers.h"
#include "game/stages/level_make_up.h"

namespace game {
namespace {

constexpr float kGlidePerFrame = 0.2F;
constexpr const char* kPinnedName = "oxyBtn";

}  // namespace

void makeUpDrag::offer() {
  object()->enable<BoxShape>();
  object()->enable<ScaleHelper2>();
  isStop = false;
  if (hint) hint->show();
}

void makeUpDrag::park() {
  isStop = true;
  // Otherwise onFrame would go on pulling the brush to startPos.
  isDone = false;
  object()->disable<BoxShape>();
  object()->child(0)->disable<BoxShape>();
  object()->disable<ScaleHelper2>();
  tween::stop(object());
  if (hint) hint->hide();
}

void makeUpDrag::onStart() {
  startPos = object()->position();
}

void makeUpDrag::onPress() {
  isDone = false;
  setHeld(true);
  if (hint) hint->hide();
  startPos = object()->position();
}

void makeUpDrag::onDrag() {
  isDone = false;
  if (isStop) return;
  const Obj self = object();
  const Vec2 finger = pointer().position();
  if (self->name != kPinnedName) self->setPosition({finger.x, finger.y, self->position().z});
  if (const auto animation = self->get<Animation>()) animation->stop();
  if (const auto animator = self->get<Animator>()) animator->setEnabled(false);
  if (const auto pulse = self->get<ScaleHelper2>()) pulse->setEnabled(false);
}

void makeUpDrag::onRelease() {
  // After a park in mid-drag, setHeld(false) would switch the pulse on again.
  if (isStop) return;
  setHeld(false);
  isDone = true;
}

void makeUpDrag::onFrame() {
  if (!isDone) return;
  const Vec3 next = moveTowards(object()->position(), startPos, kGlidePerFrame);
  object()->setPosition(next);
  // moveTowards ends exactly on the target, so the comparison holds: from 0.5 away it leaves 0.3,
  // then 0.1, then 0.
  isDone = next != startPos;
}

void makeUpDrag::onContactBegin(Obj other) {
  if (object()->name == kTipName && other->tag == kSpotTag) levelMakeUp::instance->makeUpApply(other);
}

void makeUpDrag::setHeld(bool held) {
  if (object()->name != kBrushName) return;
  object()->enable<ScaleHelper2>(!held);
  object()->child(0)->enable<BoxShape>(held);
}

}  // namespace game
