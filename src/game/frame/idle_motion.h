// Components that keep an object spinning, pulsing or bobbing by working out its pose afresh every frame. Each stops
// in place when it is disabled.
#pragma once

#include "game/prelude.h"

namespace game {

class Rotate final : public Component {
 public:
  float speed = 1;  // degrees a physics step

  void onStep() override;
};

// Pulses in real time, unless the object's canvas group is switched off.
class Pulsate final : public Component {
 public:
  bool Pulsating = true;
  float speed = 4;
  Vec3 startScale{1, 1, 1};

  void StopPulsate();
  void onFrame() override;
};

// A button that pulses in the same way.
class CustomButton final : public Button {
 public:
  bool Pulsate = true;
  float speed = 4;
  Vec3 startScale{1, 1, 1};
  Event OnClick;

  void onFrame() override;
  void onTap() override;
};

// Bobs around the place where it starts: up and down or, failing that, from side to side.
class Floating final : public Component {
 public:
  float floatSpeed = 2;
  float floatDistance = 0.5F;
  bool isFloating = true;
  bool Vertical = true;
  bool Horizontal = false;

  void onStart() override;
  void onFrame() override;

 private:
  float posX = 0;
  float posY = 0;
};

}  // namespace game
