#include "scenes/props/piping_cone.h"

#include "art/props.h"
#include "scenes/props/counter.h"
#include "scenes/props/streams.h"

namespace scenes::props {
namespace {

constexpr Vec2 kTip{0, -1.2F};  // below the middle, where the finger is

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
  stream(cone, kTip, {Flow::cream, cream, 0.8F});
  sprite(cone, art::props::coneFilling, {.at = kTip + Vec2{0, 0.2F}, .lift = 1, .hidden = true});
  box(cone, {1.6F, 2.6F}, {0, 0.2F}, Starts::off);
  return cone;
}

}  // namespace scenes::props
