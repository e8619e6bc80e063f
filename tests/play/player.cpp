/*
 * Turns a walkthrough's actions into finger events and frames of the rig. An action names itself
 * through begin, presses, moves or waits, and ends in finish, which lets go, pauses and takes a
 * picture. Time passes through step, and the waits built on waitUntil throw Stuck when their
 * patience runs out. The press sets the finger, the held object and the grip between them, which
 * carrying needs later, so it has to come first.
 */
#include "play/player.h"

#include <algorithm>

#include "engine/log.h"

namespace play {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

constexpr float kFingerSpeed = 0.22F;  // units a frame
constexpr float kStillness = 0.01F;
constexpr int kStillFrames = 6;
// Some things bob or float, and never come to rest.
constexpr int kLongestSettling = framesIn(1.5F);
constexpr float kTapTime = 0.1F;
constexpr float kPauseAfterAction = 0.35F;
constexpr float kMiddleOfAction = 0.8F;

std::string fileNameOf(std::string text) {
  std::ranges::replace_if(
      text, [](unsigned char c) { return !std::isalnum(c); }, '-');
  return text;
}

}  // namespace

void Player::tap(const Target& thing) {
  begin("tap " + thing.description());
  press(thing);
  wait(kTapTime);
  shoot(action_);
  finish();
}

void Player::drag(const Target& thing, const Target& to) {
  begin("drag " + thing.description() + " to " + to.description());
  press(thing);
  carryTo(to);
  shoot(action_);
  wait(kTapTime);
  finish();
}

void Player::holdOver(const Target& tool, const Target& target, Condition until) {
  begin("hold " + tool.description() + " over " + target.description());
  work(tool, target, std::move(until), 0);
}

void Player::rub(const Target& tool, const Target& target, Condition until, float radius) {
  begin("rub " + tool.description() + " on " + target.description());
  work(tool, target, std::move(until), radius);
}

void Player::hold(const Target& thing, Condition until) {
  begin("hold " + thing.description());
  press(thing);
  // The default condition is built after the press, because takenAway looks at what is held at
  // that moment.
  persevere(until ? until : takenAway(), [] {});
  finish();
}

void Player::pressBack() {
  begin("back key");
  rig_.send(Kind::back);
  finish();
}

// The press point can be dereferenced because waitUntilPressable has just found one and no frame
// has passed since. For a place there is no object to wait for, so the pointer is asked what it
// holds after the first frame. The grip is measured after the second, so that a shift of the
// object on being picked up is part of it.
Obj Player::press(const Target& thing) {
  if (down_) release();
  closeInterstitial();
  held_ = thing.isPlace() ? Obj{} : waitUntilPressable(thing);
  finger_ = (held_ ? *pressPointOf(held_) : Vec2{}) + thing.offset();
  down_ = true;
  rig_.send(Kind::down, finger_);
  step();
  if (!held_) held_ = pointer().held();
  step();
  grip_ = held_ ? held_->position().xy() - finger_ : Vec2{};
  return held_;
}

void Player::moveTo(const Target& target) {
  const auto place = track(target);
  waitUntil([&] { return approach(place()); }, "the finger to reach " + target.description());
  step();
}

// Without a condition this ends on arrival, or sooner if the held thing is taken away. With one,
// arrival does not end it, and the finger goes on following a target that moves.
void Player::carryTo(const Target& target, Condition until, Obj part) {
  const auto place = track(target);
  const Condition taken = takenAway();
  waitUntil(
      [&] {
        if (until && until()) return true;
        if (!until && taken()) return true;
        // The approach stands first so that the finger moves even when a condition is given.
        return approach(fingerFor(place(), part)) && !until;
      },
      "the work at " + target.description() + " to be done");
  step();
}

// Without a finger down no event is sent, yet a frame still passes. That lets finish serve the
// back key too.
void Player::release() {
  if (down_) rig_.send(Kind::up, finger_);
  down_ = false;
  held_ = {};
  step();
}

void Player::shoot(const std::string& label) {
  // The leading 1 keeps the zeros: the seventh picture gives 1007, then "007", so that files sort
  // in the order taken.
  const std::string number = std::to_string(1000 + ++shots_).substr(1);
  rig_.shoot(number + "-" + fileNameOf(label));
}

void Player::wait(float seconds) {
  for (int frame = 0; frame < framesIn(seconds); ++frame) step();
}

// The condition is tested before the first step, so one that already holds costs no frame.
void Player::waitUntil(const Condition& condition, const std::string& what, float patience) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame > framesIn(patience)) giveUp("waited in vain for " + what);
    step();
    // Closing an ad presses with the same finger, so it must not happen in the middle of a drag.
    if (!down_) closeInterstitial();
  }
}

// Picks the first match that has a press point, and searches afresh with both counts at zero if it
// loses it. The object is ready after six frames in a row of hardly moving, or once it has been
// seen for longer than the settling limit.
Obj Player::waitUntilPressable(const Target& thing) {
  Obj found;
  Vec2 lastSeen;
  int still = 0;
  int seen = 0;
  const auto isReady = [&] {
    if (!found || !pressPointOf(found)) {
      const auto matches = thing.matches();
      const auto first = std::ranges::find_if(matches, [](Obj match) { return pressPointOf(match).has_value(); });
      found = first == matches.end() ? Obj{} : *first;
      still = seen = 0;
    }
    if (!found) return false;
    const Vec2 place = found->position().xy();
    still = (place - std::exchange(lastSeen, place)).length() < kStillness ? still + 1 : 0;
    return still >= kStillFrames || ++seen > kLongestSettling;
  };
  waitUntil(isReady, thing.description() + " to take a press");
  return found;
}

Obj Player::waitUntilShown(const Target& thing) {
  waitUntil(shown(thing), thing.description() + " to be shown on stage");
  return thing.find();
}

void Player::waitForScene(const std::string& id) {
  waitUntil(inScene(id), "the scene " + id);
}

void Player::expect(bool holds, const std::string& what) {
  if (!holds) giveUp("expected " + what);
}

void Player::begin(std::string action) {
  action_ = std::move(action);
  ++actions_;
  log::debug("Action ", actions_, ": ", action_);
}

void Player::finish() {
  release();
  wait(kPauseAfterAction);
  shoot("after " + action_);
}

// Waits in two parts with the picture between them, so a quick action gets its picture as well.
// The stop condition is tested before everyFrame runs. Its result is kept in done, since a
// condition that held for one frame might not hold again.
void Player::persevere(const Condition& until, const std::function<void()>& everyFrame) {
  const Condition isMiddle = elapsed(kMiddleOfAction);
  const auto goOnUntil = [&](const Condition& stop) {
    waitUntil([&] { return stop() || (everyFrame(), false); }, "it to be done");
  };
  bool done = false;
  goOnUntil([&] { return (done = until()) || isMiddle(); });
  shoot(action_);
  if (!done) goOnUntil(until);
}

// First brings the tool to the target, then circles there; a radius of 0 keeps it still. A
// condition met on the way is remembered in done, so persevere does not wait for it a second time.
void Player::work(const Target& tool, const Target& target, Condition until, float radius) {
  constexpr float kTurnPerFrame = 0.18F;
  press(tool);
  if (!until) until = takenAway();
  const auto place = track(target);
  bool done = false;
  waitUntil([&] { return (done = until()) || approach(fingerFor(place(), {})); }, "the tool to get there");
  float angle = 0;
  persevere([&] { return done || until(); },
            [&] {
              angle += kTurnPerFrame;
              // Halving the sine flattens the circle: a radius of 0.4 reaches 0.4 to each side but
              // 0.2 up and down. At 0.18 radians a frame, one round takes about 35 frames.
              approach(fingerFor(place() + Vec2{std::cos(angle), std::sin(angle) / 2} * radius, {}));
            });
  finish();
}

// The live shapes are noted now and tested later, so a part that had none to begin with does not
// count as taken. With nothing held the condition never comes true.
Condition Player::takenAway() const {
  // Of a tool with a tip it may be either shape that goes; a plain button has none to lose.
  List<Obj> parts;
  if (held_) {
    for (const Obj& part : {held_, workingPartOf(held_)}) {
      if (liveShapeOf(part)) parts.push_back(part);
    }
  }
  return [held = held_, parts, hadOne = static_cast<bool>(held_)] {
    return (hadOne && (!held || !held->shown())) ||
           std::ranges::any_of(parts, [](Obj part) { return !part || !liveShapeOf(part); });
  };
}

// The object is looked up once, and its last place is kept inside the returned function, so a
// target that gets hidden still has a place to go to. For a bare place, last stays zero and the
// offset is the place itself.
std::function<Vec2()> Player::track(const Target& target) {
  const Obj object = target.isPlace() ? Obj{} : waitUntilShown(target);
  return [object, offset = target.offset(), last = object ? middleOf(object) : Vec2{}]() mutable {
    if (object && object->shown()) last = middleOf(object);
    return last + offset;
  };
}

// Works back from where the working part should be to where the finger must go. With a grip of
// (0.1, 0) and a spout 1 to the right of the object's position, a target at (5, 2) puts the finger
// at (3.9, 2).
Vec2 Player::fingerFor(Vec2 place, Obj part) const {
  if (!held_) return place;
  return place - grip_ - (middleOf(part ? part : workingPartOf(held_)) - held_->position().xy());
}

bool Player::approach(Vec2 place) {
  const Vec2 next = moveTowards(finger_, place, kFingerSpeed).xy();
  if (next != finger_) rig_.send(Kind::move, next);
  finger_ = next;
  return next == place;
}

void Player::step() {
  rig_.step();
}

// Presses again and again until the button is gone, as one press may come too early. It waits by
// plain steps, since waitUntil would call it back. The limit counts rounds, and a round with a
// press lasts many frames.
void Player::closeInterstitial() {
  for (int frame = 0; const Obj button = rig_.adCloseButton(); ++frame) {
    if (frame > framesIn(kPatience)) giveUp("the full-screen ad does not close");
    if (const auto point = pressPointOf(button)) {
      shoot("ad");
      rig_.send(Kind::down, *point);
      wait(kTapTime);
      rig_.send(Kind::up, *point);
      wait(kPauseAfterAction);
    }
    step();
  }
}

void Player::giveUp(const std::string& why) {
  shoot("stuck");
  std::string within;
  for (const Pressable& thing : pressables()) within += "\n    " + thing.object->path();
  throw Stuck(log::join("action ", actions_, " (", action_, ") in ", world().scene()->id, ": ", why,
                        "\n  what takes a press:", within.empty() ? " nothing" : within));
}

}  // namespace play
