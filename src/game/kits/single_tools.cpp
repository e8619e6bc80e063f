/*
 * Drag tools that follow one course: ShowTool sets `isDragStart`, BeginDrag lifts the tool, and
 * EndDrag tests the drop with toolWithin and finishes with settleTool, hit or miss. A hit leads to
 * a closing step that may hide the tool or slide something out, and OnComplete waits for such a
 * slide. A missed tool returns to `Pos`, with `mySpr` put back if a drag picture had replaced it.
 * DragToolSetup does this for a list of things and completes only when the last is placed.
 */
#include "game/kits/single_tools.h"

#include "game/frame/extension_methods.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {
constexpr float kPopTime = 1;
constexpr float kSlideTime = 1;
constexpr float kPreviewAlpha = 0.5F;
}  // namespace

// DragToolControl.

void DragToolControl::onStart() {
  takeTool(defaultStart);
}

void DragToolControl::ShowTool() {
  curObj->show();
  // Pops to the scale it already has, so a tool laid out at 0.8 grows from 0 to 0.8 and not to 1.
  if (defaultStart && !isFirstMove) popUp(curObj, 0, curObj->scale().x, kPopTime);
  VisibleObj(curObj, true);
  isDragStart = true;
  if (endObj && hand) showHint(curObj, endObj);
}

void DragToolControl::BeginDrag() {
  if (isDragStart) liftTool();
}

void DragToolControl::EndDrag() {
  if (!isDragStart) return;
  if (toolWithin(endObj)) {
    hideTool();
    endObj->show();
    CommonStep();
    if (isDrop) {
      sounds().DropSnd();
    } else {
      PlayReveal(endObj);
    }
  } else {
    if (dragSpr) SetSprite(curObj, mySpr, kPixelsPerUnit, true);
    curObj->setPosition(Pos);
  }
  settleTool(restAngle());
}

void DragToolControl::CommonStep() {
  sounds().DropSnd();
  EnableDrag(curObj, false);
  // There are three endings: the tool stays and completion is immediate, it slides out and
  // completion waits for the slide, or it is hidden at once.
  if (!isLastHide) {
    DoInvoke();
  } else if (isLastMove) {
    // Out from where its parent stands: the drag parent, while it is dragged under one.
    moveToEffect(curObj, curObj->parent(), startPos, Ease::easeInBack, kSlideTime,
                 callback(this, &DragToolControl::DoInvoke));
  } else {
    curObj->hide();
    DoInvoke();
  }
}

void DragToolControl::DoInvoke() {
  if (isLastHide) curObj->hide();
  OnComplete();
}

// DragToolSingleSetup.

void DragToolSingleSetup::onStart() {
  startRotZ = object()->rotation().z;
  DragToolControl::onStart();
}

void DragToolSingleSetup::hideTool() {
  VisibleObj(curObj, false);
}

void DragToolSingleSetup::CommonStep() {
  sounds().DropSnd();
  EnableDrag(curObj, false);
  if (isLastMove) {
    // The parent itself moves here and carries the tool along, where DragToolControl moves the
    // tool alone.
    const Obj holder = curObj->parent();
    moveToEffect(holder, holder, startPos, Ease::easeInBack, kSlideTime,
                 callback(this, &DragToolSingleSetup::DoInvoke));
  } else {
    curObj->hide();
    DoInvoke();
  }
}

// After a slide, the handlers of OnComplete run before the tool is hidden, the reverse of the
// order in DragToolControl::DoInvoke.
void DragToolSingleSetup::DoInvoke() {
  OnComplete();
  if (isLastHide) curObj->hide();
}

// DragToolControlWAnim.

void DragToolControlWAnim::onStart() {
  // Either `endHit` is set in the scene or `animObjs` has at least one entry, as the fallback
  // reads entry 0.
  if (!endHit) endHit = animObjs[0];
  Active(animObjs, false);
  takeTool(true);
}

void DragToolControlWAnim::ShowTool() {
  curObj->show();
  if (!startPos) popUp(curObj, 0, 1, kPopTime);
  VisibleObj(curObj, true);
  isDragStart = true;
  if (endHit) showHint(curObj, endHit);
}

void DragToolControlWAnim::BeginDrag() {
  if (isDragStart) liftTool();
}

void DragToolControlWAnim::EndDrag() {
  if (!isDragStart) return;
  if (toolWithin(endHit)) {
    curObj->hide();
    if (!animObjs.empty()) {
      Active(animObjs, true);
      // With no running time there is nothing for a particle sound to accompany, so a plain drop
      // sound is played; otherwise StopAnimation ends the sound after `fadeTime`.
      if (fadeTime != 0) {
        sounds().PlayParticleSnd(soundIndex);
      } else {
        sounds().DropSnd();
      }
    }
    after(fadeTime, &DragToolControlWAnim::StopAnimation);
  } else if (dragSpr) {
    SetSprite(curObj, mySpr, kPixelsPerUnit, true);
  }
  curObj->setPosition(Pos);
  settleTool(0);
}

void DragToolControlWAnim::StopAnimation() {
  Active(animObjs, false);
  sounds().StopSounds();
  EnableDrag(curObj, false);
  if (isLastHide) {
    if (isLastMove) {
      const Obj holder = curObj->parent();
      moveToEffect(holder, holder, startPos, Ease::easeInBack, kSlideTime,
                   callback(this, &DragToolControlWAnim::DoInvoke));
      // Completion now belongs to the slide's callback; falling through would fire OnComplete
      // before the slide has ended.
      return;
    }
    curObj->hide();
  } else if (finalSpr) {
    SetSprite(curObj, finalSpr, kPixelsPerUnit, true);
  }
  OnComplete();
}

// DragToolSetup.

void DragToolSetup::onStart() {
  onNameChange();
  Active(endObjs, false);
  takeTool(false);
  if (!defaultStart) return;
  if (isFirstMove) {
    // Entry 0 of `movePoses` is the place outside and entry 1 the working place, so both are
    // needed for a slide in or out. StartTool waits until the slide in is over.
    SetPosition(slider(), movePoses[0]);
    moveTo(slider(), movePoses[0], movePoses[1], kSlideTime, callback(this, &DragToolSetup::StartTool));
  } else {
    StartTool();
  }
}

void DragToolSetup::onNameChange() {
  // The name becomes the index that BeginDrag reads back with plainId: the third thing is named
  // "2" and belongs to `endObjs[2]`, `dragSprs[2]` and so on. Reordering one list alone would
  // break the match.
  for (int i = 0; i < dragObjs.count(); ++i) dragObjs[i]->name = std::to_string(i);
}

void DragToolSetup::ShowTool() {
  curObj->show();
  if (ispopUp && !isFirstMove) popUp(curObj, 0, curObj->scale().x, kPopTime);
  VisibleObj(curObj, true);
  isDragStart = true;
  if (!endObjs.empty() && endObjs[0] && hand) showHint(dragObjs[0], endObjs[0]);
}

void DragToolSetup::BeginDrag(Obj obj) {
  if (!isDragStart) return;
  curObj = obj;
  curId = plainId(obj, curId);
  Pos = obj->position();
  // Each optional list is either empty or has an entry for every thing. An unset entry falls back
  // to the thing itself as hit point, and to no picture or animator, so that nothing is carried
  // over from the thing dragged before.
  const bool ownPoint = !dragHitObjs.empty() && dragHitObjs[curId];
  curHitObj = ownPoint ? dragHitObjs[curId] : obj;
  dragSpr = !dragSprs.empty() && dragSprs[curId] ? dragSprs[curId] : Sprite{};
  animator = !animators.empty() && animators[curId] ? animators[curId] : Obj{};
  liftTool();
  const Obj preview = endObjs[curId];
  preview->show();
  // Shows the target as a faint preview while the thing is dragged. The change is relative, 1 to
  // 0.5 for instance, so both branches of EndDrag add the same amount back; leaving it out in one
  // would make the target fainter with every try.
  setAlpha(preview, getAlpha(preview) - kPreviewAlpha);
  obj->setSiblingIndex(obj->parent()->childCount() - 1);
}

void DragToolSetup::EndDrag() {
  if (!isDragStart) return;
  const Obj end = endObjs[curId];
  if (toolWithin(end)) {
    curObj->hide();
    if (!gridObjs.empty()) gridObjs[curId]->hide();
    end->show();
    setAlpha(end, getAlpha(end) + kPreviewAlpha);
    CommonStep();
    PlayReveal(end);
  } else {
    if (dragSpr) SetSprite(curObj, mySpr, kPixelsPerUnit, true);
    // After a miss the preview disappears again, but its alpha is still restored for the next
    // lift.
    end->hide();
    setAlpha(end, getAlpha(end) + kPreviewAlpha);
  }
  curObj->setPosition(Pos);
  settleTool(0);
}

void DragToolSetup::CommonStep() {
  // Counts placed things against the number of targets: with five in `endObjs`, the first four
  // drops return here.
  if (++count < endObjs.count()) return;
  if (isLastHide) object()->hide();
  if (isLastMove) {
    // The way in, reversed; OnComplete is left to DoInvoke at the end of the slide.
    moveTo(slider(), movePoses[1], movePoses[0], kSlideTime, callback(this, &DragToolSetup::DoInvoke));
  } else {
    OnComplete();
  }
}

}  // namespace game::kits
