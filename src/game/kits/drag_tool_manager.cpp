/*
 * Carries things one at a time from a set of items to a set of end items, using the tool as the
 * carrier. StartDragTool has to run before any drag, since it finds the settings and stores the
 * tool's home. ToolDrag loads the tool and sets `isCatched`; ToolEndDrag looks for a place, and a
 * delivery goes through HitActivity, which empties the tool and counts. The last delivery leads to
 * DoInvoke, directly or after the slide.
 */
#include "game/kits/drag_tool_manager.h"

#include "game/frame/extension_methods.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {
constexpr float kSlideTime = 1;
}  // namespace

void DragToolManager::onStart() {
  totalCount = items.count();
  if (!isDefaultStart) return;
  if (isFirstMove) {
    moveTo(moveObj, movePoses[0], movePoses[1], kSlideTime, callback(this, &DragToolManager::StartDragTool));
  } else {
    StartDragTool();
  }
}

void DragToolManager::StartDragTool() {
  log::debug("pp");
  settingsMngr = findSettingPanel();
  // Read after any opening slide and kept local, so that it still holds when the tool's parent
  // moves.
  toolstartPos = toolObj->localPosition();
  toolObj->show();
  VisibleObj(toolObj, true);
  loopHint(hand, toolObj, items[0]);
  if (isIndividualEndHitMode) isPlaced = List<bool>(endItems.size());
  UpdateCountTxt();
}

void DragToolManager::UpdateCountTxt() {
  if (countTxt) countTxt->text = log::join(curStep, "/", totalCount);
}

void DragToolManager::ToolBeginDrag() {
  hand->hide();
  curObj = toolObj;
  hitObj = toolHitObj;
  pos = curObj->position();
}

void DragToolManager::ToolDrag() {
  getMousePosition(curObj);
  if (isCatched) return;
  for (const Obj item : items) {
    // Things picked up earlier are hidden, so this test keeps them from being picked twice. The
    // first match in list order wins, even if a later item is nearer.
    if (!item->active()) continue;
    dist = getDistance(item, hitObj);
    if (dist >= pickHitValue) continue;
    isCatched = true;
    if (!isFirst) {
      isFirst = true;
      loopHint(hand, item, dropPos);
    }
    curSpr = GetSprite(item);
    // From here a missed drop sends the tool to the place of the thing it took. It stays loaded,
    // and the thing stays hidden.
    pos = item->position();
    item->hide();
    SetSprite(hitObj, curSpr, kPixelsPerUnit, true);
    SetRotation(hitObj, item);
    SetScale(hitObj, item);
    hitObj->show();
    settingsMngr->DropSnd();
    return;
  }
}

bool DragToolManager::delivered(Obj endItem) {
  SetSprite(endItem, curSpr, kPixelsPerUnit, true);
  PlayReveal(endItem);
  HitActivity();
  return true;
}

void DragToolManager::ToolEndDrag() {
  bool done = false;
  if (isCatched && !isIndividualEndHitMode) {
    dist = getDistance(hitObj, dropPos);
    // The end item is chosen before HitActivity raises `curStep`, so the first delivery fills item
    // 0.
    if (dist < dropHitHitValue) done = delivered(endItems[curStep]);
  } else if (isCatched) {
    for (int i = 0; i < endItems.count() && !done; ++i) {
      dist = getDistance(endItems[i], hitObj);
      if (dist >= dropHitHitValue || isPlaced[i]) continue;
      // Marked before the delivery, so that a later drop near the same end item passes on to a
      // free one.
      isPlaced[i] = true;
      done = delivered(endItems[i]);
    }
  }
  if (!done) curObj->setPosition(pos);
}

void DragToolManager::PlayReveal(Obj obj) {
  settingsMngr->RevealSnd();
  burstAt(rewP, obj);
}

void DragToolManager::HitActivity() {
  hand->hide();
  isCatched = false;
  toolObj->setLocalPosition(toolstartPos);
  hitObj->hide();
  ++curStep;
  UpdateCountTxt();
  if (curStep < endItems.count()) return;
  log::debug("Success");
  // Reset after the counter text was written, so the text keeps the final count while
  // `delivered()` is back at 0.
  curStep = 0;
  EnableDrag(toolObj, false);
  toolObj->hide();
  if (isLastMove) {
    moveTo(moveObj, movePoses[1], movePoses[0], kSlideTime, callback(this, &DragToolManager::DoInvoke));
  } else {
    DoInvoke();
  }
}

void DragToolManager::DoInvoke() {
  // Hidden before the event, so that a handler may show the object again.
  if (isLastHide) object()->hide();
  OnComplete();
}

}  // namespace game::kits
