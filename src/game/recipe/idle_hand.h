// The hand that shows a child what to do next. Pulses alone do not tell the youngest what to do; a hand doing it does.
// It comes after a while without a touch to the first thing that calls to be picked up, and shows the gesture that
// thing wants: it presses a button, holds a machine's, carries an item to its target, rubs a sponge on the dust. Where
// a step's own hand only points, the idle hand takes its place as soon as the gesture is more than a press. It adds
// no rule: it shows only what the steps have already offered, and keeps out of the way of a step's own gesture hint
// (a stroke, an arrow) and of any panel.
#pragma once

#include "game/prelude.h"
#include "game/recipe/hand_gesture.h"

namespace game {

class RecipeLevel;

// Marks a step's own hint, such as the level's pointing hand or the stirring arrow. While one that shows a gesture is
// on stage the idle hand stays away; one that only points gives way to it.
class Hint final : public Component {
 public:
  bool onlyPoints = false;
  bool givingWay = false;  // set while the idle hand shows the gesture in its place: it is not drawn
};

// A thing that is taken by one end, as a spoon is by its handle: the hand takes it there, in its own space, rather than
// by its shape's middle, so that the hand does not hide what it shows.
class TakenBy final : public Component {
 public:
  Vec2 at;
};

class IdleHand final : public Component {
 public:
  static constexpr float kPatience = 6;  // seconds untouched
  // After a touch, this long before the gesture takes the place of a step's pointing hand.
  static constexpr float kTakeOverAfter = 1.2F;

  Obj hand;     // shown over the thing to press; it taps by itself while shown
  Obj picture;  // the hand's picture, raised and pressed by the tap clip; the other gestures move it themselves
  Vec2 raised;  // the picture's place while the finger is off the glass
  Vec2 pressed;
  Ref<AudioSource> sound;
  Vec2 aboveFingertip;     // where the hand stands from the spot its fingertip presses
  Ref<RecipeLevel> level;  // its rules tell a drag from a hold and a rub; without one every gesture is a press
  PoursTest pours;

  void onLateFrame() override;
  void onDisable() override;

  // What the hand presses now: the first thing in draw order that pulses or beats and that a press there would reach.
  // None while a step's gesture hint is shown, or while the thing is covered; a step's pointing hands are put in
  // `pointing` if asked.
  static std::optional<Vec2> spotToPress(Obj except = {}, List<Ref<Hint>>* pointing = nullptr);
  // The same, with the gesture it wants.
  std::optional<Showing> whatToShow(List<Ref<Hint>>* pointing = nullptr) const;

  Gesture showing() const { return shown_ ? shown_->gesture : Gesture::press; }
  // Where the fingertip is while the hand is shown.
  Vec2 fingertip() const { return hand->position().xy() - aboveFingertip; }

 private:
  void goAway();
  void show(const Showing& showing);
  void move();
  void carry(Vec2 fingertip, float lift, float fade);
  void dropGhost();

  int untouched_ = 0;  // frames
  int shownFor_ = 0;
  std::optional<Showing> shown_;
  Obj ghost_;       // a faint copy of the carried item's pictures
  Vec2 ghostFrom_;  // the item's origin from the spot pressed
  List<Ref<Hint>> hushed_;
};

}  // namespace game
