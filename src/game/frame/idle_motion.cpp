/*
 * Works out the poses of objects in idle motion. The spin adds to the current rotation at every
 * physics step, while the pulse and the bob are computed from the clock around a stored scale or
 * place, so a skipped frame leaves no drift.
 */
#include "game/frame/idle_motion.h"

#include <cmath>

namespace game {
namespace {

constexpr float pulseScale = 0.1F;

bool isUsable(Obj item) {
  const Ref<CanvasGroup> group = item->get<CanvasGroup>();
  return !group || group->interactable;
}

// The cosine runs from -1 to 1, so a startScale of 1 swings between 0.9 and 1.1.
void pulse(Obj item, Vec3 startScale, float speed) {
  item->setScale(startScale + Vec3::all(static_cast<float>(std::cos(world().realTime() * speed)) * pulseScale));
}

}  // namespace

void Rotate::onStep() {
  object()->setLocalRotation(object()->localRotation() + Vec3{0, 0, speed});
}

void Pulsate::StopPulsate() {
  Pulsating = false;
  object()->setScale(startScale);
}

void Pulsate::onFrame() {
  if (!Pulsating || !isUsable(object())) return;
  log::debug("p");
  pulse(object(), startScale, speed);
}

void CustomButton::onFrame() {
  if (Pulsate && isUsable(object())) pulse(object(), startScale, speed);
}

void CustomButton::onTap() {
  Button::onTap();
  OnClick();
}

void Floating::onStart() {
  posX = object()->position().x;
  posY = object()->position().y;
}

void Floating::onFrame() {
  if (!isFloating || !(Vertical || Horizontal)) return;
  const float offset = floatDistance * static_cast<float>(std::sin(floatSpeed * world().time()));
  Vec3 place = object()->position();
  // Vertical wins when both are set. The other coordinates keep their current values.
  if (Vertical) {
    place.y = posY + offset;
  } else {
    place.x = posX + offset;
  }
  object()->setPosition(place);
}

}  // namespace game
