// An arm of two parts that bends at the elbow, so that a hand can bring food to a mouth: told where its hand is to go,
// it turns its upper arm and forearm to put it there, its elbow low as an arm's hangs, and carries along whatever the
// hand holds.
#pragma once

#include "scenes/stage.h"

namespace scenes::picnic {

class Arm final : public Component {
 public:
  // The upper arm turns about the shoulder, where its picture's origin is, and points along its x; the forearm, its
  // child, does the same about the elbow. Lengths are in the body's space.
  Obj upper;
  Obj fore;
  float upperLength = 0.6F;
  float foreLength = 0.6F;

  // Where the hand goes, in the space of the arm's object (the body), over that many seconds.
  void reach(Vec2 hand, float time);
  Vec2 hand() const { return hand_; }
  // What the hand holds follows it, this far from the hand in the world, until it is let go.
  void hold(Obj food, Vec2 fromHand);
  void letGo() { held_ = {}; }

  void onStart() override;
  void onLateFrame() override;

 private:
  void pose();

  Vec2 hand_, from_, to_;
  float time_ = 0, elapsed_ = 0;
  Obj held_;
  Vec2 heldAt_;
};

}  // namespace scenes::picnic
