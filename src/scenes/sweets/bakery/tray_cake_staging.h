// How some of the tray cakes are put on show: the cream and the fruit chosen for the tray wait out of the oven's heat,
// the shelf's places are faint until they are filled, and the hand at the meal points at the next mouthful.
#pragma once

#include <cmath>
#include <optional>

#include "scenes/stage.h"

namespace scenes::bakery {

// The cream and the fruit chosen for the tray are not baked: while the tray is over at the oven and its sponge is
// not yet baked, they are not drawn on it, and they are back on the baked sponge when it comes out.
class ToppedAfterBaking final : public Component {
 public:
  Obj tray;
  List<Obj> toppings;
  Obj baked;
  float ovenSide = 0;  // the tray is at the oven once it is right of this, in world units

  void onLateFrame() override {
    const bool atTheOven = tray->position().x > ovenSide && baked->alpha() < 1;
    for (const Obj& topping : toppings) {
      const auto picture = topping->get<SpriteRenderer>();
      if (picture->enabled() == atTheOven) picture->setEnabled(!atTheOven);
    }
  }
};

// A place on the shelf shows as a faint shadow of its thing while it waits for it, so that it never reads as a second,
// dark copy beside the thing coming in; once the thing is in its place, it is drawn in its own colours, whole.
class ShelfPlacesShowFaintly final : public Component {
 public:
  List<Obj> places;

  void onLateFrame() override {
    constexpr float kFaint = 0.35F;
    for (const Obj& place : places) {
      Color& color = place->get<SpriteRenderer>()->color;
      const bool filled = color.r == 1 && color.g == 1 && color.b == 1;
      const float alpha = filled ? 1 : kFaint;
      if (color.a != alpha) color.a = alpha;
    }
  }
};

// Of the bites still to take, the one at the top of the cake, and of those the nearest its middle, where its crown and
// fruit are: each column is eaten from its top down.
inline std::optional<Vec2> topBite(Obj bites) {
  constexpr float kSameRow = 0.01F;
  const float middle = bites->position().x;
  std::optional<Vec2> best;
  for (const Obj& bite : bites->children()) {
    const auto shape = bite->get<CircleShape>();
    if (!bite->active() || !shape || !shape->enabled()) continue;
    const Vec2 at = bite->position().xy();
    const bool higher = best && at.y > best->y + kSameRow;
    const bool nearer =
        best && std::abs(at.y - best->y) <= kSameRow && std::abs(at.x - middle) < std::abs(best->x - middle);
    if (!best || higher || nearer) best = at;
  }
  return best;
}

}  // namespace scenes::bakery
