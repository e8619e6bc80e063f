/*
 * Runs two sorting games from pointer handlers for begin, drag and end. Both managers name the
 * items by kind when they set up; the begin handler stores the dragged object and its rest place,
 * and the end handler tests the distance, counts a good drop and puts the object back. The item
 * manager finds the right target through the ids in the item's name, while the tool manager goes
 * by isCatched and CompletedItems. The begin handler has to come first, because the other two work
 * on the curObj and Pos it leaves.
 */
#include "game/kits/sorting.h"

#include "game/frame/extension_methods.h"
#include "game/kits/kit_drag.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {

constexpr float kSlideTime = 1;
constexpr float kPopInTime = 0.7F;
constexpr float kPopOutTime = 0.5F;
constexpr std::string_view kFinished = "DRAG AND DROP FINISHED";
constexpr std::string_view kHandMissing = "Hand Pointer Missing";
// The fridge's shelves show what is put back fully lit, whatever tint the tidy look had.
constexpr std::string_view kWhitenedLevel = "Fridge";
constexpr Color kLit{255, 255, 255, 255};

void showCount(const Ref<Text>& text, int done, int all) {
  if (text) text->text = log::join(done, "/", all);
}

}  // namespace

void DragAndDropManager::onStart() {
  // One mark for each end object, which EndDragItems consults when Isonebyone is set.
  isPlaced.assign(DragEndObjects.size(), false);
  settingMngr = findSettingPanel();
  after(kSetupDelay, &DragAndDropManager::startSetup);
}

void DragAndDropManager::startSetup() {
  EnableDrag(DragObjects, false);
  if (hideEndObjects) Active(DragEndObjects, false);
  nameSortingItems(DragObjects, DragHit, ItemSeparator);
  if (DragOnStart) InitDragFunction();
}

void DragAndDropManager::InitDragFunction() {
  object()->show();
  EnableDrag(DragObjects, true);
  if (TutorialMode) {
    if (HandArrow) {
      loopHint(HandArrow, DragObjects[handStartObj], DragHit[handStartObj]);
    } else {
      log::warn(kHandMissing);
    }
    if (dragPopup) dragPopup->show();
  }
  // Needs a first target and two poses; checkDragItemEnd runs the same slide backwards when
  // isEndMove is set.
  if (isStartMove) moveTo(DragHit[0], dustbinMovePoses[0], dustbinMovePoses[1], kSlideTime);
}

void DragAndDropManager::beginDragItems(Obj obj) {
  if (isFreeze) return;
  if (TutorialMode && HandArrow) HideHand(HandArrow);
  if (DragObjects.empty()) {
    log::warn("Drag Object Not Set");
    return;
  }
  curObj = obj;
  const SortedId name = sortedId(obj);
  curDragID = name.category;
  CurEndID = name.index;
  // The rest place is read before the item changes parent, and EndDragItems sets it again after
  // giving the item to InnerParent.
  Pos = obj->position();
  if (OuterParent) obj->setParent(OuterParent);
}

void DragAndDropManager::onDragItems() {
  if (isFreeze || DragObjects.empty()) return;
  getMousePosition(curObj);
}

// Looks for the first target that is both within reach and named after the item's category, so a
// drop on another kind's target counts as a miss. Hit, miss or refusal, the item then goes back to
// its rest place; after a hit it does so hidden.
void DragAndDropManager::EndDragItems() {
  if (isFreeze) return;
  if (DragHit.empty()) log::warn("Drag Hit Object Not Set");
  bool refused = false;
  for (const Obj target : DragHit) {
    dist = getDistance(curObj, target);
    if (dist >= kReach || target->name != std::to_string(curDragID)) continue;
    // Item 3 is refused until end object 2 is marked as placed, while item 0 may go at once. The
    // marks are set only in the EndObjectVisible branch below, so this order relies on that
    // option.
    if (Isonebyone && CurEndID >= 1 && !isPlaced[CurEndID - 1]) {
      refused = true;
      break;
    }
    curObj->hide();
    // With a freezeCount of 2, the first drop counts to 1 and the second resets the count and
    // freezes. The rest of that drop still runs, but from then on all three handlers return early,
    // and nothing in this class clears the flag.
    if (isFreezeMode && ++curFreezeCount >= freezeCount) {
      curFreezeCount = 0;
      isFreeze = true;
    }
    if (dragPopup) dragPopup->hide();
    if (EndObjectVisible) {
      if (DragEndObjects.hasIndex(CurEndID)) {
        const Obj shown = DragEndObjects[CurEndID];
        shown->show();
        isPlaced[CurEndID] = true;
        if (StarParticle) {
          // The burst marks where the item was let go, so it has to be placed before curObj
          // returns to Pos.
          StarParticle->object()->setPosition(curObj->position());
          StarParticle->play();
        } else {
          log::warn("Star Particle Not Set");
        }
        if (CustomEndMode && LevelName == kWhitenedLevel) SetColor(shown, kLit);
      } else {
        log::warn("Drag End Item Not Set");
      }
    }
    ++CompletedItems;
    showCount(dragCountText, CompletedItems, DragObjects.count());
    break;
  }
  if (!refused) checkDragItemEnd();
  if (DragObjects.empty()) return;
  if (InnerParent) curObj->setParent(InnerParent);
  curObj->setPosition(Pos);
}

void DragAndDropManager::checkDragItemEnd() {
  if (CompletedItems < DragObjects.count()) return;
  log::debug(kFinished);
  // Without a listener the activity stays as it is: dragging is not switched off and nothing is
  // hidden or slid away.
  if (onCompleteDrag.empty()) return;
  EnableDrag(object(), false);
  if (isLastHide) object()->hide();
  onCompleteDrag();
  if (isEndMove) moveTo(DragHit[0], dustbinMovePoses[1], dustbinMovePoses[0], kSlideTime);
}

void DragAndDropWithToolManager::onStart() {
  settingMngr = findSettingPanel();
  EnableDrag(DragObjects, false);
  if (hideEndObjects) Active(DragEndObjects, false);
  List<std::string> counts;
  // Takes one count for each target, so ItemSeparator needs at least as many entries as DragHit;
  // further ones are left out.
  for (int target = 0; target < DragHit.count(); ++target) counts.push_back(ItemSeparator[target]);
  nameSortingItems(DragObjects, DragHit, counts);
  if (DragOnStart) InitDragFunction();
}

void DragAndDropWithToolManager::InitDragFunction() {
  DragTool->show();
  EnableDrag(DragTool, true);
  for (const Obj target : DragHit) {
    target->show();
    popUp(target, 0, 1, kPopInTime);
  }
  EnableDrag(DragObjects, true);
  TotalDragItems += DragObjects.count();
  if (!TutorialMode) return;
  if (HandArrow) {
    log::debug("Hand print");
    loopHint(HandArrow, DragTool, DragObjects[0]);
  } else {
    log::warn(kHandMissing);
  }
}

void DragAndDropWithToolManager::beginDragTool(Obj obj) {
  if (TutorialMode && HandArrow) HideHand(HandArrow);
  curObj = obj;
  Pos = obj->position();
}

// Picks up the first active item in list order that is near enough, not the nearest one. The tool
// carries one item at a time, and a picked item is hidden, so the active test keeps it from being
// picked again.
void DragAndDropWithToolManager::onDragTool() {
  getMousePosition(curObj);
  if (isCatched) return;
  const Obj picker = ToolHit ? ToolHit : DragTool;
  for (const Obj item : DragObjects) {
    if (!item->active()) continue;
    dist = getDistance(item, picker);
    if (dist >= kPickReach) continue;
    isCatched = true;
    if (!isFirst) {
      isFirst = true;
      if (HandArrow) loopHint(HandArrow, item, DragHit[0]);
    }
    curSpr = GetSprite(item);
    item->hide();
    SetSprite(hitObjOnTool, curSpr, kCarriedRatio, true);
    settingMngr->DropSnd();
    return;
  }
}

// A miss leaves isCatched and the carried picture alone, so the tool still holds the item on the
// next drag.
void DragAndDropWithToolManager::EndDragTool() {
  if (isCatched && (dist = getDistance(hitObjOnTool, DragHit[0])) < kDropReach) {
    if (HandArrow) HandArrow->hide();
    isCatched = false;
    curObj->setPosition(Pos);
    hitObjOnTool->hide();
    // The count is raised only after this, so the first drop fills place 0 and the text then shows
    // 1.
    SetSprite(DragEndObjects[CompletedItems], curSpr, kPixelsPerUnit, true);
    settingMngr->RevealSnd();
    StarParticle->object()->setPosition(DragHit[0]->position());
    StarParticle->play();
    ++CompletedItems;
    showCount(countTxt, CompletedItems, TotalDragItems);
    checkDragItemEnd();
  } else {
    curObj->setPosition(Pos);
  }
  if (CompletedItems >= DragEndObjects.count()) popUp(DragHit[0], 1, 0, kPopOutTime);
}

void DragAndDropWithToolManager::checkDragItemEnd() {
  // The end depends on the number of end objects, while the text counts against the number of
  // items, so the two lists should be equally long.
  if (CompletedItems < DragEndObjects.count()) return;
  log::debug(kFinished);
  EnableDrag(DragTool, false);
  DragTool->hide();
  for (const Obj target : DragHit) {
    target->hide();
    popUp(target, 1, 0, kPopInTime);
  }
  if (!onCompleteDrag.empty()) onCompleteDrag();
}

}  // namespace game::kits
