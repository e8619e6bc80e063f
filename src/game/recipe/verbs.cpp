/*
 * Wraps the tween, shape and drag components in small switches, and builds an item's turn out of
 * them. bringIn slides an item and ends in offer, which arms it, frees it and starts its call for
 * attention; retire takes that back.
 */
#include "game/recipe/verbs.h"

#include "game/frame/heart_beat.h"
#include "game/frame/motion_helpers.h"
#include "game/recipe/drag_tool.h"

namespace game {

void slide(Obj item, Vec3 to, float time) {
  tween::moveTo(item, {.position = to, .time = time, .ease = Ease::linear, .local = true});
}

void slideInWorld(Obj item, Vec3 to, float time) {
  tween::moveTo(item, {.position = to, .time = time, .ease = Ease::linear});
}

void resize(Obj item, Vec3 scale, float time) {
  tween::scaleTo(item, {.scale = scale, .time = time, .ease = Ease::linear});
}

void rattle(Obj item, Vec2 amount, float time) {
  tween::shakePosition(item, {.x = amount.x, .y = amount.y, .time = time, .loop = Loop::loop});
}

void stopTweens(const List<Obj>& items) {
  for (const Obj item : items) tween::stop(item);
}

void arm(Obj thing, bool armed) {
  thing->enable<Shape>(armed);
}

void armAll(const List<Obj>& things, bool armed) {
  for (const Obj thing : things) arm(thing, armed);
}

void freeze(Obj item, bool frozen) {
  // The item must have a DragTool, and so must whatever is passed to offer, bringIn or retire.
  item->get<DragTool>()->setFrozen(frozen);
}

void pulse(Obj item, bool on) {
  item->enable<ScaleHelper2>(on);
}

void heartbeat(Obj item, bool on) {
  item->enable<HeartBeatAnimationEffect>(on);
}

void spin(Obj item, bool on) {
  item->enable<RotateHelper>(on);
}

void offer(Obj item) {
  arm(item);
  freeze(item, false);
  // With both effects present the pulse wins and the heartbeat is left alone.
  if (item->get<ScaleHelper2>()) {
    pulse(item, true);
  } else if (item->get<HeartBeatAnimationEffect>()) {
    heartbeat(item, true);
  }
}

void showAndOffer(const List<Obj>& items) {
  for (const Obj item : items) {
    item->show();
    item->enable<Graphic>();
    offer(item);
  }
}

// With lead 1 and settle 0.5, the slide starts after 1 s and the offer comes at 1.5 s, just as the
// 0.5 s slide ends. A shorter settle would offer the item while it still moves.
Routine bringIn(Obj item, Vec3 place, float lead, float settle) {
  co_await seconds(lead);
  slide(item, place);
  co_await seconds(settle);
  offer(item);
}

void retire(Obj item) {
  disarm(item);
  freeze(item);
  // Both are switched off, not just the one that offer would pick.
  if (item->get<ScaleHelper2>()) pulse(item, false);
  if (item->get<HeartBeatAnimationEffect>()) heartbeat(item, false);
}

Ref<ParticleSystem> streamOf(Obj item, int child) {
  return item->child(child)->get<ParticleSystem>();
}

bool takeOnce(Obj button) {
  // A second tap finds the button hidden and gets false, so its action does not run twice.
  if (!button->shown()) return false;
  button->hide();
  return true;
}

}  // namespace game
