/*
 * Sorts dragged things into dustbins by matching the category in a thing's name with the dustbin's
 * name. Start-up collects the children and gives them these names, and InitDragFunction turns the
 * drags on. Each drag stores the thing's place, parent and sibling index at its begin, and its end
 * uses them to put the thing back, whether it was thrown in or not. `CompletedItems` decides when
 * the activity is over, and `isFreeze` stops all three drag handlers.
 */
#include "game/kits/dustbin.h"

#include "game/frame/extension_methods.h"
#include "game/frame/settings_manager.h"
#include "game/kits/kit_drag.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {

constexpr std::string_view kWhitenedLevel = "Fridge";
constexpr Color kLit{255, 255, 255, 255};

}  // namespace

void DustbinCleanup::onStart() {
  // Has to come first: it finds the dustbins by their scene name, which startSetup then replaces
  // with "0", "1" and so on.
  preSetMethods();
  startSetup();
}

void DustbinCleanup::preSetMethods() {
  DragObjects = DragObjectParent->children();
  DragEndObjects = DragEndObjectParent->children();
  DragHit.clear();
  Obj out;
  Obj in;
  for (const Obj child : object()->children()) {
    if (child->name == kDustbinName) DragHit.push_back(child);
    if (child->name == kOutName) out = child;
    if (child->name == kInName) in = child;
  }
  dustbinMovePoses = {out, in};
  for (const Obj part : DragHit[0]->children()) {
    if (part->name == kLidName) DustbinLid = part;
  }
}

void DustbinCleanup::startSetup() {
  // Without counts all things form one kind: five things give "5", and each gets category 0.
  if (ItemSeparator.empty()) ItemSeparator.push_back(std::to_string(DragObjects.count()));
  EnableDrag(DragObjects, false);
  if (hideEndObjects) Active(DragEndObjects, false);
  for (const std::string& count : ItemSeparator) tempArr.push_back(std::stoi(count));
  nameSortingItems(DragObjects, DragHit, ItemSeparator);
  if (DragOnStart) InitDragFunction();
}

void DustbinCleanup::showCount() const {
  if (dragCountText) dragCountText->text = log::join(CompletedItems, " / ", DragObjects.count());
}

void DustbinCleanup::InitDragFunction() {
  EnableDrag(DragObjects, true);
  TotalDragItems += DragObjects.count();
  RemainingItems += DragObjects.count();
  if (TutorialMode) {
    if (HandArrow) {
      loopHint(HandArrow, DragObjects[handStartObj], DragHit[0]);
    } else {
      log::warn("Hand Pointer Missing");
    }
    if (dragPopup) dragPopup->show();
  }
  if (isStartMove) moveTo(DragHit[0], dustbinMovePoses[0], dustbinMovePoses[1], kSlideTime);
  showCount();
}

void DustbinCleanup::beginDragItems(Obj obj) {
  if (isFreeze) return;
  if (TutorialMode && HandArrow) HideHand(HandArrow);
  if (DragObjects.empty()) {
    log::warn("Drag Object Not Set");
    return;
  }
  curObj = obj;
  // "DragObjects-1-4" gives category 1, the dustbin named "1", and index 4, the end look. The
  // index runs through all kinds and does not begin again at 0 for each.
  const SortedId name = sortedId(obj);
  curDragID = name.category;
  CurEndID = name.index;
  Pos = obj->position();
  // Parent and sibling index are read before the move to `OuterParent`; afterwards they would
  // describe the wrong parent.
  tempParent = obj->parent();
  childIndex = obj->siblingIndex();
  if (OuterParent) obj->setParent(OuterParent);
}

void DustbinCleanup::onDragItems() {
  if (isFreeze || DragObjects.empty()) return;
  getMousePosition(curObj);
  if (!CanLidAnimMode) return;
  // The lid belongs to the first dustbin, so only the distance to that one opens it.
  const bool near = getDistance(curObj, DragHit[0]) < kReach;
  RotateToZ(DustbinLid, DustbinLid, near ? (ReverseOpen ? kLidAngle : -kLidAngle) : 0, kLidTime);
}

void DustbinCleanup::EndDragItems() {
  if (isFreeze) return;
  if (DragHit.empty()) log::warn("Drag Hit Object Not Set");
  for (const Obj dustbin : DragHit) {
    dist = getDistance(curObj, dustbin);
    if (dist >= kReach || dustbin->name != std::to_string(curDragID)) continue;
    if (CanLidAnimMode) RotateToZ(DustbinLid, DustbinLid, 0, kLidTime);
    if (StarParticle) {
      StarParticle->object()->setPosition(curObj->position());
      StarParticle->play();
    } else {
      log::warn("Star Particle Not Set");
    }
    curObj->hide();
    // With `freezeCount` 2, the second thing thrown in sets the freeze and starts the count anew.
    // That thing is still counted below, as the flag is tested only on entry. Nothing in this
    // class lifts the freeze, so the scene has to.
    if (isFreezeMode && ++curFreezeCount >= freezeCount) {
      curFreezeCount = 0;
      isFreeze = true;
    }
    if (dragPopup) dragPopup->hide();
    if (EndObjectVisible) {
      if (DragEndObjects.hasIndex(CurEndID)) {
        curEndObj = DragEndObjects[CurEndID];
        curEndObj->show();
        if (CustomEndMode && LevelName == kWhitenedLevel) SetColor(curEndObj, kLit);
      } else {
        log::warn("Drag End Item Not Set");
      }
    }
    SettingsManager::play(&SettingsManager::RevealSnd);
    ++CompletedItems;
    showCount();
    --RemainingItems;
    break;
  }
  // Comes before the thing is put back, so handlers of the completion event run while the last one
  // is still under `OuterParent`, if that is set.
  checkDragItemEnd();
  if (DragObjects.empty()) return;
  resetObjPos(curObj, Pos);
  // Parent first, because the sibling index counts within it.
  curObj->setParent(tempParent);
  curObj->setSiblingIndex(childIndex);
}

void DustbinCleanup::checkDragItemEnd() {
  if (CompletedItems < DragObjects.count()) return;
  log::debug("DRAG AND DROP FINISHED");
  if (isEndMove) {
    moveTo(DragHit[0], dustbinMovePoses[1], dustbinMovePoses[0], kSlideTime, callback(this, &DustbinCleanup::selfOFF));
  }
  // Without a chained event the drags stay on and `isLastHide` has no effect. With one, the event
  // fires at once and does not wait for the dustbin's slide of one second.
  if (onCompleteDrag.empty()) return;
  EnableDrag(object(), false);
  if (isLastHide) object()->hide();
  onCompleteDrag();
}

void DustbinCleanup::selfOFF() {
  if (isSelfOff) object()->hide();
}

}  // namespace game::kits
