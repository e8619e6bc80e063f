/*
 * Three links for scene events. A tap sequence steps through sprites and a move runs between two
 * objects, and each raises `OnComplete` when done; the third passes a clip's events on.
 */
#include "game/frame/sequence_controls.h"

#include "game/frame/extension_methods.h"
#include "game/frame/settings_manager.h"

namespace game {

using namespace ExtensionMethods;

void ActivityEnding::LevelFinished1() {
  nextBtn->show();
  SettingsManager::play(&SettingsManager::LevelFinishSnd);
  if (hAd) hAd->show();
  moreBtn->show();
}

void MyClickControl::onStart() {
  EnableDrag(object(), false);
  if (defaultStart) StartClick();
}

void MyClickControl::StartClick() {
  object()->show();
  if (defaultStart) popUp(object(), 0, object()->scale().x, 1);
  VisibleObj(object(), true);
  if (arrow) SetPositionAndVisible(arrow, object(), true);
  isClickable = true;
}

void MyClickControl::MyClick() {
  if (!isClickable) return;
  if (doneBtn) doneBtn->show();
  SettingsManager::play(&SettingsManager::DropSnd);
  // `count` is the sprite to show next, so `sprs` must not be empty. With three sprites, the taps
  // show 0, 1 and 2, and the third tap goes on to finish the sequence.
  SetSprite(object(), sprs[count], kPixelsPerUnit, true);
  if (++count < sprs.count()) return;

  if (arrow) arrow->hide();
  // Reset before `OnComplete`, so that a handler may call `StartClick` again without having its
  // new state overwritten.
  count = 0;
  isClickable = false;
  EnableDrag(object(), false);
  OnComplete();
}

void MyMoveControl::onStart() {
  if (defaultStart) StartMove();
}

void MyMoveControl::StartMove() {
  moveTo(object(), startPos, endPos, time, callback(this, &MyMoveControl::Invoke));
}

void MyMoveControl::Invoke() {
  log::debug("Innn");
  OnComplete();
}

void ObjAnimControl::PlaySound(int n) {
  SettingsManager::play(&SettingsManager::PlayAtOnce, n);
}

void ObjAnimControl::GotoNextStep() {
  NextStep[0]();
}

}  // namespace game
