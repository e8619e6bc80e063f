// What the hint hand shows a child to do with the thing that calls to be picked up. A press is not enough for the
// youngest: a bag must be carried to its bowl, a machine's button held, a sponge rubbed on the dust. The level's own
// touch rows already say which: an item that stays where it is and answers a release is held; one that follows the
// finger goes where its contact rows lead, and it is rubbed there if it works by staying on its target, unless it
// pours or is only held over it.
#pragma once

#include <functional>
#include <optional>

#include "game/recipe/touch_rules.h"

namespace game {

enum class Gesture : std::uint8_t { press, hold, drag, rub };

struct Showing {
  Gesture gesture = Gesture::press;
  Vec2 from;  // where the fingertip presses
  Vec2 to;    // where it lets go, for a drag or a rub
  Obj item;   // what is carried along, for a drag or a rub
};

// Whether a thing, or a thing above it, pours with a stream. Pictures know this, rules do not.
using PoursTest = std::function<bool(const Object&)>;

// The gesture for `thing`, pressed at `spot`. Without rules, or without a target in view, it is a press.
Showing gestureFor(Object& thing, Vec2 spot, const TouchRules* rules, const PoursTest& pours = {});

}  // namespace game
