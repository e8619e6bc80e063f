#include "engine/pointer.h"

#include <algorithm>

#include "engine/controls.h"
#include "engine/placement.h"
#include "engine/shapes.h"
#include "engine/world.h"

namespace engine {
namespace {

// Small fingers wobble. Both are shares of the stage's height.
constexpr float kStillWithin = 0.025F;
constexpr float kTapWithin = 0.1F;

float stageShare(Vec2 pixels) {
  return pixels.length() / world().camera().viewport().size().y;
}

bool covers(const Object& object, Vec2 point, bool hasHandler) {
  const auto widgetCovers = [&](Ref<Widget> widget) {
    return widget->isLive() && (hasHandler || widget->blocks) && widget->contains(point);
  };
  const auto shapeCovers = [&](Ref<Shape> shape) { return shape->isLive() && shape->takesPress(point); };
  return std::ranges::any_of(object.getAll<Widget>(), widgetCovers) ||
         (hasHandler && std::ranges::any_of(object.getAll<Shape>(), shapeCovers));
}

bool reacts(Ref<Touchable> handler) {
  return handler->isLive() && handler->interactable && handler->listens();
}

// Whether neither the object nor a canvas group above it has been switched off.
bool stillReacts(Obj object) {
  for (Obj above = object; above; above = above->parent()) {
    const auto group = above->get<CanvasGroup>();
    if (!group || !group->isLive()) continue;
    if (!group->interactable) return false;
    if (group->ignoreParentGroups) break;
  }
  return std::ranges::any_of(object->getAll<Touchable>(), reacts);
}

// Whether it still has a shape or a widget that takes presses; a target that an earlier touch of the frame disarmed
// has none.
bool stillTakesPresses(const Object& object) {
  const auto live = [](const auto& part) { return part->isLive(); };
  return std::ranges::any_of(object.getAll<Widget>(), live) || std::ranges::any_of(object.getAll<Shape>(), live);
}

}  // namespace

Pointer::Hit Pointer::hitAt(Vec2 worldPoint) {
  Hit hit;
  SortKey front;
  Placement::walk([&](const Placement& placed) {
    if (!placed.takesPointer || (placed.clip && !placed.clip->contains(worldPoint))) return;
    if (hit.object && placed.key < front) return;
    const auto handlers = placed.object->getAll<Touchable>();
    if (!covers(*placed.object, worldPoint, std::ranges::any_of(handlers, &Touchable::listens))) return;
    hit = {placed.object, placed.interactable && std::ranges::any_of(handlers, reacts)};
    front = placed.key;
  });
  return hit;
}

Vec2 Pointer::position() const {
  const Rect stage = world().camera().viewport();
  const Vec2 within{std::clamp(pixel_.x, stage.min.x, stage.max.x), std::clamp(pixel_.y, stage.min.y, stage.max.y)};
  return world().camera().toPixels().undo(within);
}

Vec2 Pointer::screenPosition() const {
  return {pixel_.x, world().screenSize.y - pixel_.y};
}

void Pointer::deliver(const std::vector<InputEvent>& events) {
  using Kind = InputEvent::Kind;
  wentDown_ = wentUp_ = backPressed_ = false;
  // A finger lands on what the screen showed when it came down. A tap earlier in the same frame may have put away a
  // panel since, and what lay under it was never in sight: a hand resting where the panel was must not press that.
  std::vector<Hit> seen;
  for (const InputEvent& event : events) {
    if (event.kind == Kind::down) seen.push_back(hitAt(world().camera().toPixels().undo(event.at)));
  }
  auto nextSeen = seen.begin();
  for (const InputEvent& event : events) {
    countFingers(event);
    const bool isOurs = finger_ == event.finger;
    if (event.kind == Kind::back) backPressed_ = true;
    if (event.kind == Kind::down) {
      const Hit hit = *nextSeen++;
      if (isOurs || !held_) press(event, hit);
    }
    if (isOurs && (event.kind == Kind::move || event.kind == Kind::up)) move(event.at);
    if (isOurs && event.kind == Kind::up) release(true);
    if ((isOurs && event.kind == Kind::cancel) || (finger_ && event.kind == Kind::focusLost)) release(false);
  }
  drag();
}

void Pointer::countFingers(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  const auto known = std::ranges::find(fingersDown_, event.finger);
  if (event.kind == Kind::down && known == fingersDown_.end()) fingersDown_.push_back(event.finger);
  if ((event.kind == Kind::up || event.kind == Kind::cancel) && known != fingersDown_.end()) fingersDown_.erase(known);
  if (event.kind == Kind::focusLost) fingersDown_.clear();
}

void Pointer::press(const InputEvent& event, const Hit& seen) {
  if (held_) release(false);  // the same finger again: its release was lost
  finger_ = event.finger;
  pixel_ = pressedAt_ = event.at;
  moved_ = dragDue_ = false;
  wentDown_ = true;
  if (!world().camera().viewport().contains(event.at)) return;
  // Unless what was seen there has been put away or switched off since.
  if (!seen.reacts || !seen.object || !seen.object->shown() || !stillReacts(seen.object) ||
      !stillTakesPresses(*seen.object)) {
    return;
  }
  const Hit hit = seen;
  held_ = hit.object;
  tell(&Touchable::onPress);
}

void Pointer::move(Vec2 to) {
  dragDue_ |= to != pixel_;
  pixel_ = to;
  if (moved_ || stageShare(pixel_ - pressedAt_) < kStillWithin) return;
  moved_ = true;
  offerToScrollList();
}

// A drag that starts on something inside a scrolling list scrolls the list, if it sets off along it.
void Pointer::offerToScrollList() {
  if (!held_ || !held_->parent()) return;
  const auto list = held_->parent()->getAbove<ScrollList>();
  if (!list || !reacts(list) || list->range <= 0) return;
  const Vec2 way = pixel_ - pressedAt_;
  if ((std::abs(way.y) > std::abs(way.x)) != list->vertical) return;
  tell(&Touchable::onRelease);
  held_ = list->object();
  tell(&Touchable::onPress);
}

void Pointer::drag() {
  dragDue_ = false;
  tell(&Touchable::onDrag);
}

void Pointer::release(bool mayTap) {
  if (dragDue_) drag();
  const Obj pressed = held_;
  const bool isTap = mayTap && pressed && stillReacts(pressed) &&
                     (stageShare(pixel_ - pressedAt_) < kTapWithin || covers(*pressed, position(), true));
  tell(&Touchable::onRelease);
  if (isTap) tell(&Touchable::onTap);
  held_ = {};
  finger_.reset();
  wentUp_ = true;
}

void Pointer::tell(void (Touchable::*hook)()) const {
  const Obj target = held_;
  if (!target) return;
  for (const Ref<Touchable> handler : target->getAll<Touchable>()) {
    if (handler->isLive() && handler->listens()) guarded(target.get(), [&] { (*handler.*hook)(); });
  }
}

}  // namespace engine
