/*
 * Leads a scene through its steps and holds the drag, tween and sound helpers for its activities.
 * stepCount picks the object that the arrow points at and the popup that ShowPopup opens;
 * GotoNextstep raises it until the objects run out, and then the finish shows the next button and,
 * in a final level, stores the progress. A drag has to run through BeginDrag, onDrag and EndDrag,
 * as the last restores what the first noted.
 */
#include "game/frame/scene_activity.h"

#include "game/frame/common_manager.h"
#include "game/frame/extension_methods.h"
#include "game/frame/progress_locks.h"
#include "game/frame/settings_manager.h"
#include "game/frame/stored_values.h"

namespace game {

using namespace ExtensionMethods;

namespace {

constexpr int kGradeCount = 4;
constexpr int kPopupWithoutGrade = 3;
constexpr int kDoorClip = 1;
constexpr float kPopTime = 1;
constexpr float kDoorTime = 1;

void openEntry(std::string_view key, const std::string& progress, int entry) {
  storeProgress(key, CommonManager::UpdateLevels(progress, entry));
}

}  // namespace

void SceneActivity::onStart() {
  stepCount = 0;
  EnableObj();
  if (!popups.empty()) {
    Active(popups, false);
    popups[storedGrade(popups.count(), kPopupWithoutGrade)]->show();
  }
  if (bg) SetSprite(bg, bgSprs[storedGrade(bgSprs.count())], kPixelsPerUnit, true);
}

void SceneActivity::EnableObj() {
  if (objs.empty()) return;
  EnableDrag(objs, false);
  SetPositionAndVisible(arrow, objs[stepCount], true);
}

void SceneActivity::GotoNextstep() {
  // With three objects, the third call takes the count to 3 and finishes the level.
  if (++stepCount < objs.count()) {
    EnableObj();
  } else {
    LevelFinished1();
  }
}

void SceneActivity::LevelFinished1() {
  if (winParticle) winParticle->show();
  if (isFinalLevel) {
    // Grade 1 updates entry 1 of "levelFin" and entry 2 of "level". Grade 3 is the last, so it has
    // no next entry to open.
    const int grade = storedGrade(kGradeCount);
    openEntry("levelFin", storedProgress("levelFin", "0000", kGradeCount), grade);
    // Read as the level menu reads it, so that an entry it shows open stays open.
    if (grade + 1 < kGradeCount) openEntry("level", playableProgress("level", "1000", kGradeCount), grade + 1);
  }
  nextBtn->show();
  SettingsManager::play(&SettingsManager::LevelFinishSnd);
}

void SceneActivity::ShowPopup() {
  SettingsManager::play(&SettingsManager::BtnClickSnd);
  arrow->hide();
  EnableDrag(objs, false);
  popups[stepCount]->show();
}

void SceneActivity::GotoActivity() {
  activities[activityCount]();
  // The count rises only after the activity returns. An activity that called GotoActivity directly
  // would start itself again, so it hands on nextActivity() as a callback instead.
  ++activityCount;
}

void SceneActivity::BeginDrag(Obj obj) {
  curObj = obj;
  Pos = obj->position();
  HideHand(hand);
  obj->setRotation({});
  if (!dragParent) return;
  // Read before the change of parent, which gives the object a new index.
  childIndex = obj->siblingIndex();
  tempParent = obj->parent();
  obj->setParent(dragParent);
}

void SceneActivity::onDrag() {
  getMousePosition(curObj);
}

void SceneActivity::EndDrag() {
  // Measured before the object goes back to its old place, which would spoil the distance.
  const float dist = getDistance(curObj, dragEndObj);
  const bool hit = dist < hitValue;
  if (hit) {
    SettingsManager::play(&SettingsManager::DropSnd);
    curObj->hide();
  }
  if (dragParent) {
    // The parent comes first, since the index counts among that parent's children.
    curObj->setParent(tempParent);
    curObj->setSiblingIndex(childIndex);
  }
  curObj->setPosition(Pos);
  curObj->setRotation({});
  // Comes last, so the handler finds the object back under its parent and in its place, and what
  // it changes there is not undone.
  if (hit) dropped();
}

Callback SceneActivity::nextActivity() {
  return callback(this, &SceneActivity::GotoActivity);
}

void SceneActivity::moveIn(Obj obj, Callback then) const {
  moveFromEffect(obj, startPos, Ease::easeOutCirc, moveTime, std::move(then));
}

void SceneActivity::moveOut(Obj obj, Callback then) const {
  moveToEffect(obj, obj, startPos, Ease::easeInBack, moveTime, std::move(then));
}

// The present scale is the target, so the object must have its full size when this is called.
void SceneActivity::grow(Obj obj, Callback then) {
  popUp(obj, 0, obj->scale().x, kPopTime, std::move(then));
}

void SceneActivity::shrink(Obj obj, Callback then) {
  popUp(obj, obj->scale().x, 0, kPopTime, std::move(then));
}

void SceneActivity::PlayParticleSound(int n) {
  SettingsManager::play(&SettingsManager::PlayParticleSnd, n);
}

void SceneActivity::StopSounds() {
  SettingsManager::play(&SettingsManager::StopSounds);
}

void SceneActivity::opendoor() {
  SettingsManager::play(&SettingsManager::PlayAtOnce, kDoorClip);
  ValueUpdate(object(), 1, 0, kDoorTime, callback(this, &SceneActivity::FillUpdate));
  // Both doors take the same time, and only this one carries the callback, so the home scene is
  // loaded once.
  ValueUpdate(object(), 1, 0, kDoorTime, callback(this, &SceneActivity::FillUpdate1),
              callback(this, &SceneActivity::LoadHome));
}

void SceneActivity::FillUpdate(float val) {
  FillValue(Doors[0], val);
}

void SceneActivity::FillUpdate1(float val) {
  FillValue(Doors[1], val);
}

void SceneActivity::LoadHome() {
  StopSounds();
  LoadScene("HomeTitle");
}

void SceneActivity::LoadScene(const std::string& str) {
  StopSounds();
  SettingsManager::play(&SettingsManager::BtnClickSnd);
  loadScene(str);
}

}  // namespace game
