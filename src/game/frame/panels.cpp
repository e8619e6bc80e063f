/*
 * Finds panels by name and tweens them in and out. Opening shows the object first and then
 * animates it; closing animates first and hides the object when the tween completes. An active
 * object refuses to open again, and one with a running tween refuses to close.
 */
#include "game/frame/panels.h"

#include "game/frame/extension_methods.h"

namespace game {
namespace {

constexpr float kSpinTime = 0.4F;
constexpr float kHalfTurn = 180;

// A template, because the handler and the control each hold their own panels under the same member
// names.
template <class Owner>
Obj commonPanel(const Owner& owner, std::string_view name) {
  if (name == "Privacy") return owner.privacyPanel;
  if (name == "Moregame") return owner.moregamePanel;
  if (name == "BigAd") return owner.bigAdPanel;
  return {};
}

bool isMoving(Obj obj) {
  return tween::count(obj) > 0;
}

void spinIn(Obj box) {
  box->setScale(0);
  box->setAngle(kHalfTurn);
  tween::rotateTo(box, {.z = 0, .time = kSpinTime, .ease = Ease::linear});
  tween::scaleTo(box, {.scale = {1, 1, 1}, .time = kSpinTime, .ease = Ease::linear});
}

Tween slide(std::string_view axis, Ease ease, float amount, float time) {
  Tween move{.time = time, .ease = ease};
  if (axis == "x") move.x = amount;
  if (axis == "y") move.y = amount;
  if (axis == "z") move.z = amount;
  return move;
}

}  // namespace

Obj PanelHandler::ChoosePanel(std::string_view panel) const {
  return panel == "Learn" ? learnMorePanel : commonPanel(*this, panel);
}

Obj PanelControl::ChoosePanel(std::string_view panel) const {
  return commonPanel(*this, panel);
}

void PanelHandler::ShowPanel(Obj panel) {
  if (panel->active()) return;
  panel->show();
  panelChild = panel->child(0);
  spinIn(panelChild);
  ExtensionMethods::FadeTo(panel, 0, 1, kSpinTime);
}

void PanelHandler::HidePanel(Obj panel) {
  panelChild = panel->child(0);
  // The tweens run on the box, so the box is tested and not the panel. This also refuses to close
  // a panel that is still spinning in.
  if (isMoving(panelChild)) return;
  spinOut(panelChild, panel);
  ExtensionMethods::FadeTo(panel, 1, 0, kSpinTime);
}

void PanelHandler::ShowObj(Obj obj) {
  if (obj->active()) return;
  obj->show();
  spinIn(obj);
}

void PanelHandler::HideObj(Obj obj) {
  if (!isMoving(obj)) spinOut(obj, obj);
}

void PanelHandler::spinOut(Obj box, Obj thenHide) {
  box->setScale(1);
  box->setAngle(0);
  tween::rotateTo(box, {.z = kHalfTurn, .time = kSpinTime, .ease = Ease::linear});
  // Only the scaling carries the callback, so the hiding happens once, though the turn takes just
  // as long.
  tween::scaleTo(box, {.scale = {0, 0, 0},
                       .time = kSpinTime,
                       .ease = Ease::linear,
                       .onComplete = callback(this, &PanelHandler::HideMe, thenHide)});
}

void PanelHandler::ShowObj(Obj obj, std::string_view axis, Ease easeType, float amount, float time) {
  if (obj->active()) return;
  obj->show();
  tween::moveFrom(obj, slide(axis, easeType, amount, time));
}

void PanelHandler::HideObj(Obj obj, std::string_view axis, Ease easeType, float amount, float time) {
  if (isMoving(obj)) return;
  Tween move = slide(axis, easeType, amount, time);
  // The place is noted as the slide begins, while the object still stands where it belongs.
  move.onStart = callback(this, &PanelHandler::SetPosition, obj);
  move.onComplete = callback(this, &PanelHandler::HideMeMove, obj);
  tween::moveTo(obj, std::move(move));
}

void PanelHandler::SetPosition(Obj obj) {
  // Drops this object's older entry and those of objects that are gone, so each object has at most
  // one place to return to.
  std::erase_if(slideOuts_, [obj](const SlideOut& out) { return !out.object || out.object == obj; });
  slideOuts_.push_back({obj, obj->position()});
}

void PanelHandler::HideMeMove(Obj obj) {
  for (const SlideOut& out : slideOuts_) {
    // The next slide in ends at the place where the object stands, so it has to be back there by
    // then.
    if (out.object == obj) obj->setPosition(out.startPos);
  }
  obj->hide();
}

}  // namespace game
