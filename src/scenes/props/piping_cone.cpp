#include "scenes/props/piping_cone.h"

#include <cmath>
#include <vector>

#include "art/props.h"
#include "scenes/props/counter.h"
#include "scenes/props/streams.h"

namespace scenes::props {
namespace {

constexpr Vec2 kTip{0, -1.2F};  // below the middle, where the finger is
constexpr float kDrop = 0.3F;   // the tip rests on what it pipes onto, so the cream falls only this far

// Each strand of the cream lives as long as it takes to fall from the tip onto the dish, thrown down as it is.
void squeezeOnto(Ref<ParticleSystem> cream) {
  std::vector<Ref<ParticleSystem>> strands{cream};
  for (const Obj& child : cream->object()->children()) {
    if (child->name == "strand") strands.push_back(child->get<ParticleSystem>());
  }
  for (const Ref<ParticleSystem>& strand : strands) {
    const float speed = strand->emitter.speed.min;
    const float gravity = strand->emitter.gravity;
    const float flight = (std::sqrt((speed * speed) + (2 * gravity * kDrop)) - speed) / gravity;
    strand->emitter.life = {flight, flight};
  }
}

}  // namespace

Obj pipingCone(Obj parent, Color cream, const Pose& pose) {
  Pose named = ordered(pose, kToolOrder);
  if (named.name.empty()) named.name = "cone";
  const Obj cone = group(parent, named);
  sprite(cone, art::props::pipingCone, {.at = kTip});
  const Obj tip = group(cone, {.name = "dollCollider", .at = kTip});
  box(tip, {0.5F, 0.5F}, {}, Starts::off);
  cone->child(0)->setParent(tip);
  tip->child(0)->setLocalPosition({});
  squeezeOnto(stream(cone, kTip, {Flow::cream, cream, 0.8F}));
  sprite(cone, art::props::coneFilling, {.at = kTip + Vec2{0, 0.2F}, .lift = 1, .hidden = true});
  box(cone, {1.6F, 2.6F}, {0, 0.2F}, Starts::off);
  return cone;
}

}  // namespace scenes::props
