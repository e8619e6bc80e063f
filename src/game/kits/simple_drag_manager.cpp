/*
 * Pairs begin handlers, which record the thing, its number or its starting position, with end
 * handlers that judge the drop by distance. Plain and grouped drops pass through EndCheck, which
 * calls DoInvoke when the last place is filled. The model and feed handlers raise the same `count`
 * without comparing it to a total. DoInvoke puts the kit away before it fires OnComplete, whereas
 * feeding fires OnComplete from FeedEndCheck and leaves the kit out for the next bite.
 */
#include "game/kits/simple_drag_manager.h"

#include "game/frame/extension_methods.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {
constexpr float kSlotPop = 0.7F;
}  // namespace

void SimpleDragManager::onStart() {
  createSlotFlags();
  // Without a parent, `dragObjsCount` keeps the value it was given and must not exceed the length
  // of `dragObjs`, because StartDrag indexes up to it.
  if (dragObjsParent) {
    dragObjs = dragObjsParent->children();
    dragObjsCount = dragObjs.count();
  }
  if (isDefaultStart) StartDrag();
}

void SimpleDragManager::StartDrag() {
  if (trayL) {
    EnableDrag(trayL, true);
    EnableDrag(trayR, true);
  }
  object()->show();
  VisibleObj(object(), true);
  kits::DoHandAnim(hand, dragObjs, endObjs, *this);
  for (int i = 0; i < dragObjsCount; ++i) {
    VisibleObj(dragObjs[i], true);
    dragObjs[i]->show();
  }
  resetSlots(endObjs);
}

void SimpleDragManager::beginPlain(Obj obj, Look look) {
  curId = plainId(obj, curId);
  beginRun(obj, Hide::byAlpha, look);
}

void SimpleDragManager::BeginDrag(Obj obj) {
  beginPlain(obj, Look::item);
}

void SimpleDragManager::BeginDragRunObj(Obj obj) {
  const int id = plainId(obj, curId);
  beginPlain(obj, id == 3 || id == 4 ? Look::keep : Look::item);
}

void SimpleDragManager::BeginDragGroup(Obj obj) {
  const GroupedId id = groupedId(obj);
  curId = id.item;
  curGId = id.group;
  chooseGroup(curGId);
  // In "Can" mode the thing is not hidden while its copy is dragged, which matches EndDragGroup
  // leaving it in place to be used again.
  beginRun(obj, levelMode == kCanMode ? Hide::no : Hide::byAlpha);
}

void SimpleDragManager::BeginDragObj(Obj obj) {
  HideHand(hand);
  curObj = obj;
  startPos = obj->position();
  if (dragObjsEndparent) obj->setParent(dragObjsEndparent);
}

void SimpleDragManager::DragObj() {
  getMousePosition(curObj);
}

void SimpleDragManager::EndDrag() {
  const Obj slot = endObjs[curId];
  if (runWithin(slot)) {
    curObj->hide();
    slot->show();
    SetPosition(rewP->object(), slot);
    runObj->hide();
    EndCheck();
  } else {
    missRun();
  }
}

void SimpleDragManager::EndDragGroup() {
  const int i = freeSlotNear(runObj, hitValue, dist);
  if (i < 0) {
    missRun();
    return;
  }
  takeSlot(i, curGId);
  const bool can = levelMode == kCanMode;
  if (!can) curObj->hide();
  const Obj slot = curGroupEndObjs[i];
  popUp(slot, 0, 1, kSlotPop);
  // `curSpr` is the picture of the thing being dragged, so dropping another thing of the group on
  // another place gives that place a different picture.
  if (can) SetSprite(slot, curSpr, kPixelsPerUnit, true);
  SetPosition(rewP->object(), slot);
  runObj->hide();
  EndCheck();
}

void SimpleDragManager::EndCheck() {
  rewP->play();
  // Both kinds of place share one total: 2 in `endObjs` and a slotCount() of 3 finish at the fifth
  // drop.
  if (++count < endObjs.count() + slotCount()) return;
  // Reset before DoInvoke, so a handler of OnComplete that asks placed() gets 0.
  count = 0;
  log::debug("Finnn");
  DoInvoke();
}

void SimpleDragManager::DoInvoke() {
  // `trayL` stands for the pair: when it is set, `trayR` is used without a check of its own. With
  // trays the kit stays visible and only their dragging is switched off.
  if (trayL) {
    EnableDrag(trayL, false);
    EnableDrag(trayR, false);
  } else {
    VisibleObj(object(), false);
  }
  OnComplete();
}

void SimpleDragManager::EndDragModel() {
  if (runWithin(model)) {
    endObjs[curId]->show();
    ++count;
    curObj->hide();
    burstAt(rewP, model);
  } else {
    setAlpha(curObj, 1);
  }
  runObj->hide();
}

void SimpleDragManager::EndDragModelObj() {
  dist = getDistance(curObj, model);
  if (dist < hitValue) {
    ++count;
    SetPosition(curObj, model);
    curObj->show();
    burstAt(rewP, model);
    DoInvoke();
    return;
  }
  // Undoes BeginDragObj: the thing goes back under its old parent and then to where it was picked
  // up.
  if (dragObjsParent) curObj->setParent(dragObjsParent);
  curObj->setPosition(startPos);
}

void SimpleDragManager::EndDragFeed() {
  // There is a single `animFood`, so while `isEating` holds, for the five seconds of a bite, even
  // the right food counts as a miss.
  if (runWithin(mouth) && curId == curFoodId && !isEating) {
    isEating = true;
    ++count;
    curObj->hide();
    SetSprite(animFood, curSpr, kPixelsPerUnit, true);
    SetPosition(animFood, mouth);
    // The bite before this one shrank it to 0, so it has to be brought back to full size before it
    // is shown.
    animFood->setScale(1);
    animFood->show();
    scaleTo(animFood, 0, 0, 0, kEatTime, callback(this, &SimpleDragManager::FeedEndCheck));
    burstAt(rewP, mouth);
  } else {
    setAlpha(curObj, 1);
  }
  runObj->hide();
}

void SimpleDragManager::FeedEndCheck() {
  isEating = false;
  animFood->hide();
  OnComplete();
}

void SimpleDragManager::EndDragDress() {
  // `dist` is not measured here but left over from the drop handler that ran before: at 3.9 the
  // thing keeps its present picture, at 4 it gets `curSpr` back.
  if (dist >= kDressReach) SetSprite(curObj, curSpr, kPixelsPerUnit, true);
  setAlpha(curObj, 1);
  runObj->hide();
}

bool SimpleDragManager::isBottomPlaced(int n) const {
  if (n < 0) return true;
  for (const Obj child : EndObjParent->children()) {
    if (nameParts(child->name)[0] != std::to_string(n)) continue;
    if (!child->active()) return false;
    log::debug("Is Placed");
  }
  return true;
}

}  // namespace game::kits
