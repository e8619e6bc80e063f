/*
 * Runs a room through two stages and sets the hands of a clock once a second. InitGame opens the
 * sorting stage, in which EndDragItems matches a thing to its place and counts it, or goes
 * straight to the cleaning stage. There startCleaningProcess unpacks cleaningOrder, onDrag picks
 * the pictures for the tool in hand and feeds scaleVal, and ProgressEndCheck closes the tool and
 * passes on to checkCleaningEnd. Once a step is open, curBtn points to the one after it, and rub,
 * by tool number, tells which tools may work.
 */
#include "game/kits/cleaning_manager.h"

#include <ctime>

#include "game/frame/extension_methods.h"
#include "game/kits/kit_drag.h"
#include "game/kits/rubbing.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {

constexpr float kSmallStep = 0.005F;
// Forty times kSmallStep, so water goes on far faster than it comes off.
constexpr float kSprayStep = 0.2F;
constexpr float kNearReach = 1.5F;
constexpr float kMopReach = 3;
constexpr float kPolishReach = 3.5F;
constexpr int kPuffsPerHit = 1;
constexpr float kDegreesPerTick = 6;
constexpr float kDegreesPerHour = 30;

struct ToolJob {
  const List<Obj>* pictures = nullptr;
  Rubbing way = Rubbing::takesOff;
  float reach = 0;
  float step = kSmallStep;
  bool puffs = true;
};

}  // namespace

void CleaningManager::onStart() {
  settingMngr = findSettingPanel();
  every(0, 1, &CleaningManager::GetDate);
  EnableDrag(DragObjects, false);
  if (cleanObjPanel) {
    cleanObjPanel->hide();
  } else {
    log::warn("Cleaning Object Panel not set");
  }
  for (const Obj tool : CleanObjects) {
    EnableDrag(tool, false);
    tool->hide();
  }
  Active(DragEndObjs, false);
  Active(CleanPopup, false);
  List<std::string> counts;
  // dragItemsSeperator needs an entry for each place in DragHit.
  for (int place = 0; place < DragHit.count(); ++place) counts.push_back(dragItemsSeperator[place]);
  nameSortingItems(DragObjects, DragHit, counts);
  if (isSelfStart) InitGame();
}

void CleaningManager::GetDate() {
  const std::time_t now = std::chrono::system_clock::to_time_t(world().device().now());
  std::tm local{};
  localtime_r(&now, &local);
  hours = local.tm_hour;
  mins = local.tm_min;
  secs = local.tm_sec;
  secondStick->setRotation({0, 0, -kDegreesPerTick * static_cast<float>(secs)});
  MinuteStick->setRotation({0, 0, -kDegreesPerTick * static_cast<float>(mins)});
  // Hours of a 24-hour clock work as they are: 15 gives -450 degrees, a full turn and a quarter,
  // which points to three. Minutes do not move this hand.
  HourStick->setRotation({0, 0, -kDegreesPerHour * static_cast<float>(hours)});
}

void CleaningManager::InitGame() {
  popUp(popup, 0, 1, kFramePopTime);
  if (!isDragObjAtStart) {
    startCleaningProcess();
    return;
  }
  log::debug("DRAG AND DROP STARTED");
  if (isPopupAvailable) {
    if (dragItemPopup) {
      dragItemPopup->show();
    } else {
      log::warn("Drag Item Popup Not Set");
    }
  }
  if (DragObjects.empty()) {
    log::warn("Drag Objects Not Set");
  } else {
    EnableDrag(DragObjects, true);
  }
  if (!handArrow) {
    log::warn("Arrow Hand Item Not Set");
    return;
  }
  if (!DragObjects.empty() && DragObjects[0]) {
    arrowhandAnim(handArrow, DragObjects[0], DragEndObjs[0], kHandPass);
  } else {
    log::warn("Drag Objects Not Set");
  }
}

void CleaningManager::beginDragItems(Obj obj) {
  if (handArrow) HideHand(handArrow);
  if (DragObjects.empty()) {
    log::warn("Drag Object Not Set");
    return;
  }
  curObj = obj;
  const SortedId name = sortedId(obj);
  // The category picks the place that takes the thing, and the index picks the object in
  // DragEndObjs that is shown for it.
  curDragID = name.category;
  curEndID = name.index;
  Pos = obj->position();
}

void CleaningManager::onDragItems() {
  if (!DragObjects.empty()) getMousePosition(curObj);
}

void CleaningManager::EndDragItems() {
  if (DragHit.empty()) log::warn("Drag Hit Object Not Set");
  for (const Obj place : DragHit) {
    dist = getDistance(curObj, place);
    log::debug(dist);
    // The place's name has to be the thing's category number, so a thing let go near a wrong place
    // is passed over and goes back.
    if (dist >= kPlaceReach || place->name != std::to_string(curDragID)) continue;
    if (StarParticle) {
      StarParticle->object()->setPosition(curObj->position());
      StarParticle->play();
    } else {
      log::warn("Star Particle Not Set");
    }
    curObj->hide();
    if (DragEndObjs.hasIndex(curEndID)) {
      DragEndObjs[curEndID]->show();
    } else {
      log::warn("Drag End Item Not Set");
    }
    ++dragCount;
    // Counts out of however many things the room has.
    if (dragCountText) dragCountText->text = log::join(dragCount, "/", DragObjects.count());
    settingMngr->RevealSnd();
    // Leaving here keeps one drop from counting twice when two places match.
    break;
  }
  checkDragItemEnd();
  if (!DragObjects.empty()) curObj->setPosition(Pos);
}

void CleaningManager::checkDragItemEnd() {
  if (dragCount < DragObjects.count()) return;
  popUp(popup, 1, 0, kFramePopTime);
  log::debug("DRAG AND DROP FINISHED");
  if (!onCompleteDragItem.empty()) onCompleteDragItem();
  if (proceedToClean) startCleaningProcess();
}

void CleaningManager::startCleaningProcess() {
  log::debug("CLEANING PROCESS STARTED");
  // BeginClean reads the tool number back from this name, so it has to equal the index.
  for (int tool = 0; tool < CleanObjects.count(); ++tool) CleanObjects[tool]->name = std::to_string(tool);
  tempArr2.clear();
  for (const char digit : cleaningOrder) {
    if (digit < '0' || digit > '9') throw GameError(log::join("\"", cleaningOrder, "\" is no order of tools"));
    tempArr2.push_back(digit - '0');
  }
  // One flag for each tool, however long the order is.
  rub.assign(CleanObjects.size(), false);
  curID = tempArr2[curBtn];
  if (isIconClean) {
    EnableBtn();
    cleanObjPanel->show();
    for (const Obj icon : cleanIconBtn) popUp(icon, 0, 1, kIconPopTime);
    return;
  }
  EnableObj(tempArr2[curBtn]);
  // From here curBtn means the next step. For "012" it is 3 while tool 2 works, so
  // checkCleaningEnd finds no step left and ends the stage.
  ++curBtn;
}

void CleaningManager::EnableBtn() {
  EnableDrag(cleanIconBtn, false);
  EnableDrag(cleanIconBtn[tempArr2[curBtn]], true);
  ++curBtn;
}

void CleaningManager::EnableObj(int n) {
  const Obj tool = CleanObjects[n];
  tool->show();
  EnableDrag(tool, true);
  popUp(tool, 0, 1, kToolPopTime);
  if (isPopupAvailable) {
    if (CleanPopup.hasIndex(n) && CleanPopup[n]) {
      CleanPopup[n]->show();
    } else {
      log::warn("Clean Popup Not Set");
    }
  }
  rub[n] = true;
}

void CleaningManager::showParticles(bool shown) const {
  if (CleanParticle.hasIndex(curID) && CleanParticle[curID]) CleanParticle[curID]->object()->setActive(shown);
}

void CleaningManager::BeginClean(Obj obj) {
  curID = obj->number();
  curObj = obj;
  Pos = obj->position();
  if (loader) {
    loader->show();
  } else {
    log::warn("Progress Loader Not Set");
  }
  if (!CleanParticle.empty()) showParticles(true);
  settingMngr->PlayParticleSnd(curID + soundStartIndex);
  curCleanHit = CleanHit.hasIndex(curID) && CleanHit[curID] ? CleanHit[curID] : obj;
}

void CleaningManager::onDrag() {
  if (!rub[curID]) return;
  getMousePosition(curObj);
  ToolJob job;
  // A tool number without a case moves with the finger but fills no bar.
  switch (curID) {
    case 0:
      // ProgressEndCheck raises showerMode when tool 0 is done, so dust1 is worked on in that
      // tool's first turn and not after.
      if (showerMode != 0) return;
      job = {&dust1, Rubbing::takesOff, kNearReach};
      break;
    case 1:
      job = {&sprayWater, Rubbing::putsOn, kNearReach, kSprayStep};
      break;
    case 2:
      job = {&sprayWater, Rubbing::takesOff, kNearReach};
      break;
    case 3:
      job = {&floorWater, Rubbing::takesOff, kMopReach};
      break;
    case 6:
    case 8:
    case 9:
      job = {&dummy, Rubbing::putsOn, kPolishReach, kSmallStep, false};
      break;
    default:
      return;
  }
  if (curID == 1) log::debug(getDistance(sprayWater[1], curCleanHit));
  kits::rub({.pictures = *job.pictures, .at = curCleanHit, .reach = job.reach, .step = job.step, .way = job.way}, dist,
            [&](int index, float progress) {
              if (curID == 1) log::debug("jijo");
              // The mud comes off with the water that loosened it.
              if (curID == 2) addAlpha(dirtyMud[index], -kSmallStep);
              if (job.puffs) CleanParticle[curID]->emit(kPuffsPerHit);
              scaleVal = progress;
              showProgress(bar, scaleVal);
              return ProgressEndCheck();
            });
}

bool CleaningManager::ProgressEndCheck() {
  if (scaleVal < kDoneAt) return false;
  if (curID == 0) ++showerMode;
  showParticles(false);
  scaleVal = 0;
  // Lowered before checkCleaningEnd, since EnableObj may raise the same flag when the order
  // repeats a tool. While it is down, onDrag ignores a finger that still holds the tool.
  rub[curID] = false;
  loader->hide();
  settingMngr->StopSounds();
  showProgress(bar, kEmptyBar);
  curObj->setPosition(Pos);
  curObj->hide();
  checkCleaningEnd();
  return true;
}

// A release before the bar is full keeps scaleVal and the tool's flag, so the child can take the
// tool up again.
void CleaningManager::EndClean() {
  settingMngr->StopSounds();
  curObj->setPosition(Pos);
  showParticles(false);
}

void CleaningManager::checkCleaningEnd() {
  if (curBtn < static_cast<int>(cleaningOrder.size())) {
    if (isIconClean) {
      // With icons the next tool stays locked until EnableObj is called for it; this opens just
      // its icon.
      EnableBtn();
      return;
    }
    log::debug(tempArr2[curBtn]);
    EnableObj(tempArr2[curBtn]);
    ++curBtn;
    return;
  }
  log::debug("CLEANING LEVEL FINSIHED");
  if (!onCompleteCleaning.empty()) onCompleteCleaning();
}

}  // namespace game::kits
