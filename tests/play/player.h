// The careful child who plays a walkthrough: one finger, moving at a child's pace, and nothing but input events.
//
// Every action first waits until its object takes a press and has come to rest, closing any full-screen ad meanwhile.
// Every wait is under a watchdog, which throws Stuck with the action, what it waited for and what could be pressed.
#pragma once

#include <string>

#include "play/rig.h"
#include "play/sight.h"
#include "play/target.h"

namespace play {

class Player {
 public:
  explicit Player(Rig& rig) : rig_(rig) {}

  // Whole actions, each with a picture in its middle and one after it. A tool is carried so that its working part
  // (sight.h) meets the target. Without a condition, an action lasts until the game takes the thing away: its shapes
  // are switched off, or it is hidden.

  void tap(const Target& thing);
  // Carries a thing to a target, and lets go.
  void drag(const Target& thing, const Target& to);
  // Keeps a tool still over a target, as for pouring.
  void holdOver(const Target& tool, const Target& target, Condition until = {});
  // Moves a tool round and round on a target, as for stirring.
  void rub(const Target& tool, const Target& target, Condition until = {}, float radius = 0.4F);
  // Keeps a finger on a thing, as on a machine's button.
  void hold(const Target& thing, Condition until = {});
  void pressBack();

  // The pieces of an action, for gestures of a walkthrough's own.

  engine::Obj press(const Target& thing);
  // Moves the finger itself to the target.
  void moveTo(const Target& target);
  // Moves the held thing until its working part, or the given one, is on the target, and stays while `until` is false.
  void carryTo(const Target& target, Condition until = {}, engine::Obj part = {});
  void release();
  void shoot(const std::string& label);

  // Waiting and checking.

  void wait(float seconds);
  void waitUntil(const Condition& condition, const std::string& what, float patience = kPatience);
  engine::Obj waitUntilPressable(const Target& thing);
  engine::Obj waitUntilShown(const Target& thing);
  void waitForScene(const std::string& id);
  void expect(bool holds, const std::string& what);
  int coins() const { return storedCoins(); }

 private:
  static constexpr float kPatience = 40;

  void begin(std::string action);
  void finish();
  // Steps until the condition holds, with the action's middle picture on the way.
  void persevere(const Condition& until, const std::function<void()>& everyFrame);
  void work(const Target& tool, const Target& target, Condition until, float radius);
  Condition takenAway() const;
  // Where the target is at the moment, or was last seen.
  std::function<engine::Vec2()> track(const Target& target);
  engine::Vec2 fingerFor(engine::Vec2 place, engine::Obj part) const;
  // One frame's movement. True on arrival.
  bool approach(engine::Vec2 place);
  void step();
  void closeInterstitial();
  [[noreturn]] void giveUp(const std::string& why);

  Rig& rig_;
  std::string action_ = "start";
  int actions_ = 0;
  int shots_ = 0;
  bool down_ = false;
  engine::Vec2 finger_;
  engine::Obj held_;
  engine::Vec2 grip_;  // from the finger to the held object
};

}  // namespace play
