/*
 * Takes the kit through two stages that share one counter. Grouped drops raise `count` through
 * EndCheck, which resets it and fires event 0 once everything is placed; fasten then raises it
 * again screw by screw, until unscrew resets it and fires event 1. The end handlers rely on what
 * the begin handlers stored (`curObj`, `startPos`, `curGId`), so a begin has to come first. Since
 * groups 0 and 1 use the same count, one must be fastened completely before the other is begun.
 */
#include "game/kits/screw_kits.h"

#include "game/frame/extension_methods.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {
constexpr int kScrewParticle = 10;  // the particle sound of a turning screw
constexpr float kDriverPop = 1;
}  // namespace

void ScrewKit::onStart() {
  groupObjCount = List<int>(kGroups);
  isGroupPlaced = List<bool>(kGroups);
  createSlotFlags();
  if (isScrewSetup()) {
    for (int g = 0; g < kGroups; ++g) {
      if (!groupEndObjs(g).empty()) Active(groupEndObjs(g), false);
    }
    Active(dragObjs, false);
  }
  if (isDefaultStart) StartDrag();
}

void ScrewKit::StartDrag() {
  object()->show();
  VisibleObj(object(), true);
  kits::DoHandAnim(hand, dragObjs, endObjs, *this);
  for (const Obj item : dragObjs) {
    VisibleObj(item, true);
    item->show();
  }
  resetSlots(endObjs);
}

void ScrewKit::BeginDrag(Obj obj) {
  curId = plainId(obj, curId);
  beginRun(obj);
}

void ScrewKit::BeginDragGroup(Obj obj) {
  const GroupedId id = groupedId(obj);
  curId = id.item;
  curGId = id.group;
  chooseGroup(curGId);
  beginRun(obj);
}

void ScrewKit::EndDragGroup() {
  const int i = freeSlotNear(runObj, hitValue, dist);
  const int g = curGId;
  // With `isOnebyone`, a thing of group 2 counts as a miss until group 1 is full. Group 0 has no
  // group before it and is not held back.
  if (i < 0 || (isOnebyone && g >= 1 && !isGroupPlaced[g - 1])) {
    missRun();
    return;
  }
  log::debug("GId ", g);
  curObj->hide();
  takeSlot(i, g);
  if (++groupObjCount[g] == groupEndObjs(g).count()) isGroupPlaced[g] = true;
  const Obj slot = curGroupEndObjs[i];
  slot->show();
  SetPosition(rewP->object(), slot);
  EndCheck();
  runObj->hide();
}

void ScrewKit::EndCheck() {
  sounds().DropSnd();
  // With `endObjs` empty and slotCount() at 7, six drops return here and the seventh goes on.
  if (++count < endObjs.count() + slotCount()) return;
  count = 0;
  log::debug("Finnn");
  clearSlotFlags();
  EndLevelActivity();
}

void ScrewKit::showDriver() {
  popUp(screwDriver, 0, 1, kDriverPop);
  loopHint(hand, screwDriver, group0EndObjs[0]);
}

void ScrewKit::BeginDragObj(Obj obj) {
  HideHand(hand);
  curObj = obj;
  startPos = obj->position();
}

void ScrewKit::DragObj() {
  getMousePosition(curObj);
}

// Takes the first unfastened place within reach, not the nearest: with `hitValue` 1 and distances
// 0.8 and 0.3, the place at 0.8 gets the screw. The screwdriver returns to `startPos` whether or
// not a place was found.
void ScrewKit::fasten(int g) {
  const List<Obj>& slots = groupEndObjs(g);
  List<bool>& fastened = isGroupObjPlaced(g);
  for (int i = 0; i < slots.count(); ++i) {
    dist = getDistance(screwDriverHit, slots[i]);
    if (dist >= hitValue || fastened[i]) continue;
    if (!isScrewSetup() || g == 0) sounds().DropSnd();
    if (isScrewSetup()) sounds().PlayParticleSnd(kScrewParticle);
    screwDriver->hide();
    fastened[i] = true;
    // The timer's callback is told only the group, so the place is kept here for unscrew to find
    // the right turning screw.
    curI = i;
    ++count;
    screwAnimObjs[i]->show();
    if (g == 0) {
      after(kScrewTime, &ScrewKit::HideScrewAnim);
    } else {
      after(kScrewTime, &ScrewKit::HideScrewAnim1);
    }
    screwDriver->setPosition(startPos);
    return;
  }
  screwDriver->setPosition(startPos);
}

void ScrewKit::unscrew(int g) {
  if (isScrewSetup()) sounds().StopSounds();
  screwAnimObjs[curI]->hide();
  // While screws are left the driver comes back for the next one; after the last it stays hidden.
  if (count < groupEndObjs(g).count()) {
    screwDriver->show();
    return;
  }
  // A fastened group starts the count afresh, so that the next group needs all of its own screws.
  count = 0;
  events()[1]();
}

void ScrewKit::DoInvoke() {
  VisibleObj(object(), false);
  events()[1]();
}

}  // namespace game::kits
