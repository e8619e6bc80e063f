/*
 * Derives a child's placement from its parent's, then lets the child's live visuals adjust it.
 */
#include "engine/placement.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.9F;

}  // namespace

Placement Placement::of(Object& child) const {
  Placement placed = *this;
  placed.object = &child;
  placed.key = {child.layer_.value_or(key.layer), child.order_.value_or(key.order) + child.lift_,
                key.nearness - child.position_.z};
  placed.clip = childClip;

  const Flourish& extra = child.flourish;
  // A flourish is missing from the cached matrices, so from there down each drawn transform is
  // built on the parent's drawn one; elsewhere the cached matrix serves.
  placed.flourished = flourished || extra != Flourish{};
  if (placed.flourished) {
    const Vec2 scale = (child.scale_ + extra.scale).xy() * (extra.pressed ? kPressedScale : 1);
    placed.drawn = drawn * Affine::of(child.position_.xy(), child.rotation_ + extra.rotation, scale);
    placed.drawn.origin += extra.position.xy();
  } else {
    placed.drawn = child.toWorld();
  }

  for (const Visual* visual : child.visuals_) {
    if (visual->isLive()) visual->affect(placed);
  }
  return placed;
}

}  // namespace engine
