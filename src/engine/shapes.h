// Trigger shapes. They follow their object's world transform, report contacts with each other, and take the pointer
// when their object has a Touchable. Nothing is simulated: they only overlap or do not.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A shape in the world: the points' outline, thickened by a radius.
struct Outline {
  std::vector<Vec2> points;
  float radius = 0;
  Rect bounds;

  bool contains(Vec2 point) const;
  // Here an outline counts as its convex hull.
  bool overlaps(const Outline& other) const;
};

class Shape : public Component {
 public:
  Vec2 centre;
  // A box around the centre that takes presses too, for a thing that is easy to grab and yet meets others narrowly.
  Vec2 grip;

  bool takesPress(Vec2 worldPoint) const;
  // Valid until the next call. Without points while the object is squashed flat.
  const Outline& outline() const;

  void onEnable() override;
  void onDisable() override;

 private:
  virtual void trace(const Affine& toWorld, Outline& outline) const = 0;

  mutable Outline outline_;
};

class BoxShape final : public Shape {
 public:
  Vec2 size{1, 1};

 private:
  void trace(const Affine& toWorld, Outline& outline) const override;
};

class CircleShape final : public Shape {
 public:
  float radius = 0.5F;

 private:
  void trace(const Affine& toWorld, Outline& outline) const override;
};

class PolygonShape final : public Shape {
 public:
  std::vector<Vec2> points;

 private:
  void trace(const Affine& toWorld, Outline& outline) const override;
};

// Two shapes report contacts only if at least one has a body, on its own object or on an ancestor.
class Body final : public Component {};

}  // namespace engine
