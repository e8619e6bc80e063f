// A cone that pipes where it is piping. While it pipes it is drawn with its tip just over the top it fills, and its
// cream lands there; it stops as soon as the tip is taken away from the spots, for the counter or the wall, until the
// next spot starts it again.
#pragma once

#include <algorithm>

#include "art/props.h"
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

// What fills the cone goes down in it as it is piped out, spot by spot, towards its tip, and is nearly all gone once
// the top is covered; filled again, it starts anew.
class EmptiesAsItPipes final : public Component {
 public:
  Obj filling;
  Obj spots;
  float top = 0.85F;    // where the full filling's top stands in the cone
  float depth = 1.76F;  // how far below that its tip is
  float least = 0.18F;  // how much of it is left once the top is covered

  void onLateFrame() override {
    if (!filling->shown()) {
      left_ = 1;
      return;
    }
    int piped = 0;
    const int count = spots->childCount();
    for (const Obj& spot : spots->children()) {
      if (spot->shown() && spot->get<SpriteMask>()->enabled()) ++piped;
    }
    // The top is covered one spot before the last.
    if (count > 1) left_ = std::min(left_, 1 - ((1 - least) * std::min(1.F, static_cast<float>(piped) / (count - 1))));
    if (spots->child(0)->shown() || left_ >= 1) {
      if (left_ < 1) show(left_);
      return;
    }
    show(least);  // the spots are put away once the top is covered
  }

 private:
  // As a smaller cone of the same shape, with its tip where the full one's is.
  void show(float left) {
    if (filling->scale().x == left) return;
    const Vec3 at = filling->localPosition();
    filling->setScale({left, left, 1});
    filling->setLocalPosition({at.x, top - (depth * (1 - left)), at.z});
  }

  float left_ = 1;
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
  const auto empties = cone->add<EmptiesAsItPipes>();
  empties->filling = cone->child(2);
  empties->spots = spots;
  // What fills it shows only inside its paper, below its rim, even as it slides in from the spoon over it.
  const auto inside = group(cone->child(0), {.name = "inside"})->add<SpriteMask>();
  inside->sprite = art::props::coneInside;
  inside->scope = empties->filling;
  empties->filling->get<SpriteRenderer>()->masking = Masking::inside;
  props::aim(gate->cream, {.targets = {onto.top},
                           .at = onto.at,
                           .width = onto.width,
                           .clearance = kDrop,
                           .lowers = true,
                           .nozzle = cone->child(0)});
}

}  // namespace scenes::bakery
