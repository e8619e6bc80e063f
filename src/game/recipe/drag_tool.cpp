/*
 * Ties an item to the finger and passes its presses, releases and contacts to the level's
 * TouchRules. A press records home, a drag moves the item, and a release starts a glide that each
 * frame carries a step nearer home.
 */
#include "game/recipe/drag_tool.h"

#include "game/frame/motion_helpers.h"
#include "game/recipe/recipe_level.h"

namespace game {

void DragTool::setFrozen(bool frozen) {
  isStop = frozen;
  if (frozen) isDone = false;
}

void DragTool::onStart() {
  startPos = object()->position();
}

void DragTool::onPress() {
  isDone = false;
  level().clickSound->play();
  level().rules().press(object());
  startPos = object()->position();
}

void DragTool::onDrag() {
  isDone = false;
  if (isStop) return;
  const Obj item = object();
  const Vec2 finger = pointer().position();
  if (!level().rules().isPinned(item)) {
    const float x = level().rules().isPinnedAcross(item) ? item->position().x : finger.x;
    item->setPosition({x, finger.y, item->position().z});
  }
  // This runs for a pinned item too, which is pressed and dragged without moving.
  if (const auto animation = item->get<Animation>()) animation->stop();
  if (const auto animator = item->get<Animator>()) animator->setEnabled(false);
  if (const auto pulse = item->get<ScaleHelper2>()) pulse->setEnabled(false);
}

void DragTool::onRelease() {
  if (isStop) return;
  level().rules().release(object());
  isDone = true;
}

void DragTool::onFrame() {
  if (!isDone) return;
  const Vec3 next = moveTowards(object()->position(), startPos, glideStep());
  object()->setPosition(next);
  // At 0.7 a frame, an item 2 units from home stands at 0.7, 1.4 and then exactly 2, where the
  // glide ends.
  isDone = next != startPos;
}

// Only a tool in the hand works. One that glides home over a target would start a sound and a stream that no release
// will stop.
void ItemCollider::onContactStay(Obj other) {
  const auto tool = object()->getAbove<DragTool>();
  // A collider with no DragTool above it reports every stay.
  if (!tool || tool->isHeld()) report(TouchRules::Contact::stay, other);
}

void ItemCollider::report(TouchRules::Contact phase, Obj other) const {
  if (level().rules().contact(phase, object(), other, level().handIndi)) level().noteProgress();
}

}  // namespace game
