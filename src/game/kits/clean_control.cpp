/*
 * Runs a cleaning through cleaningOrder, one tool a step, with curStep counting the steps and
 * curID naming the tool in hand. StartClean unpacks the order and EnableObj brings a tool in;
 * dragging it calls rub, whose progress goes through scaleVal to ProgressEndCheck. A full bar ends
 * the drag, locks the tool and lets checkCleaningEnd open the next step or fire OnComplete. The
 * bottle does without the bar: AnimShamp moves the step on itself. The flags in rub, by tool
 * number, decide which tools may work.
 */
#include "game/kits/clean_control.h"

#include "game/frame/extension_methods.h"
#include "game/kits/kit_drag.h"
#include "game/kits/rubbing.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {

constexpr float kPopTime = 0.7F;
constexpr float kPanelTime = 1;

// The list that each tool works on, and which way.
struct ToolJob {
  const List<Obj>* pictures = nullptr;
  Rubbing way = Rubbing::takesOff;
  const List<Obj>* partners = nullptr;
};

}  // namespace

void CleanControl::onStart() {
  for (const Obj tool : cleanObjs) {
    if (tool) tool->hide();
  }
  if (isDefaultStart) StartClean();
}

void CleanControl::StartClean() {
  settingMngr = findSettingPanel();
  cleanOrderAry.clear();
  // The order "023" becomes 0, 2, 3. One character is one tool, so numbers above 9 cannot be
  // written, and a space or a letter throws.
  for (const char digit : cleaningOrder) {
    if (digit < '0' || digit > '9') throw GameError(log::join("\"", cleaningOrder, "\" is no order of tools"));
    cleanOrderAry.push_back(digit - '0');
  }
  // Sized by tools, not by steps: EnableObj raises a tool's flag and ProgressEndCheck lowers it.
  rub.assign(cleanObjs.size(), false);
  curID = cleanOrderAry[curStep];
  if (shamppastParent) shampPastes = shamppastParent->children();
  if (!isIconClean) {
    EnableObj(cleanOrderAry[curStep]);
    return;
  }
  EnableBtn();
  panel->show();
  popUp(panel, 0, 1, kPanelTime);
  for (const Obj icon : cleanIconBtn) popUp(icon, 0, 1, kPanelTime);
}

void CleanControl::EnableObj(int n) {
  const Obj tool = cleanObjs[n];
  tool->show();
  EnableDrag(tool, true);
  popUp(tool, 0, 1, kPopTime);
  rub[n] = true;
  if (isIconClean) EnableDrag(cleanIconBtn[n], false);
  settingMngr->BtnClickSnd();
  if (isPopupAvailable && popups.hasIndex(n) && popups[n]) popups[n]->show();
}

void CleanControl::EnableBtn() {
  EnableDrag(cleanIconBtn, false);
  EnableDrag(cleanIconBtn[cleanOrderAry[curStep]], true);
}

void CleanControl::BeginDrag(Obj obj) {
  const int n = obj->number();
  // Tested before curID changes, so touching a tool whose turn it is not leaves the current one in
  // place.
  if (!rub[n]) return;
  curID = n;
  HideHand(hand);
  curObj = obj;
  Pos = obj->position();
  loader->show();
  // Sounds go by step, while particles, pictures and reach go by tool number.
  settingMngr->PlayParticleSnd(soundIds[curStep]);
  if (curID == 0) obj->setRotation({});
  if (cleanParticles.hasIndex(curID) && cleanParticles[curID]) cleanParticles[curID]->object()->show();
  if (cleanObjDragSprs.hasIndex(curID) && cleanObjDragSprs[curID]) {
    // The resting picture has to be read before the held one replaces it, since EndDrag puts mySpr
    // back.
    mySpr = GetSprite(obj);
    SetSprite(obj, cleanObjDragSprs[curID], kPixelsPerUnit, true);
  }
  if (cleanObjAnimators.hasIndex(curID) && cleanObjAnimators[curID]) EnableAnimation(cleanObjAnimators[curID], true);
  curObjHit = cleanObjHit.hasIndex(curID) && cleanObjHit[curID] ? cleanObjHit[curID] : obj;
}

void CleanControl::onDrag() {
  if (!rub[curID]) return;
  getMousePosition(curObj);
  // In zoom mode the drag only moves the tool; EndDragZoom does the cleaning.
  if (cleanId != kRubbing) return;
  ToolJob job;
  switch (curID) {
    case 0:
      job = {&dustMinus};
      break;
    case 1:
      job = {&dustMinus1};
      break;
    case 3:
      job = {&dustPlus, Rubbing::putsOn, &shampMinus};
      break;
    case 4:
      job = {&dustPlus};
      break;
    case 5:
      job = {&dustMinus2};
      break;
    default:
      return;
  }
  const Ref<ParticleSystem> puffs = cleanParticles[curID];
  const bool puffsPerHit = puffs && !isParticleOnTypes[curID];
  kits::rub({.pictures = *job.pictures,
             .at = curObjHit,
             .reach = hitValues[curID],
             .step = fadeValues[curID],
             .way = job.way,
             .partners = job.partners},
            dist, [&](int, float progress) {
              if (puffsPerHit) puffs->emit(kPuffsPerHit);
              scaleVal = progress;
              showProgress(bar, scaleVal);
              return ProgressEndCheck();
            });
}

bool CleanControl::ProgressEndCheck() {
  if (scaleVal < kDoneAt) return false;
  // EndDrag has to come first, because it returns at once when the tool's flag is down. The flag
  // in turn has to fall before checkCleaningEnd, which may raise it again if the order names the
  // same tool twice running.
  EndDrag();
  scaleVal = 0;
  ++curStep;
  rub[curID] = false;
  loader->hide();
  showProgress(bar, kEmptyBar);
  curObj->hide();
  checkCleaningEnd();
  return true;
}

void CleanControl::EndDrag() {
  if (!rub[curID]) return;
  if (cleanParticles.hasIndex(curID) && cleanParticles[curID]) cleanParticles[curID]->object()->hide();
  settingMngr->StopSounds();
  curObj->setPosition(Pos);
  curObj->setRotation({});
  if (cleanObjDragSprs.hasIndex(curID) && cleanObjDragSprs[curID]) SetSprite(curObj, mySpr, kPixelsPerUnit, true);
  if (cleanObjAnimators.hasIndex(curID) && cleanObjAnimators[curID]) EnableAnimation(cleanObjAnimators[curID], false);
}

void CleanControl::checkCleaningEnd() {
  // curStep has moved on already: for "023" it is 3 after the last tool, and 3 is not below 3.
  if (curStep < static_cast<int>(cleaningOrder.size())) {
    if (isIconClean) {
      EnableBtn();
    } else {
      EnableObj(cleanOrderAry[curStep]);
    }
    return;
  }
  curStep = 0;
  DoInvoke();
  if (panel) popUp(panel, 1, 0, kPanelTime);
}

void CleanControl::DoInvoke() {
  EnableDrag(object(), false);
  if (isLastHide) object()->hide();
  OnComplete();
}

void CleanControl::EndDragZoom() {
  if (cleanId != kZoom || curID != 0) return;
  // Four pictures give a share of 0.25 each.
  const float share = 1 / static_cast<float>(dustMinus.count());
  for (const Obj picked : dustMinus) {
    dist = getDistance(picked, curObj);
    log::debug(dist);
    // A picture that was picked off is inactive, so it adds its share only once.
    if (dist >= kZoomReach || !picked->active()) continue;
    picked->hide();
    rewP->object()->setPosition(picked->position());
    rewP->play();
    settingMngr->RevealSnd();
    scaleVal += share;
    showProgress(bar, scaleVal);
    loader->show();
    // ProgressEndCheck has reset scaleVal, so going on would add a share to the next step's bar.
    if (ProgressEndCheck()) return;
  }
}

void CleanControl::BeginDragShamp(Obj obj) {
  HideHand(hand);
  curID = obj->number();
  curObj = obj;
  Pos = obj->position();
}

void CleanControl::onDragShamp() {
  if (rub[curID]) getMousePosition(curObj);
}

void CleanControl::EndDragShamp() {
  dist = getDistance(curObj, shamppastParent);
  log::debug(dist);
  if (dist < kBottleReach) {
    EnableDrag(curObj, false);
    curObj->hide();
    start(AnimShamp());
  }
  settingMngr->StopSounds();
  curObj->setPosition(Pos);
  settingMngr->DropSnd();
}

Routine CleanControl::AnimShamp() {
  // The step moves on only after the whole pouring has been awaited. The bottle's flag in rub
  // stays up, which lets onDragFinger work while curID still holds the bottle's number.
  co_await layShampoo(animShamp, shampPastes, kLayTime);
  ++curStep;
  animShamp->hide();
  checkCleaningEnd();
}

void CleanControl::onDragFinger() {
  // Once its step is done the finger rubs no more, so that one rub is never counted as two steps.
  if (!rub.hasIndex(curID) || !rub[curID]) return;
  getMousePosition(runObj);
  kits::rub({.pictures = shampPastes, .at = runObj, .reach = kFingerReach, .step = kFingerStep}, dist,
            [&](int, float progress) {
              scaleVal = progress;
              showProgress(bar, scaleVal);
              return ProgressEndCheck();
            });
}

void CleanControl::LevelFinished() {
  showFinish(*settingMngr);
}

}  // namespace game::kits
