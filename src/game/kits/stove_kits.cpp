/*
 * Drives the placing of a thing and the switch that follows it. A drop on the target shows the
 * placed look and may offer the switch; a press then toggles isStoveOn, with a timer offering the
 * switch again after the run, and the press that switches off fires an event from Steps. Sounds go
 * through facade(), which in the twin depends on onStart having called findFacade.
 */
#include "game/kits/stove_kits.h"

#include <cmath>

#include "game/frame/extension_methods.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {

constexpr std::string_view kHouseAd = "housead300x250";
constexpr std::string_view kPlate = "Plate";
constexpr float kPopTime = 1;
constexpr float kBobRate = 150;
constexpr float kBobHeight = 0.07F;
constexpr int kTwinSwitchOn = 4;  // the twin's stove and mixer
constexpr int kMixerHum = 5;
constexpr int kTwinMixerItems = 4;
constexpr float kFinalGroupTime = 2;

}  // namespace

void StoveKit::onStart() {
  hAd = world().find(kHouseAd);
  if (hAd) HAdHideAndSetDefaultPos(hAd);
  findFacade();
  if (mixerP) posY = mixerP->position().y;
}

void DragControl::findFacade() {
  settingMngr = findSettingPanel();
}

int DragControl::switchOnSound() const {
  return kTwinSwitchOn;
}

void StoveKit::onFrame() {
  if (!isStoveOn || !mixerP) return;
  const Vec3 at = mixerP->position();
  const auto t = static_cast<float>(world().time());
  // The height is worked out from the one stored at the start, not from the current one, so the
  // bobbing stays within 0.07 of it and cannot drift.
  mixerP->setPosition({at.x, posY + std::sin(t * kBobRate) * kBobHeight, at.z});
}

void StoveKit::EnableDragObj() {
  popUp(dragObj, 0, 1, kPopTime);
  loopHint(hand, dragObj, targetObj);
}

void StoveKit::BeginDragRunObj(Obj obj) {
  curId = plainId(obj, curId);
  // The twin carries its plate as the copy already looks, and leaves the plate in view.
  const bool plate = isTwin() && obj->name == kPlate;
  beginRun(obj, plate ? Hide::no : Hide::byAlpha, plate ? Look::keep : Look::item);
}

void StoveKit::endRunDrag(bool thenSwitch) {
  if (runWithin(targetObj)) {
    curObj->hide();
    targetObj->show();
    facade().DropSnd();
    if (thenSwitch) EnableStove();
  } else {
    SetSprite(curObj, curSpr, kPixelsPerUnit, true);
  }
  // Both outcomes need this, because beginRun may have hidden the thing by its alpha; the dragged
  // copy goes in either case.
  setAlpha(curObj, 1);
  runObj->hide();
}

void StoveKit::EnableStove() {
  if (loader) loader->hide();
  SetPositionAndVisible(arrow, btn, true);
}

void StoveKit::switchOn() {
  loader->show();
  bar->setScale({0, 1, 1});
  // The fill takes as long as the timer that calls EnableStove, so the bar is full when its frame
  // is hidden.
  scaleTo(bar, 1, 1, 1, kRunTime);
}

void StoveKit::flip() {
  isStoveOn = !isStoveOn;
  arrow->hide();
  EnableDrag(btn, false);
  facade().BtnClickSnd();
}

// Presses alternate between on and off: the second press fires Steps[0], the fourth Steps[1], so
// there must be a step for each switching off. The flip comes last, because the branches and the
// step itself still see the old state.
void StoveKit::StoveControl() {
  if (isStoveOn) {
    if (fryP) fryP->hide();
    facade().StopSounds();
    Steps[count]();
    ++count;
    if (!btnsprs.empty()) SetSprite(btn, btnsprs[0], kPixelsPerUnit, true);
  } else {
    if (fryP) fryP->show();
    after(kRunTime, &StoveKit::EnableStove);
    if (!btnsprs.empty()) SetSprite(btn, btnsprs[1], kPixelsPerUnit, true);
    facade().PlayParticleSnd(switchOnSound());
    switchOn();
  }
  flip();
}

// Unlike StoveControl, this leaves count alone. After one stove run the twin's mixer still fires
// Steps[0], while the other kit's fires Steps[1].
void StoveKit::MixerControl() {
  if (isStoveOn) {
    facade().StopSounds();
    Steps[isTwin() ? 0 : count]();
    if (!btnsprs.empty()) SetSprite(btn, btnsprs[0], kPixelsPerUnit, true);
  } else {
    facade().PlayParticleSnd(switchOnSound());
    after(kRunTime, &StoveKit::EnableStove);
    if (!btnsprs.empty()) SetSprite(btn, btnsprs[1], kPixelsPerUnit, true);
    // The last item is the finished mixture and fades in while those before it fade out. The twin
    // uses items 0 to 3 whatever the list's length, so it needs at least four; the other kit needs
    // at least one.
    const int last = isTwin() ? kTwinMixerItems - 1 : mixerItems.count() - 1;
    for (int i = 0; i < last; ++i) FadeTo(mixerItems[i], 1, 0, kRunTime);
    mixerItems[last]->show();
    FadeTo(mixerItems[last], 0, 1, kRunTime);
    switchOn();
    // The same source as the switch's own sound, which this replaces at once.
    facade().PlayParticleSnd(kMixerHum);
  }
  flip();
}

void StoveKit::ShowDoneBtn() {
  doneBtn->show();
  facade().BtnClickSnd();
}

// Needs at least two groups. The second grows from half size, and the finish panel waits for the
// end of that growth.
void DragControl::ShowFinalGroup() {
  Active(groups, false);
  const Obj last = groups[1];
  last->show();
  last->setScale(0.5F);
  scaleTo(last, 1, 1, 1, kFinalGroupTime, callback(this, &DragControl::LevelFinished1));
}

}  // namespace game::kits
