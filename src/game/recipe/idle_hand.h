// The hand that comes when a child has touched nothing for a while, and presses the thing that is calling to be picked
// up. Pulses alone do not tell the youngest what to do; a hand pressing does. It adds no rule: it shows only what the
// steps have already offered, and it keeps out of the way of a step's own hint and of any panel.
#pragma once

#include "game/prelude.h"

namespace game {

// Marks a step's own hint, such as the level's pointing hand or the stirring arrow. While one is shown on stage the
// idle hand stays away.
class Hint final : public Component {};

class IdleHand final : public Component {
 public:
  static constexpr float kPatience = 6;  // seconds untouched

  Obj hand;  // shown over the thing to press; it taps by itself while shown
  Ref<AudioSource> sound;
  Vec2 aboveFingertip;  // where the hand stands from the spot its fingertip presses

  void onLateFrame() override;

  // What the hand presses now: the first thing in draw order that pulses or beats and that a press there would reach.
  // None while a step's hint is shown, or while the thing is covered.
  static std::optional<Vec2> spotToPress(Obj except = {});

 private:
  void goAway();

  int untouched_ = 0;  // frames
  int shownFor_ = 0;
};

}  // namespace game
