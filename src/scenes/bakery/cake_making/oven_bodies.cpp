// The bakery's ovens as they stand on the narrow stage.
#include "scenes/bakery/cake_making/oven_bodies.h"

#include "art/oven.h"
#include "scenes/builders.h"

namespace scenes::cake_making {

// The oven as it is drawn, and its own space, where the trays go in and come out: a small space, so that a baked tray,
// sent out to its places there, comes out onto the counter in front of the oven.
constexpr Vec2 kOvenAt{-0.42F, -0.08F};
constexpr float kOvenScale = 0.74F;
constexpr float kOvenSpace = 0.45F;
// The knob, larger than the oven's own: the one thing the child holds, again and again, for the whole bake.
constexpr float kKnobLook = 1.32F;
// Into the oven's window: a tray's middle first meets the middle of the window, so that a tray that stays where it
// went in stands in view behind the glass.
constexpr Vec2 kWindowTarget{0.3F, 0.3F};

// A door that opens sideways turns on its left edge: its picture hangs from a hinge there, so that as the hinge
// narrows the door folds back against the oven's frame, clear of the window.
constexpr float kDoorHalfWidth = 2.32F;
Obj hingeOnTheLeft(Obj door) {
  const Vec3 at = door->localPosition();
  const Obj hinge = group(door->parent(), {.at = Vec2{at.x - kDoorHalfWidth, at.y}, .order = props::kOvenDoorOrder});
  door->setParent(hinge);
  door->setLocalPosition({kDoorHalfWidth, 0, at.z});
  return hinge;
}

// The one-tray oven, in its space: "oven", whose shape is the window.
props::Oven singleOven() {
  const Vec2 window = kOvenAt + kOvenWindow * kOvenScale;
  const Obj space = group(kStage, {.name = "oven", .at = window, .scale = kOvenSpace, .order = props::kOvenOrder});
  props::Oven oven = props::oven(space, (kOvenAt - window) / kOvenSpace);
  oven.body->name = "ovenBody";
  oven.body->setScale(kOvenScale / kOvenSpace);
  oven.button->setScale(kKnobLook);
  box(space, kWindowTarget / kOvenSpace);
  space->add<Body>();
  oven.body = space;
  return oven;
}

// Low enough that the heat gauge above it leaves its face in view, and small enough that the four baked cakes, let out
// to their places in its space, come out onto the counter in front of it.
constexpr Vec2 kDoubleOvenAt{0.1F, -0.1F};
constexpr float kDoubleOvenScale = 0.5F;
constexpr Vec2 kUpperShelf{0, 1.36F};
constexpr Vec2 kLowerShelf{0, -1.99F};
constexpr float kShelfHalfHeight = 1.36F;  // from a door's hinge to its shelf's middle
constexpr Vec2 kKnobAt{3.72F, 1.4F};
constexpr float kDoubleKnobLook = 1.9F;  // the knob, larger than the oven's own, as on the one-tray oven

DoubleOven doubleOven() {
  const Obj body = sprite(kStage, art::oven::doubleOven,
                          {.name = "oven", .at = kDoubleOvenAt, .scale = kDoubleOvenScale, .order = props::kOvenOrder});
  const auto door = [&](Vec2 shelf) {
    return sprite(body, art::oven::doorWide, {.at = shelf - Vec2{0, kShelfHalfHeight}, .order = props::kOvenDoorOrder});
  };
  const Obj upper = door(kUpperShelf);
  const Obj lower = door(kLowerShelf);
  const Obj button = sprite(body, art::oven::button, {.name = "btnOven", .at = kKnobAt, .scale = kDoubleKnobLook});
  box(button, {2.2F, 2.2F}, {}, Starts::off);  // a little beyond the knob, for a small finger
  const Obj light = group(body, {.hidden = true});
  for (const Vec2 shelf : {kUpperShelf, kLowerShelf}) {
    sprite(light, art::oven::glow, {.at = shelf, .scale = {1.25F, 1}, .lift = 1});
  }
  box(body, {6.2F, 7.6F}, {0.5F, -0.2F});
  body->add<Body>();
  return {body, upper, lower, button, light};
}

}  // namespace scenes::cake_making
