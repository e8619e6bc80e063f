// A cone that pipes where it is piping. While it pipes it is drawn with its tip just over the top it fills, and its
// cream lands there; it stops as soon as the tip is taken away from the spots, for the counter or the wall, until the
// next spot starts it again.
#pragma once

#include "scenes/props/streams.h"
#include "scenes/stage.h"

namespace scenes::bakery {

class PipesOverItsSpots final : public Component {
 public:
  Obj tip;
  Obj spots;
  Ref<ParticleSystem> cream;
  float reach = 0;  // world units around a spot's middle

  void onLateFrame() override {
    if (!cream->isEmitting()) return;
    const Vec2 at = tip->position().xy();
    for (const Obj& spot : spots->children()) {
      if ((spot->position().xy() - at).length() < reach) return;
    }
    cream->stop();
  }
};

// Where the cream lands: on `top`, at `at` in its own space, anywhere along `width` world units.
struct PipedTop {
  Obj top;
  Vec2 at;
  float width;
};

// The cone's child 0 is its tip and child 1 its cream.
inline void pipesOverItsSpots(Obj cone, Obj spots, const PipedTop& onto) {
  constexpr float kReach = 0.8F;  // about as far as a tip that touches a spot may be from its middle
  constexpr float kDrop = 0.3F;   // the tip rests just over the top, so the cream falls only this far
  const auto gate = cone->add<PipesOverItsSpots>();
  gate->tip = cone->child(0);
  gate->spots = spots;
  gate->cream = cone->child(1)->get<ParticleSystem>();
  gate->reach = kReach;
  props::aim(gate->cream, {.targets = {onto.top},
                           .at = onto.at,
                           .width = onto.width,
                           .clearance = kDrop,
                           .lowers = true,
                           .nozzle = cone->child(0)});
}

}  // namespace scenes::bakery
