#include "game/recipe/idle_hand.h"

#include "engine/placement.h"
#include "game/frame/heart_beat.h"
#include "game/frame/motion_helpers.h"

namespace game {
namespace {

// Often enough to follow a thing that slides, seldom enough to cost nothing.
constexpr int kLookEvery = 10;
// The hand's tap comes down this long after it shows.
constexpr int kFirstPressAt = 27;

bool calls(const Object& thing) {
  const Ref<ScaleHelper2> pulse = thing.get<ScaleHelper2>();
  const Ref<HeartBeatAnimationEffect> beat = thing.get<HeartBeatAnimationEffect>();
  return (pulse && pulse->isLive()) || (beat && beat->isLive());
}

// The middle of its shape, or where it stands if it is pressed through a widget.
Vec2 middleOf(const Object& thing) {
  const Ref<Shape> shape = thing.get<Shape>();
  return shape && shape->isLive() ? shape->outline().bounds.centre() : thing.position().xy();
}

bool reaches(Vec2 spot, Object& thing) {
  const Pointer::Hit hit = Pointer::hitAt(spot);
  return hit.reacts && hit.object->isWithin(&thing);
}

}  // namespace

std::optional<Vec2> IdleHand::spotToPress(Obj except) {
  const Rect view = world().camera().view();
  bool hinted = false;
  std::optional<SortKey> front;
  std::optional<Vec2> spot;
  Placement::walk([&](const Placement& placed) {
    Object& thing = *placed.object;
    if (hinted || (except && thing.isWithin(except))) return;
    if (const Ref<Hint> hint = thing.get<Hint>(); hint && hint->isLive() && view.contains(thing.position().xy())) {
      hinted = true;
      return;
    }
    if (!calls(thing) || (front && !(placed.key < *front))) return;
    const Vec2 middle = middleOf(thing);
    if (!view.contains(middle) || !reaches(middle, thing)) return;
    front = placed.key;
    spot = middle;
  });
  return hinted ? std::nullopt : spot;
}

void IdleHand::onLateFrame() {
  const Pointer& finger = pointer();
  if (finger.isDown() || finger.wentUp() || finger.backPressed()) {
    untouched_ = 0;
    return goAway();
  }
  if (++untouched_ < kPatience * kFramesPerSecond) return;
  if (hand->active() && ++shownFor_ % kLookEvery != 0) {
    if (shownFor_ == kFirstPressAt && sound) sound->play();
    return;
  }
  if (untouched_ % kLookEvery != 0 && !hand->active()) return;

  const std::optional<Vec2> spot = spotToPress(hand);
  if (!spot) return goAway();
  hand->setPosition(*spot + aboveFingertip);
  if (!hand->active()) {
    shownFor_ = 0;
    hand->show();
  }
}

void IdleHand::goAway() {
  if (hand->active()) hand->hide();
}

}  // namespace game
