// A world with the shared sounds, in which things can be dragged by the pointer like a child drags them.
#pragma once

#include "game/frame/extension_methods.h"
#include "scenes/props/settings.h"
#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {

class KitTest : public WorldTest {
 protected:
  // A round thing of radius 0.4 that takes drags.
  template <class Began, class Dragged, class Ended>
  static Obj draggable(Obj parent, Vec2 at, Began began, Dragged dragged, Ended ended, std::string name = {}) {
    const Obj thing = image(parent, kSquare, {.name = std::move(name), .at = at, .size = {0.8F, 0.8F}});
    circle(thing, 0.4F);
    const auto events = thing->add<DragEvents>();
    events->began.add(began);
    events->dragged.add(dragged);
    events->ended.add(ended);
    ExtensionMethods::EnableDrag(thing, true);
    return thing;
  }
  // A picture with an amount, for dirt and coats.
  static Obj amount(Obj parent, Vec2 at, float alpha) {
    const Obj picture = image(parent, kSquare, {.at = at, .size = {0.5F, 0.5F}});
    ExtensionMethods::EnableDrag(picture, false);
    ExtensionMethods::setAlpha(picture, alpha);
    return picture;
  }
  // From one place to another in small steps, each a frame.
  static void stroke(Vec3 from, Vec3 to, int steps = 4) {
    press(from);
    for (int step = 1; step <= steps; ++step) moveTo(from + (to - from) * (static_cast<float>(step) / steps));
    release(to);
  }
};

}  // namespace scenes
