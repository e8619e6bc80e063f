/*
 * Runs a panel of draggable props from its entrance to OnComplete. A drag passes through
 * BeginDrag, Drag and EndDrag: curObj is the button that was taken, curId its index and runObj the
 * picture under the finger, while putOn turns a near enough drop into the part's new sprite.
 * FromDone leads by way of tween callbacks to OnComplete. StartPanel has to run before a drop,
 * because it finds the settingsMngr that putOn uses.
 */
#include "game/stages/dressup/simple_dressup.h"

#include "game/frame/extension_methods.h"
#include "game/frame/stored_values.h"

namespace game {
namespace {

constexpr int kDefaultStyle = 1;
// This and the next are places in movePoses.
constexpr int kOutOfSight = 0;
constexpr int kInSight = 1;
constexpr float kSlideTime = 1;
constexpr float kHintTime = 1;
constexpr float kFillTime = 1;
constexpr float kPopTime = 0.7F;

}  // namespace

void SimpleDressup::onStart() {
  object()->hide();
  if (isSpriteGetMode) {
    const Sprite worn = partSprs[storedIndex(choiceKey(), partSprs.count())];
    ExtensionMethods::SetSprite(partDummy, worn, kPixelsPerUnit, false);
    ExtensionMethods::SetSprite(part, worn, kPixelsPerUnit, true);
  }
  if (isDefaultStart) StartPanel();
}

std::string SimpleDressup::choiceKey() const {
  return "DecorParts" + levelMode;
}

int SimpleDressup::style() const {
  // The number of styles is what the totals hold per prop: 12 sprites for 4 props make 3. Without
  // props the count is 0, which avoids dividing by zero.
  return storedIndex(levelMode, panelProps.empty() ? 0 : partTotalSprs.count() / panelProps.count(), kDefaultStyle);
}

void SimpleDressup::StartPanel() {
  object()->show();
  settingsMngr = world().find(SettingsManager::kObjectName)->get<SettingsManager>();
  if (isFirstMove) {
    ExtensionMethods::moveToEffect(object(), object(), movePoses[kInSight], Ease::spring, kSlideTime,
                                   callback(this, &SimpleDressup::StartHand));
  } else {
    StartHand();
  }
  if (isSprChangeMode) SetPanelPropsSpr();
}

void SimpleDressup::StartHand() {
  // A child who took a prop while the panel slid in needs no hint, and nothing might end it.
  if (!curObj) ExtensionMethods::arrowhandAnim(hand, object(), part, kHintTime);
}

void SimpleDressup::SetPanelPropsSpr() {
  // Style 2 with 4 props starts at 8, so the props take sprites 8 to 11. partSprs gets the same
  // ones, so that curId finds in putOn what the button showed.
  const int first = style() * panelProps.count();
  partSprs.assign(panelProps.size(), {});
  for (int i = 0; i < panelProps.count(); ++i) {
    partSprs[i] = partTotalSprs[first + i];
    ExtensionMethods::SetSprite(panelProps[i], partSprs[i], kPixelsPerUnit, true);
  }
}

void SimpleDressup::BeginDrag(Obj obj) {
  ExtensionMethods::HideHand(hand);
  curObj = obj;
  ExtensionMethods::setAlpha(obj, 0);
  // A name that is no number keeps the last curId.
  curId = obj->tryNumber().value_or(curId);
  runObj->setRotation(obj->rotation());
  runObj->setScale(obj->scale());
  const bool hasOwnLook = !dragSprs.empty() && dragSprs[curId];
  ExtensionMethods::SetSprite(runObj, hasOwnLook ? dragSprs[curId] : obj->sprite(), kPixelsPerUnit, true);
}

void SimpleDressup::Drag() {
  ExtensionMethods::getMousePosition(runObj);
}

void SimpleDressup::EndDrag() {
  if (ExtensionMethods::getDistance(runObj, part) < hitValue) putOn();
  ExtensionMethods::setAlpha(curObj, 1);
  runObj->hide();
}

void SimpleDressup::putOn() {
  if (extra) extra->hide();
  // Has to come before the part gets its new sprite below, since fillIn copies the old one to the
  // dummy.
  if (partDummy) {
    fillIn();
  } else if (isPopMode) {
    ExtensionMethods::popUp(part, 0, 1, kPopTime);
  }
  if (endAnimObj) {
    ExtensionMethods::Play(endAnimObj, "Anim", true);
    ExtensionMethods::SetSprite(endAnimObj, dragSprs[curId], kPixelsPerUnit, true);
  }
  ExtensionMethods::SetSprite(part, partSprs[curId], kPixelsPerUnit, true);
  if (isSpriteSetMode) prefs().setInt(choiceKey(), curId);

  settingsMngr->RevealSnd();
  rewP->object()->setPosition(part->position());
  rewP->play();
  doneBtn->show();
}

void SimpleDressup::fillIn() {
  // At the first drop the dummy keeps the look it already has; from the second on it takes over
  // the part's.
  if (isFirst) ExtensionMethods::SetSprite(partDummy, part->sprite(), kPixelsPerUnit, true);
  isFirst = true;
  partDummy->show();
  // The end of an earlier fill would take the dummy away in the middle of this one.
  tween::stop(partDummy);
  // Empties the part at once, so that the new sprite isn't seen whole before the tween's first
  // update.
  FillUpdate(0);
  ExtensionMethods::ValueUpdate(partDummy, 0, 1, kFillTime, callback(this, &SimpleDressup::FillUpdate),
                                callback(this, &SimpleDressup::HideDummy));
}

void SimpleDressup::FillUpdate(float value) {
  ExtensionMethods::FillValue(part, value);
}

void SimpleDressup::HideDummy() {
  partDummy->hide();
  if (endAnimObj) endAnimObj->hide();
}

void SimpleDressup::FromDone() {
  doneBtn->hide();
  // At once, since a drop from the shrinking panel would bring the done button back.
  ExtensionMethods::EnableDrag(object(), false);
  ExtensionMethods::popUp(object(), 1, 0, kPopTime, callback(this, &SimpleDressup::DoLevelEnd));
}

// Runs when the panel has shrunk. OnComplete fires on either path, but with isLastHide only after
// the move out.
void SimpleDressup::DoLevelEnd() {
  if (isLastHide) {
    ExtensionMethods::moveToEffect(object(), object(), movePoses[kOutOfSight], Ease::spring, kSlideTime,
                                   callback(this, &SimpleDressup::DoInvoke));
  } else {
    OnComplete();
  }
}

void SimpleDressup::DoInvoke() {
  object()->hide();
  OnComplete();
}

void SimpleDressup::LevelEnd() {
  nextBtn->show();
  settingsMngr->LevelFinishSnd();
  if (hAd) hAd->show();
  moreBtn->show();
}

}  // namespace game
