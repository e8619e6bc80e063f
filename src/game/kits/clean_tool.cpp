/*
 * Carries one tool from its entrance to OnComplete. ShowTool raises isCleanStart, without which
 * BeginDrag, onDrag and EndDrag return at once. A drag then goes to rubStep or fallStep, while
 * zoom mode waits for EndDragZoom, and these set scaleVal for ProgressEndCheck, which puts the
 * tool back and calls DoInvoke. A bottle passes through DoInvoke twice, first to hand over to the
 * finger and then to finish. Where the twins differ, refined_ picks the branch.
 */
#include "game/kits/clean_tool.h"

#include "game/frame/extension_methods.h"
#include "game/frame/settings_manager.h"
#include "game/kits/kit_drag.h"
#include "game/kits/rubbing.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {

constexpr float kSlideTime = 1;

template <class... Args>
void sound(void (SettingsManager::*call)(Args...), Args... args) {
  SettingsManager::play(call, args...);
}

// Each hit of a rub asks for this, so eyes that are closed already are left alone.
void closeEyes(const List<Ref<EyeBlinkControl>>& eyes) {
  for (const auto& eye : eyes) {
    if (!eye->isEyeClose) eye->CloseEye();
  }
}

void openEyes(const List<Ref<EyeBlinkControl>>& eyes) {
  for (const auto& eye : eyes) {
    if (eye->isEyeClose) eye->OpenEye();
  }
}

}  // namespace

void CleanToolBase::onStart() {
  // fallStep reads these by the index of the dirt, so dust has to be filled before the start and
  // keep its order.
  if (isRigBodyMode) dustHitTimes.assign(dust.size(), 0);
  if (refined_) {
    // Read before a drag can tilt the tool; restoreTool turns it back to this angle.
    startRotZ = object()->angle();
    EnableDrag(object(), false);
  }
  if (!defaultStart) return;
  if (!isFirstMove) {
    StartCleanTool();
    return;
  }
  moveFromEffect(object()->parent(), startPos, Ease::easeOutBack, kSlideTime,
                 callback(this, &CleanToolBase::StartCleanTool));
}

void CleanToolBase::StartCleanTool() {
  if (myPopup) {
    myPopup->show();
    return;
  }
  ShowTool();
}

void CleanToolBase::ShowTool() {
  object()->show();
  VisibleObj(object(), true);
  isCleanStart = true;
  // The blobs are gathered only when there is no dirt, so a shampoo tool needs an empty dust list.
  // shamppastParent then needs at least one child for the hint to point at.
  if (!dust.empty()) {
    endObj = dust[0];
  } else if (shamppastParent) {
    shampPastes = shamppastParent->children();
    endObj = shampPastes[0];
  }
  if (bloodParent) bloods = bloodParent->children();
  if (endObj) loopHint(hand, object(), endObj);
  if (!refined_) return;
  if (arrow && endObj) {
    SetPosition(arrow, endObj);
    arrow->show();
  }
  Active(enableObjs, true);
}

void CleanToolBase::startRubbing() {
  sound(&SettingsManager::PlayParticleSnd, soundIndex);
  if (isVibrate) world().device().vibrate(kRubVibration);
}

void CleanToolBase::BeginDrag() {
  if (!isCleanStart) return;
  HideHand(hand);
  if (refined_ && arrow) arrow->hide();
  curObj = object();
  Pos = curObj->position();
  loader->show();
  startRubbing();
  if (refined_) {
    curObj->setRotation({0, 0, rotZ});
  } else if (cleanId == kPlainTool) {
    curObj->setRotation({});
  }
  if (cleanParticle) cleanParticle->object()->show();
  if (dragSpr) {
    mySpr = GetSprite(curObj);
    SetSprite(curObj, dragSpr, kPixelsPerUnit, true);
  }
  if (animator) EnableAnimation(animator, true);
  curHitObj = toolHit ? toolHit : curObj;
  // Under dragParent the tool loses its place among its siblings, so the parent and the index are
  // kept for restoreTool.
  if (dragParent) {
    tempParent = curObj->parent();
    childIndex = curObj->siblingIndex();
    curObj->setParent(dragParent);
  }
}

void CleanToolBase::onDrag() {
  if (!isCleanStart) return;
  getMousePosition(object());
  // A tool that picks things off works only when it is let go.
  if (cleanId == kZoom) return;
  if (isRigBodyMode) {
    fallStep();
  } else {
    rubStep();
  }
}

// Dirt within reach gathers fadeValue on each call until it has rigBodyHitTime, and the call after
// that lets it fall. With 0.25 a call and a limit of 1, four calls fill it and the fifth drops it.
// A simulated body has fallen and is not counted again. The result is true once the tool is done.
bool CleanToolBase::fallStep() {
  for (int index = 0; index < dust.count(); ++index) {
    const auto body = dust[index]->get<FallingBody>();
    if (body->simulated) continue;
    dist = getDistance(dust[index], curHitObj);
    if (dist >= hitValue) continue;
    if (dustHitTimes[index] < rigBodyHitTime) {
      dustHitTimes[index] += fadeValue;
      continue;
    }
    body->simulated = true;
    ++dustRigCount;
    if (!refined_) log::debug(dustRigCount);
    scaleVal = dustRigCount / static_cast<float>(dust.count());
    showProgress(bar, scaleVal);
    after(1, &CleanToolBase::DestroyRigObj, index);
    if (ProgressEndCheck()) return true;
  }
  return false;
}

bool CleanToolBase::rubStep() {
  const Rubbing way = isPlusMode ? Rubbing::putsOn : Rubbing::takesOff;
  return rub({.pictures = dust,
              .at = curHitObj,
              .reach = hitValue,
              .step = fadeValue,
              .way = way,
              .partners = &dust1,
              .skipsMissingPartners = refined_},
             dist, [&](int, float progress) {
               if (cleanParticle && !isParticleOnType) cleanParticle->emit(particleEmitRate);
               closeEyes(eyes);
               scaleVal = progress;
               showProgress(bar, scaleVal);
               // At a progress of 0.25 the part has alpha 0.25, or 0.75 for the refined twin in
               // plus mode, where it fades out instead.
               if (myPart) setAlpha(myPart, isPlusMode && refined_ ? 1 - scaleVal : scaleVal);
               return ProgressEndCheck();
             });
}

void CleanToolBase::DestroyRigObj(int n) {
  dust[n]->hide();
}

bool CleanToolBase::ProgressEndCheck() {
  // The limit lies a little below 1, so shares that add up to slightly less through rounding still
  // count as full.
  if (scaleVal < loadingend) return false;
  // EndDrag works only while isCleanStart is up, so that flag falls later. In the finger stage it
  // is down already, and EndDragFinger stops the sound and the humming.
  EndDrag();
  scaleVal = 0;
  if (!isPlusMode) setAlpha(dust, 0);
  // Set after EndDrag, which for a tool with a dragSpr would otherwise put the old picture over
  // this one.
  if (refined_ && endSpr) SetSprite(curObj, endSpr, kPixelsPerUnit, true);
  if (dreamCtrl) dreamCtrl->ShowDream();
  if (refined_) sound(&SettingsManager::RevealSnd);
  loader->hide();
  showProgress(bar, kEmptyBar);
  EnableDrag(curObj, false);
  // Both flags fall before DoInvoke, because it may fire OnComplete and because it raises
  // fingerLive_ itself for the finger stage.
  isCleanStart = false;
  fingerLive_ = false;
  DoInvoke();
  return true;
}

void CleanToolBase::restoreTool() {
  const Obj tool = object();
  if (dragSpr) SetSprite(tool, mySpr, kPixelsPerUnit, true);
  if (animator) EnableAnimation(animator, false);
  if (isVibrate) world().device().cancelVibration();
  openEyes(eyes);
  sound(&SettingsManager::StopSounds);
  if (dragParent && tempParent) {
    tool->setParent(tempParent);
    // An index counts among the children of the present parent, so it is set after the parent.
    tool->setSiblingIndex(childIndex);
  }
  tool->setPosition(Pos);
  tool->setRotation({0, 0, refined_ ? startRotZ : 0});
}

void CleanToolBase::EndDrag() {
  if (!isCleanStart) return;
  if (cleanParticle) cleanParticle->object()->hide();
  restoreTool();
}

void CleanToolBase::DoInvoke() {
  // The bottle's first pass turns the tool into the finger and returns without OnComplete; when
  // the finger has finished rubbing, the second pass goes on below.
  if (cleanId == kShampooBottle) {
    cleanId = kShampooFinger;
    SetPositionAndVisible(arrow, shampPastes[0], true);
    EnableDrag(shamppastParent, true);
    fingerLive_ = true;
    if (!refined_) EnableDrag(object(), false);
    return;
  }
  const Obj holder = object()->parent();
  if (refined_) {
    EnableDrag(object(), false);
    if (isLastHide && isLastMove) {
      moveToEffect(holder, holder, startPos, Ease::easeInBack, kSlideTime, callback(this, &CleanToolBase::DoInvoke1));
      return;
    }
    if (isLastHide) object()->hide();
    OnComplete();
    return;
  }
  if (!isLastHide) {
    OnComplete();
  } else if (isLastMove) {
    moveToEffect(holder, holder, startPos, Ease::easeInBack, kSlideTime, callback(this, &CleanToolBase::DoInvoke1));
  } else {
    curObj->hide();
    OnComplete();
  }
  EnableDrag(object(), false);
}

void CleanToolBase::DoInvoke1() {
  OnComplete();
}

void CleanToolBase::EndDragZoom() {
  if (cleanId != kZoom) return;
  const float share = 1 / static_cast<float>(dust.count());
  for (const Obj picked : dust) {
    dist = getDistance(picked, object());
    if (dist >= hitValue || !picked->active()) continue;
    picked->hide();
    rewP->object()->setPosition(picked->position());
    rewP->play();
    sound(&SettingsManager::RevealSnd);
    scaleVal += share;
    showProgress(bar, scaleVal);
    loader->show();
    if (ProgressEndCheck()) return;
  }
}

void CleanToolBase::BeginDragShamp(Obj obj) {
  if (!isCleanStart) return;
  HideHand(hand);
  curObj = obj;
  Pos = obj->position();
}

void CleanToolBase::onDragShamp() {
  if (!isCleanStart || !curObj) return;
  getMousePosition(curObj);
}

void CleanToolBase::EndDragShamp() {
  if (!isCleanStart || !curObj) return;
  // The refined twin measures to the first blob, the plain one to the blobs' parent.
  dist = getDistance(curObj, refined_ ? endObj : shamppastParent);
  if (dist < hitValue) {
    // Made invisible rather than hidden; AnimShamp shows it again once the blobs are laid.
    VisibleObj(curObj, false);
    sound(&SettingsManager::DropSnd);
    start(AnimShamp());
  }
  sound(&SettingsManager::StopSounds);
  curObj->setPosition(Pos);
}

Routine CleanToolBase::AnimShamp() {
  co_await layShampoo(animShamp, shampPastes, kLayTime);
  isCleanStart = false;
  VisibleObj(curObj, true);
  EnableDrag(curObj, false);
  animShamp->hide();
  DoInvoke();
}

void CleanToolBase::BeginDragfinger() {
  if (!fingerLive_) return;
  startRubbing();
  runObj->hide();
  loader->show();
  arrow->hide();
}

void CleanToolBase::onDragFinger() {
  if (!fingerLive_) return;
  getMousePosition(runObj);
  rub({.pictures = shampPastes, .at = runObj, .reach = kFingerReach, .step = fadeValue, .partners = nullptr}, dist,
      [&](int index, float progress) {
        // Marks and blobs share an index, so bloodParent needs a child for each blob, in the same
        // order.
        addAlpha(bloods[index], -fadeValue);
        scaleVal = progress;
        showProgress(bar, scaleVal);
        return ProgressEndCheck();
      });
}

void CleanToolBase::EndDragFinger() {
  sound(&SettingsManager::StopSounds);
  if (isVibrate) world().device().cancelVibration();
}

void CleanToolBase::LevelFinished1() {
  showFinish(sounds());
}

}  // namespace game::kits
