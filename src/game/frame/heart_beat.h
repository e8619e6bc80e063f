// Makes its object beat like a heart: a quick swell, a slower fall and a short rest, around the scale that it has when
// the component starts. Disabling it lets the running beat finish; hiding the object ends the beat at its resting size.
#pragma once

#include "game/prelude.h"

namespace game {

class HeartBeatAnimationEffect final : public Component {
 public:
  float intensity = 1.1F;
  float animSpeed = 1;
  float delay = 0;  // before each beat

  void onStart() override;
  void onFrame() override;

 private:
  class HideWatch;

  Routine beat();
  Routine swell(Vec2 from, Vec2 to, float rate);
  void cutShort();
  void resize(Vec2 scale);

  bool animationFlag = false;  // a beat may start
  bool offRest_ = false;
  float startScaleX = 0;
  float startScaleY = 0;
  float endScaleX = 0;
  float endScaleY = 0;
};

}  // namespace game
