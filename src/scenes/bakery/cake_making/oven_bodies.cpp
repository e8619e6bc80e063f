// The bakery's ovens as they stand on the narrow stage.
#include "scenes/bakery/cake_making/oven_bodies.h"

#include "art/oven.h"
#include "scenes/builders.h"

namespace scenes::cake_making {
namespace {

// The flame on the knob stays upright while the knob turns under it, so that held it still reads as a flame.
class StaysUpright final : public Component {
 public:
  void onLateFrame() override { object()->setLocalRotation({0, 0, -object()->parent()->localRotation().z}); }
};

// The knob is drawn plain, with a pip that turns with it, and its flame is drawn over it on its own.
void flameStaysUpright(Obj knob) {
  knob->get<SpriteRenderer>()->sprite = art::oven::knob;
  sprite(knob, art::oven::flame, {.name = "flame", .lift = 1})->add<StaysUpright>();
}

// A door that folds flat on its hinge is seen lying open beyond it, foreshortened: let down, on the counter at the
// oven's foot; swung sideways, folded back beside the oven. From the moment it starts to open only the open panel is
// drawn, so that the door is one panel swinging clear of the window and never a squashed strip across the tray.
class LiesOpen final : public Component {
 public:
  Obj door;
  Obj standing;  // the door's own picture, as it stands shut
  Obj picture;
  bool sideways = false;
  float wide = 1;  // of the laid picture, to the width of the door it stands for

  void onLateFrame() override {
    const Vec3 shut = door->scale();
    const float open = 1 - (sideways ? shut.x : shut.y);
    const bool seen = open > kSeen;
    picture->setAlpha(seen ? 1 : 0);
    standing->setAlpha(seen ? 0 : 1);
    if (!seen) return;
    const float laid = props::kOvenDoorLaidDown * open;
    object()->setScale(sideways ? Vec3{laid, shut.y, 1} : Vec3{shut.x * wide, laid, 1});
  }

 private:
  static constexpr float kSeen = 0.02F;
};

}  // namespace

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

void liesOpen(Obj door, bool sideways, float wide) {
  const Pose pose{.name = "doorOpen", .at = door->localPosition(), .order = props::kOvenDoorOrder - 5};
  Obj laid;
  Obj picture;
  if (sideways) {
    laid = group(door->parent(), pose);
    picture = sprite(laid, art::oven::door, {.at = door->child(0)->localPosition()});
  } else {
    laid = sprite(door->parent(), art::oven::doorLaid, pose);
    picture = laid;
  }
  const auto lies = laid->add<LiesOpen>();
  lies->door = door;
  lies->standing = sideways ? door->child(0) : door;
  lies->wide = wide;
  lies->picture = picture;
  lies->sideways = sideways;
}

// The one-tray oven, in its space: "oven", whose shape is the window.
props::Oven singleOven() {
  const Vec2 window = kOvenAt + kOvenWindow * kOvenScale;
  const Obj space = group(kStage, {.name = "oven", .at = window, .scale = kOvenSpace, .order = props::kOvenOrder});
  props::Oven oven = props::oven(space, (kOvenAt - window) / kOvenSpace);
  oven.body->name = "ovenBody";
  oven.body->setScale(kOvenScale / kOvenSpace);
  oven.button->setScale(kKnobLook);
  // Drawn over the door and the window's frame, so that the knob stands whole on the oven's front.
  oven.button->setOrder(props::kOvenDoorOrder + 1);
  flameStaysUpright(oven.button);
  // The oven's front round its window is drawn again over the tray, so that the tray goes in behind it.
  sprite(oven.body, art::oven::windowFrame, {.name = "front", .order = props::kOvenDoorOrder - 2});

  box(space, kWindowTarget / kOvenSpace);
  space->add<Body>();
  oven.body = space;
  return oven;
}

// Low enough that the heat gauge above it leaves its face in view, and small enough that the four baked cakes, let out
// to their places in its space, come out onto the counter in front of it.
constexpr Vec2 kDoubleOvenAt{0.1F, -0.3F};
constexpr float kDoubleOvenScale = 0.56F;
constexpr Vec2 kUpperShelf{0, 1.36F};
constexpr Vec2 kLowerShelf{0, -1.99F};
constexpr float kShelfHalfHeight = 1.36F;  // from a door's hinge to its shelf's middle
// Far enough in from the stage's right wall that the knob stays wholly in view as it turns.
constexpr Vec2 kKnobAt{3.9F, 1.4F};
// The knob, as large as the oven's right-hand panel allows, so that a small hand finds it for the whole bake; it
// takes a press well beyond it.
constexpr float kDoubleKnobLook = 1.8F;
constexpr Vec2 kDoubleKnobReach{2.3F, 2.3F};

DoubleOven doubleOven() {
  const Obj body = sprite(kStage, art::oven::doubleOven,
                          {.name = "oven", .at = kDoubleOvenAt, .scale = kDoubleOvenScale, .order = props::kOvenOrder});
  const auto door = [&](Vec2 shelf) {
    return sprite(body, art::oven::doorWide, {.at = shelf - Vec2{0, kShelfHalfHeight}, .order = props::kOvenDoorOrder});
  };
  const Obj upper = door(kUpperShelf);
  const Obj lower = door(kLowerShelf);
  // Each wide door lets down as one panel below its window.
  const float wide = art::oven::doorWide.width / art::oven::doorLaid.width;
  liesOpen(upper, false, wide);
  liesOpen(lower, false, wide);
  const Obj button = sprite(body, art::oven::button, {.name = "btnOven", .at = kKnobAt, .scale = kDoubleKnobLook});
  box(button, kDoubleKnobReach, {}, Starts::off);
  flameStaysUpright(button);
  const Obj light = group(body, {.hidden = true});
  for (const Vec2 shelf : {kUpperShelf, kLowerShelf}) {
    sprite(light, art::oven::glow, {.at = shelf, .scale = {1.25F, 1}, .lift = 1});
  }
  box(body, {6.2F, 7.6F}, {0.5F, -0.2F});
  body->add<Body>();
  return {body, upper, lower, button, light};
}

}  // namespace scenes::cake_making
