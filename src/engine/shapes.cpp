/*
 * Turns each shape into an outline in world space and tests outlines against points and each
 * other. Asking for the outline rebuilds it from the object's current transform through the
 * subclass's trace, in a buffer that the shape reuses, so nothing has to be told when the object
 * moves. Shapes join the world's contacts when enabled and leave them when disabled.
 */
#include "engine/shapes.h"

#include <box2d/b2_distance.h>

#include "engine/systems.h"
#include "engine/world.h"

namespace engine {

bool Outline::contains(Vec2 point) const {
  if (points.size() == 1) return (point - points[0]).length() <= radius;
  // A ray from an inner point crosses the edge an odd number of times.
  bool inside = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % points.size()];
    // An edge counts only if one end lies above the point and the other does not, so a level edge
    // is skipped before it could divide by zero.
    if ((a.y > point.y) != (b.y > point.y)) inside ^= point.x < mix(a.x, b.x, (point.y - a.y) / (b.y - a.y));
  }
  return inside;
}

bool Outline::overlaps(const Outline& other) const {
  if (points.empty() || other.points.empty() || !bounds.overlaps(other.bounds)) return false;
  static_assert(sizeof(b2Vec2) == sizeof(Vec2));
  const auto describe = [](const Outline& outline, b2DistanceProxy& proxy, b2Transform& transform) {
    proxy.Set(reinterpret_cast<const b2Vec2*>(outline.points.data()), static_cast<int>(outline.points.size()), 0);
    transform.SetIdentity();
  };
  b2DistanceInput input;
  describe(*this, input.proxyA, input.transformA);
  describe(other, input.proxyB, input.transformB);
  // Box2D measures between the bare points; the radii are added below. Two circles of radius 0.5
  // with centres 1 apart are at distance 1, and so just touch.
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output{};
  b2Distance(&output, &cache, &input);
  constexpr float kTouching = 1e-4F;
  return output.distance <= radius + other.radius + kTouching;
}

const Outline& Shape::outline() const {
  // Cleared first, since a polygon appends its points, and a flat object must leave none.
  outline_.points.clear();
  const Affine& toWorld = object()->toWorld();
  if (!toWorld.isFlat()) trace(toWorld, outline_);
  outline_.bounds = outline_.points.empty() ? Rect{} : Rect::enclosing(outline_.points).grown(outline_.radius);
  return outline_;
}

bool Shape::takesPress(Vec2 worldPoint) const {
  const Affine& toWorld = object()->toWorld();
  if (toWorld.isFlat()) return false;
  // The grip is tested in the object's own space, so it turns and scales with the object.
  return outline().contains(worldPoint) || Rect::around(centre, grip).contains(toWorld.undo(worldPoint));
}

void Shape::onEnable() {
  world().systems().contacts.add(*this);
}

void Shape::onDisable() {
  world().systems().contacts.remove(*this);
}

void BoxShape::trace(const Affine& toWorld, Outline& outline) const {
  const Rect box = Rect::around(centre, size);
  // In order around the box, since each point is joined to the next; swapping two would make the
  // edges cross.
  outline.points = {toWorld(box.min), toWorld(box.at({1, 0})), toWorld(box.max), toWorld(box.at({0, 1}))};
}

// A circle stays round, and takes the larger of the two scales.
void CircleShape::trace(const Affine& toWorld, Outline& outline) const {
  outline.points = {toWorld(centre)};
  outline.radius = radius * std::max(toWorld.xAxis.length(), toWorld.yAxis.length());
}

void PolygonShape::trace(const Affine& toWorld, Outline& outline) const {
  for (const Vec2 point : points) outline.points.push_back(toWorld(centre + point));
}

}  // namespace engine
