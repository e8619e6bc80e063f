/*
 * Turns what the child means to do, and its accidents, into input events for the rig. Presses of
 * the forefinger and of strays alike go through touch, which may refuse them. Frames are played
 * only in wait, on which tap, approach and slideTo are built, so an accident can happen in the
 * middle of any of these.
 */
#include "play/fingers.h"

#include "engine/controls.h"
#include "engine/log.h"
#include "play/sight.h"

namespace play {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

// Strays are numbered from 1 upwards and no number is used twice, so none can be taken for the
// forefinger.
constexpr std::int64_t kForefinger = 0;

}  // namespace

bool Fingers::holds(Obj thing) const {
  return down_ && thing && thing->shown() && pointer().held() == thing;
}

void Fingers::down(Vec2 at) {
  up();
  place_ = at;
  // Stays false if the press is refused; the moves and the release that follow then send nothing.
  down_ = touch(at, kForefinger);
}

void Fingers::up() {
  if (std::exchange(down_, false)) rig_.send(Kind::up, place_, kForefinger);
}

void Fingers::wait(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Strays move before a new one can land, so each rests for one frame where it came down.
    moveStrays();
    if (chance(random_, clumsiness_ / kFramesPerSecond)) haveAnAccident();
    rig_.step();
    afterFrame_();
  }
}

void Fingers::tap(Vec2 at, int frames) {
  down(at);
  wait(frames);
  up();
}

bool Fingers::approach(Vec2 to, float speed) {
  // The place moves on even when the finger is up, so a slide whose press was cancelled still
  // arrives.
  place_ = moveTowards(place_, to, speed).xy();
  if (down_) rig_.send(Kind::move, place_, kForefinger);
  wait();
  return place_ == to;
}

void Fingers::slideTo(Vec2 to, float speed) {
  while (!approach(to, speed)) continue;
}

void Fingers::liftAll() {
  up();
  for (const Stray& stray : std::exchange(strays_, {})) rig_.send(Kind::up, stray.at, stray.finger);
}

bool Fingers::spares(Obj thing) const {
  if (rig_.frames() >= sparedUntil_) return false;
  // Looks at the parents too: sparing a thing spares all that is below it.
  for (Obj part = thing; part; part = part->parent()) {
    if (spared_.contains(part->path())) return true;
  }
  return false;
}

bool Fingers::touch(Vec2 at, std::int64_t finger) {
  // The pointer is rounded on its way through pixels, so the edge of a way out is given a little room, towards any
  // corner.
  for (const Vec2 slip : {Vec2{0.01F, 0.01F}, Vec2{-0.01F, -0.01F}, Vec2{0.01F, -0.01F}, Vec2{-0.01F, 0.01F}}) {
    const Obj hit = Pointer::hitAt(at + slip).object;
    if (isWayOut(hit) || spares(hit)) return false;
  }
  if (const auto hit = Pointer::hitAt(at); hit.reacts && hit.object->get<Button>()) lastButton_ = hit.object->path();
  rig_.send(Kind::down, at, finger);
  return true;
}

void Fingers::haveAnAccident() {
  // Of twelve equal chances, three are a palm, six a second finger, and one each the back key,
  // lost focus and a cancelled touch.
  const int which = random_.below(12);
  if (which < 3) {
    log::debug("  (a palm comes to rest)");
    addStray(anywhereIn(stage(), random_), {}, random_.between(1, 8));
  } else if (which < 9) {
    log::debug("  (a second finger)");
    const auto things = pressables();
    const bool aimed = !things.empty() && chance(random_, 0.6F);
    const Vec2 at = aimed ? things[random_.below(static_cast<int>(things.size()))].at : anywhereIn(stage(), random_);
    const Vec2 drift = chance(random_, 0.5F) ? anywhereIn(Rect::around({}, {0.3F, 0.3F}), random_) : Vec2{};
    addStray(at, drift, random_.between(0, 0.8F));
  } else if (which == 9) {
    log::debug("  (the back key)");
    rig_.send(Kind::back);
  } else {
    log::debug(which == 10 ? "  (the focus is lost)" : "  (the touch is cancelled)");
    rig_.send(which == 10 ? Kind::focusLost : Kind::cancel, place_, kForefinger);
    // The press has ended without a release, so a later up must not send one.
    down_ = false;
  }
}

void Fingers::addStray(Vec2 at, Vec2 drift, float seconds) {
  if (touch(at, ++lastFinger_)) strays_.push_back({lastFinger_, at, drift, framesIn(seconds)});
}

void Fingers::moveStrays() {
  for (Stray& stray : strays_) {
    stray.at += stray.drift;
    // With two frames left, a stray moves twice and is lifted on the third call.
    rig_.send(--stray.framesLeft < 0 ? Kind::up : Kind::move, stray.at, stray.finger);
  }
  std::erase_if(strays_, [](const Stray& stray) { return stray.framesLeft < 0; });
}

}  // namespace play
