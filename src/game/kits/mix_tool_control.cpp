/*
 * Plays one drop as a chain of timed steps. onStart hides what will appear later, a drop near
 * `endHit` starts the tweens in bringIn, and a timer of the same `fadeTime` leads to
 * StopAnimation. `isDragStart`, set in ShowTool, gates both drag handlers. OnComplete fires
 * straight from StopAnimation, or from DoInvoke after the slide when both `isLastHide` and
 * `isLastMove` are set.
 */
#include "game/kits/mix_tool_control.h"

#include "game/frame/extension_methods.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {
constexpr float kPopTime = 1;
}  // namespace

void MixToolControl::onStart() {
  takeTool(false);
  // Scene data has to give either `endHit` or at least one entry in `fadeObjs`, because the
  // fallback reads entry 0.
  if (!endHit) endHit = fadeObjs[0];
  if (!animObjs.empty()) Active(animObjs, false);
  if (!fadeObjs.empty()) Active(fadeObjs, false);
  if (defaultStart) enterTool();
}

void MixToolControl::ShowTool() {
  curObj->show();
  if (defaultStart && !startPos) popUp(curObj, 0, 1, kPopTime);
  VisibleObj(curObj, true);
  isDragStart = true;
  if (endHit) showHint(curObj, endHit);
}

void MixToolControl::BeginDrag() {
  if (isDragStart) liftTool();
}

void MixToolControl::EndDrag() {
  if (!isDragStart) return;
  if (toolWithin(endHit)) {
    curObj->hide();
    if (!animObjs.empty()) {
      Active(animObjs, true);
      // A particle sound needs a running time: `fadeTime` 1.5 with `soundIndex` 4 plays particle
      // sound 4 until StopAnimation silences it, while `fadeTime` 0 gives the drop sound whatever
      // the index.
      if (fadeTime == 0 || soundIndex == kDropSound) {
        sounds().DropSnd();
      } else {
        sounds().PlayParticleSnd(soundIndex);
      }
    }
    bringIn();
    after(fadeTime, &MixToolControl::StopAnimation);
  } else if (dragSpr) {
    SetSprite(curObj, mySpr, kPixelsPerUnit, true);
  }
  // Runs for a hit and a miss alike; after a hit the tool is already hidden, so its jump home does
  // not show.
  curObj->setPosition(Pos);
  settleTool(0);
}

void MixToolControl::bringIn() {
  Active(fadeObjs, true);
  Active(animFadeObjs, true);
  for (const Obj shown : fadeObjs) {
    if (isScaleFadeForFadeObj) {
      shown->setScale(0);
      scaleTo(shown, 1, 1, 1, fadeTime);
    } else {
      shown->setScale(1);
      FadeTo(shown, 0, 1, fadeTime);
    }
  }
  using Fill = void (MixToolControl::*)(float);
  constexpr Fill kFills[kFilled] = {&MixToolControl::AnimFillUpdate0, &MixToolControl::AnimFillUpdate1,
                                    &MixToolControl::AnimFillUpdate2, &MixToolControl::AnimFillUpdate3,
                                    &MixToolControl::AnimFillUpdate4};
  for (int i = 0; i < animFadeObjs.count(); ++i) {
    const Obj going = animFadeObjs[i];
    going->setScale(1);
    if (isFillFadeForAnimObj) {
      going->show();
      // The callback brings only the new value, so each index needs a method of its own. A sixth
      // object (index 5) is shown at full scale but gets no fill tween.
      if (i < kFilled) ValueUpdate(going, 1, 0, fadeTime, callback(this, kFills[i]));
    } else if (isScaleFadeForAnimObj) {
      scaleTo(going, 0, 0, 0, fadeTime);
    } else {
      FadeTo(going, 1, 0, fadeTime);
    }
  }
}

void MixToolControl::fillUpdate(int member, float val) {
  FillValue(animFadeObjs[member], val);
}

void MixToolControl::StopAnimation() {
  if (!animObjs.empty()) Active(animObjs, false);
  sounds().StopSounds();
  EnableDrag(curObj, false);
  if (isLastHide) {
    curObj->hide();
    if (isLastMove) {
      const Obj holder = curObj->parent();
      moveToEffect(holder, holder, startPos, Ease::easeInBack, 1, callback(this, &MixToolControl::DoInvoke));
      // DoInvoke fires OnComplete when the slide is over; going on from here would fire it a
      // second time.
      return;
    }
  } else if (finalSpr) {
    SetSprite(curObj, finalSpr, kPixelsPerUnit, true);
  }
  OnComplete();
}

}  // namespace game::kits
