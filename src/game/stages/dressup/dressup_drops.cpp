// Dragging the dress-up's props, and what a drop does to the model.
#include <algorithm>

#include "game/frame/common_manager.h"
#include "game/frame/extension_methods.h"
#include "game/frame/settings_manager.h"
#include "game/stages/dressup/dressup_manager.h"

namespace game {
namespace {

using Manager = DressupManagerWOVideoAd;

constexpr float kFillTime = 0.3F;
constexpr float kPopTime = 0.7F;
constexpr float kCopyRatio = 50;

}  // namespace

void DressupManagerWOVideoAd::OnClick(Obj obj) {
  curObj = obj;
  curObjMngr = obj->get<ObjManager>();
  if (!curObjMngr->isDragable) log::debug("On click ", curObjMngr->myID);
}

void DressupManagerWOVideoAd::BeginDrag(Obj obj) {
  curObj = obj;
  curObjMngr = obj->get<ObjManager>();
  // The way home, used by EndDrag whether or not the drop hits.
  if (curObjMngr->isDragable) startPos = obj->localPosition();
}

void DressupManagerWOVideoAd::OnDrag() {
  if (curObjMngr->isDragable) ExtensionMethods::getMousePosition(curObj);
}

void DressupManagerWOVideoAd::EndDrag() {
  // BeginDrag stored no start for such a prop, so going on would send it to the place of an
  // earlier one.
  if (!curObjMngr->isDragable) return;
  // A scrolling panel clips its props, so the scene lifts one out of it for the drag.
  if (isScrollAvailable) curObj->setParent(panel3Content);
  SettingsManager::play(&SettingsManager::StopSounds);
  const int id = curObj->number();
  // Measured before the prop is sent home below. Both comparisons are strict: with a hitValue of
  // 2, a drop at 1.9 counts and one at exactly 2 does not.
  const float distance = ExtensionMethods::getDistance(modelParts[curPartID], curObj);
  if (isRuntimeObjCreateMode && curPartID == runtimeObjPartId) {
    if (distance < runObjHitVal) placeCopy();
  } else if (distance < hitValue) {
    putOn(id);
  }
  // A hit sends the prop back too, since what stays on the model is a sprite, a colour or a copy.
  // The position is local, so the change of parent has to come first.
  curObj->setLocalPosition(startPos);
}

void DressupManagerWOVideoAd::placeCopy() {
  // The copy takes the sprite and position the prop has now, so it must be made before EndDrag
  // moves the prop back.
  CommonManager::CreateGameObject(extra, curObj->sprite(), curObj->position(), modelParts[curPartID], kCopyRatio);
  revealAt(curObj);
  LevelDoneCheck();
}

void DressupManagerWOVideoAd::putOn(int id) {
  // The colour is looked up by the prop's id, not by its place within the part's block, so eyeClrs
  // must reach as far as that block.
  if (isEyeClrChangeMode && curPartID == eyeChangPartId) ExtensionMethods::SetColor(extra, eyeClrs[id]);
  changeLook(id);
  restartSparkle();
  revealAt(modelParts[curPartID]);

  // Stored under the key that storedChoice reads at the next start.
  if (isSpriteSetMode) prefs().setInt(choiceKey(curPartID), id);
  if (isNeededToReception) {
    CommonManager::dress[curPartID] = modelPropsSpr[id];
    log::debug("From dress set  PartID ", curPartID);
  }
  LevelDoneCheck();
  // Brings the done button after the first prop, however many parts are still bare.
  if (isAdditionlDressup) LevelDone();
}

// Picks how the new look arrives. A part with a dummy fills in over it, a part without one pops
// in, and a part without one that is listed in dressPartIds changes at once.
void DressupManagerWOVideoAd::changeLook(int id) {
  const int part = curPartID;
  List<Obj> images{modelParts[part]};
  // extras is either empty or has an entry for every part that can be chosen.
  if (!extras.empty()) images.push_back(extras[part]);

  if (dummyOf(part)) {
    // Coloured before the fill starts, so the new colour is what grows over the old one.
    if (isColorPart(part)) ExtensionMethods::SetColor(modelParts[part], modelPropsClrs[id]);
    fillIn(part);
  } else if (std::ranges::count(dressPartIds, part) == 0) {
    for (const Obj image : images) ExtensionMethods::popUp(image, 0, 1, kPopTime);
  }
  if (!isColorPart(part)) {
    for (const Obj image : images) ExtensionMethods::SetSprite(image, modelPropsSpr[id], kPixelsPerUnit, true);
  }
}

// The callbacks carry their part, since another may have been chosen by the time they run.
void DressupManagerWOVideoAd::fillIn(int part) {
  const auto fill = [&](Obj image, void (Manager::*update)(int, float), void (Manager::*done)(int)) {
    ExtensionMethods::ValueUpdate(image, 0, 1, kFillTime, callback(this, update, part), callback(this, done, part));
  };
  // The part is emptied while the dummy comes into view beneath it, so the old look still shows
  // where the new one has not arrived.
  FillUpdate(part, 0);
  modelPartsDummy[part]->show();
  // The two endings differ: a colour dummy is hidden afterwards, while a sprite dummy stays in
  // view.
  fill(modelParts[part], &Manager::FillUpdate, isColorPart(part) ? &Manager::HideDummyColor : &Manager::HideDummy);
  if (extras.empty()) return;
  FillUpdateExtra(part, 0);
  extraDummyies[part]->show();
  if (!isColorPart(part)) fill(extras[part], &Manager::FillUpdateExtra, &Manager::HideExtrDummy);
}

void DressupManagerWOVideoAd::FillUpdate(int part, float value) {
  ExtensionMethods::FillValue(modelParts[part], value);
}

void DressupManagerWOVideoAd::FillUpdateExtra(int part, float value) {
  ExtensionMethods::FillValue(extras[part], value);
}

// The dummy is not hidden: it takes over the new sprite, and so holds the right old look for the
// next change.
void DressupManagerWOVideoAd::HideDummy(int part) {
  ExtensionMethods::SetSprite(modelPartsDummy[part], modelParts[part]->sprite(), kPixelsPerUnit, false);
}

void DressupManagerWOVideoAd::HideExtrDummy(int part) {
  // The part's sprite serves here because changeLook gave the extra the same one.
  ExtensionMethods::SetSprite(extraDummyies[part], modelParts[part]->sprite(), kPixelsPerUnit, false);
}

void DressupManagerWOVideoAd::HideDummyColor(int part) {
  // The dummy keeps this colour while hidden, ready to be the old look when fillIn shows it again.
  ExtensionMethods::SetColor(modelPartsDummy[part], ExtensionMethods::GetColor(modelParts[part]));
  modelPartsDummy[part]->hide();
}

void DressupManagerWOVideoAd::restartSparkle() const {
  rewardParticle->object()->hide();
  rewardParticle->object()->show();
}

void DressupManagerWOVideoAd::revealAt(Obj place) const {
  SettingsManager::play(&SettingsManager::RevealSnd);
  rewardParticle->object()->setPosition(place->position());
  rewardParticle->play();
}

// Moves a copy already placed. curObjMngr is left untouched and nothing asks whether the object
// may be dragged.
void DressupManagerWOVideoAd::BeginDragDublicateObj(Obj obj) {
  curObj = obj;
  startPos = obj->localPosition();
}

void DressupManagerWOVideoAd::OnDragDublicateObj() {
  ExtensionMethods::getMousePosition(curObj);
}

void DressupManagerWOVideoAd::EndDragDublicateObj() {
  // A copy pulled too far from the part goes back to where this drag began. Exactly runObjHitVal
  // away still counts as near here, unlike in EndDrag.
  if ((modelParts[runtimeObjPartId]->position() - curObj->position()).length() > runObjHitVal) {
    curObj->setLocalPosition(startPos);
  } else {
    SettingsManager::play(&SettingsManager::DropSnd);
  }
}

}  // namespace game
