/*
 * Moves a rubbing tool within a rectangle and passes its progress on to a bar, the eyes and a
 * fading part. A start arms the tool through `isCleanStart`, which the three drag handlers test
 * first. DragObj then rubs the pictures that ShowTool chose, and ProgressEndCheck disarms the tool
 * and fires the activity's event. Each further activity needs another StartTool, since the count
 * only decides what the next start picks.
 */
#include "game/kits/drag_limit.h"

#include "game/frame/extension_methods.h"
#include "game/frame/settings_manager.h"
#include "game/kits/kit_drag.h"
#include "game/kits/rubbing.h"

namespace game::kits {

using namespace ExtensionMethods;

void DragLimitControl::onStart() {
  EnableDrag(object(), false);
  if (defaultStart) ShowTool();
  log::debug(object()->position().x, ", ", object()->position().y);
}

void DragLimitControl::ShowTool() {
  object()->show();
  VisibleObj(object(), true);
  isCleanStart = true;
  if (!dust.empty()) endObj = dust[0];
  if (endObj) loopHint(hand, object(), endObj);
  Active(enableObjs, true);
  // A count of 4 or more keeps the lists and the direction as they are.
  switch (activityCount) {
    case 0:
      isPlusMode = false;
      break;
    case 1:
      dust = dustGroup;
      isPlusMode = true;
      break;
    case 2:
      dust = dustGroup1;
      isPlusMode = false;
      break;
    case 3:
      dust = dustGroup;
      dust1 = dustGroup2;
      isPlusMode = true;
      break;
    default:
      break;
  }
}

void DragLimitControl::BeginDragObj(Obj obj) {
  if (!isCleanStart) return;
  HideHand(hand);
  SettingsManager::play(&SettingsManager::PlayParticleSnd, soundIndex);
  curObj = obj;
  startPos = obj->position();
  loader->show();
  if (cleanParticle) cleanParticle->object()->show();
  curHitObj = toolHit ? toolHit : obj;
}

bool DragLimitControl::inside(Vec3 at) const {
  return leftL < at.x && at.x < rightL && downL < at.y && at.y < upL;
}

void DragLimitControl::DragObj() {
  if (!isCleanStart || !inside(curObj->position())) return;
  getMousePosition(curObj);
  Vec3 at = curObj->position();
  // Puts the tool 0.1 inside a border it has reached, because the next call refuses a tool that is
  // not strictly inside. With `rightL` 3 and the tool moved to 5, x becomes 2.9 and the drag goes
  // on; left at 3, the tool would stick there.
  if (at.x >= rightL) at.x = rightL - kEdgeGap;
  if (at.x <= leftL) at.x = leftL + kEdgeGap;
  if (at.y >= upL) at.y = upL - kEdgeGap;
  if (at.y <= downL) at.y = downL + kEdgeGap;
  curObj->setPosition(at);
  const Rubbing way = isPlusMode ? Rubbing::putsOn : Rubbing::takesOff;
  rub({.pictures = dust, .at = curHitObj, .reach = hitValue, .step = fadeValue, .way = way, .partners = &dust1}, dist,
      [&](int, float progress) {
        if (cleanParticle && !isParticleOnType) cleanParticle->emit(particleEmitRate);
        for (const auto& eye : eyes) {
          if (!eye->isEyeClose) eye->CloseEye();
        }
        scaleVal = progress;
        showProgress(bar, scaleVal);
        // In plus mode this part fades as the pictures come: at progress 0.25 its alpha is 0.75,
        // and in the other mode 0.25.
        if (myPart) setAlpha(myPart, isPlusMode ? 1 - scaleVal : scaleVal);
        return ProgressEndCheck();
      });
}

bool DragLimitControl::ProgressEndCheck() {
  if (scaleVal < kDoneAt) return false;
  // Must run before `isCleanStart` is cleared: EndDragObj returns at once without it, and the
  // particles would stay shown and the eyes shut.
  EndDragObj();
  scaleVal = 0;
  if (!isPlusMode) setAlpha(dust, 0);
  SettingsManager::play(&SettingsManager::RevealSnd);
  loader->hide();
  showProgress(bar, kEmptyBar);
  EnableDrag(curObj, false);
  isCleanStart = false;
  // Last, because the event may start the tool again, and clearing `isCleanStart` after it would
  // disarm that new start.
  GotoActivity();
  return true;
}

void DragLimitControl::GotoActivity() {
  // Counted first, so that an event that starts the tool again at once gets the next activity's pictures.
  const int done = activityCount++;
  activities[done]();
}

void DragLimitControl::EndDragObj() {
  if (!isCleanStart) return;
  if (cleanParticle) cleanParticle->object()->hide();
  SettingsManager::play(&SettingsManager::StopSounds);
  if (isResetPosition) curObj->setPosition(startPos);
  for (const auto& eye : eyes) {
    if (eye->isEyeClose) eye->OpenEye();
  }
}

}  // namespace game::kits
