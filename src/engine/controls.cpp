/*
 * Turns the pointer's presses, drags and taps into values and events. The controls store their new
 * state before they raise an event, so listeners read the current one. A slider and a list both
 * measure the finger in their own object's space.
 */
#include "engine/controls.h"

#include "engine/world.h"

namespace engine {
namespace {

constexpr float kCoasting = 0.93F;  // the share of its speed that a flicked list keeps from frame to frame

// Where the pointer is in an object's own space.
Vec2 pointerIn(Obj object) {
  // A flat transform cannot be undone, so the pointer then counts as being at the origin.
  return object->toWorld().isFlat() ? Vec2{} : object->toWorld().undo(pointer().position());
}

}  // namespace

void Button::onPress() {
  object()->flourish.pressed = true;
}

void Button::onRelease() {
  object()->flourish.pressed = false;
}

void Button::onDisable() {
  object()->flourish.pressed = false;
}

void Button::onTap() {
  pointer().selection = object();
  onClick();
}

void Toggle::setOn(bool on) {
  // Set even without a change, which brings a mark that scene data left otherwise into line.
  if (mark) mark->setActive(on);
  if (std::exchange(on_, on) != on) onChange();
}

void Toggle::onTap() {
  pointer().selection = object();
  setOn(!on_);
  onClick();
}

void Slider::setValue(float value) {
  // clamp would let NaN through, and NaN never equals itself, so it would count as a change each
  // time.
  value = std::isnan(value) ? 0 : std::clamp(value, 0.F, 1.F);
  if (std::exchange(value_, value) == value) return;
  showValue();
  onChange();
}

void Slider::showValue() {
  // With a travel of 200, the value 0.75 puts the handle at 50; onDrag does the reverse.
  const float along = (value_ - 0.5F) * travel;
  if (fill) fill->fill = value_;
  if (handle) handle->setLocalPosition(vertical ? Vec3{0, along} : Vec3{along, 0});
}

void Slider::onPress() {
  pointer().selection = object();
  onDrag();
}

void Slider::onDrag() {
  const Vec2 finger = pointerIn(object());
  if (travel > 0) setValue((vertical ? finger.y : finger.x) / travel + 0.5F);
}

float ScrollList::scrolled() const {
  return vertical ? content->localPosition().y : -content->localPosition().x;
}

void ScrollList::scrollTo(float distance) {
  // A negative range counts as 0, which keeps clamp's bounds in order.
  distance = std::clamp(distance, 0.F, std::max(range, 0.F));
  if (distance == scrolled()) return;
  const Vec3 at = content->localPosition();
  content->setLocalPosition(vertical ? Vec3{at.x, distance, at.z} : Vec3{-distance, at.y, at.z});
}

float ScrollList::fingerDistance() const {
  return vertical ? pointerIn(object()).y : -pointerIn(object()).x;
}

void ScrollList::onPress() {
  held_ = true;
  velocity_ = 0;
  finger_ = fingerDistance();
}

void ScrollList::onDrag() {
  const float moved = fingerDistance() - std::exchange(finger_, fingerDistance());
  // Averaging with the earlier speed evens out a jerky finger: from 0, a move of 10 gives 5.
  velocity_ = mix(velocity_, moved, 0.5F);
  scrollTo(scrolled() + moved);
}

// Whichever of the bar and the content has moved since the last frame takes the other along.
void ScrollList::onLateFrame() {
  const auto flipped = [this](float share) { return vertical ? 1 - share : share; };
  // barValue_ is empty until the first late frame has run, so the content leads at first.
  if (bar && barValue_ && bar->value() != *barValue_) {
    velocity_ = 0;
    // A vertical bar is 1 at the top, where the content has scrolled 0, hence the flip.
    scrollTo(flipped(bar->value()) * range);
  } else if (!held_) {
    velocity_ = std::abs(velocity_) < 0.05F ? 0 : velocity_ * kCoasting;
    scrollTo(scrolled() + velocity_);
  }
  if (!bar) return;
  bar->setValue(flipped(range > 0 ? scrolled() / range : 0));
  // Remembers the bar's value after this update, so that the list's own change is not taken for a
  // user's next frame.
  barValue_ = bar->value();
}

void DragEvents::onPress() {
  dragging_ = false;
  pointer().selection = object();
  pressed();
}

void DragEvents::onDrag() {
  if (!pointer().hasMoved()) return;
  if (!std::exchange(dragging_, true)) began();
  dragged();
}

void DragEvents::onRelease() {
  // A press that never moved raises only pressed and released.
  if (std::exchange(dragging_, false)) ended();
  released();
}

}  // namespace engine
