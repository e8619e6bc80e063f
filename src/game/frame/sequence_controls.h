// Small links from which scene data chains an activity together: a tap sequence, a move, and a target for the events
// of a clip. Each reports its end through an event.
#pragma once

#include "game/prelude.h"

namespace game {

// A link that can be an activity's last, and then shows the ways on.
class ActivityEnding : public Component {
 public:
  Obj nextBtn;
  Obj moreBtn;
  Obj hAd;  // the scene's house ad, if it has one

  void LevelFinished1();
};

// Every tap on its image shows the next sprite.
class MyClickControl final : public ActivityEnding {
 public:
  List<Sprite> sprs;
  Obj arrow;                  // optional: points at the object while it waits for taps
  Obj doneBtn;                // optional: shown by the first tap
  bool defaultStart = false;  // pops in and starts by itself
  bool isClickable = false;
  int count = 0;
  Event OnComplete;

  void StartClick();
  void MyClick();

  void onStart() override;
};

// Moves its object from one place to another, at a steady speed.
class MyMoveControl final : public ActivityEnding {
 public:
  Obj startPos;
  Obj endPos;
  float time = 1;
  bool defaultStart = false;
  Event OnComplete;

  void StartMove();

  void onStart() override;

 private:
  void Invoke();
};

class ObjAnimControl final : public Component {
 public:
  List<Event> NextStep;

  void PlaySound(int n);
  // Raises the first of `NextStep`, however often it is called.
  void GotoNextStep();
};

}  // namespace game
