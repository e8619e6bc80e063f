/*
 * Carries a tool through its entrance, lift, drop test and return, leaving the order of these
 * steps to the derived kits. A kit calls takeTool first, since the other steps use the curObj, Pos
 * and curHitObj it stores, and onDrag moves the tool only while isDragStart is set.
 */
#include "game/kits/tool_drag.h"

#include "game/frame/extension_methods.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {
constexpr float kSlideTime = 1;
}  // namespace

void ToolDragKit::StartTool() {
  if (myPopup) {
    myPopup->show();
  } else {
    ShowTool();
  }
}

void ToolDragKit::onDrag() {
  if (isDragStart) getMousePosition(curObj);
}

void ToolDragKit::takeTool(bool enter) {
  curObj = object();
  Pos = curObj->position();
  curHitObj = toolHit ? toolHit : curObj;
  EnableDrag(curObj, false);
  if (enter) enterTool();
}

void ToolDragKit::enterTool() {
  if (isFirstMove) {
    // The parent is what moves, so everything under it slides in together with the tool.
    moveFromEffect(curObj->parent(), startPos, Ease::easeOutBack, kSlideTime, callback(this, &ToolDragKit::StartTool));
  } else {
    StartTool();
  }
}

void ToolDragKit::liftTool() {
  if (hand) HideHand(hand);
  curObj->setRotation({0, 0, startRotateZ});
  if (dragSpr) {
    mySpr = GetSprite(curObj);
    SetSprite(curObj, dragSpr, kPixelsPerUnit, true);
  }
  if (animator) EnableAnimation(animator, true);
  if (dragParent) {
    tempParent = curObj->parent();
    // Parent and sibling index are read before the move, so that settleTool can restore the tool's
    // place among its siblings.
    childIndex = curObj->siblingIndex();
    curObj->setParent(dragParent);
  }
}

bool ToolDragKit::toolWithin(Obj target) {
  dist = getDistance(curHitObj, target);
  // A distance equal to hitValue is a miss, so the default of 0 accepts no drop.
  return dist < hitValue;
}

// Restores neither the position nor the face; Pos and mySpr are kept for the kit to do that.
void ToolDragKit::settleTool(float rotationZ) {
  if (animator) EnableAnimation(animator, false);
  if (dragParent) {
    curObj->setParent(tempParent);
    curObj->setSiblingIndex(childIndex);
  }
  curObj->setRotation({0, 0, rotationZ});
}

void ToolDragKit::slideOut(Obj obj, Callback then) const {
  moveToEffect(obj, obj, startPos, Ease::easeInBack, kSlideTime, std::move(then));
}

void ToolDragKit::showHint(Obj from, Obj to) const {
  loopHint(hand, from, to);
}

void ToolDragKit::setSounds() {
  sounds().PlayAtOnce(soundIndex);
}

void ToolDragKit::PlayReveal(Obj obj) {
  sounds().RevealSnd();
  if (rewP) burstAt(rewP, obj);
}

}  // namespace game::kits
