// Turns a press and a release, anywhere on the screen, into a swipe. Only a stroke within 30 degrees of an axis counts.
#pragma once

#include "game/prelude.h"

namespace game {

class SwipeControl final : public Component {
 public:
  // The directions that are reported.
  bool Left = false;
  bool Right = false;
  bool Up = false;
  bool Down = false;
  bool isDetecting = true;
  Event SwipeLeft, SwipeRight, SwipeUp, SwipeDown;

  void onFrame() override;

 private:
  Vec2 firstPressPos;
};

}  // namespace game
