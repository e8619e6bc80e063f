// The plate that a fried dish is served and eaten on, as the pasta and the potato and egg pieces have it.
#pragma once

#include <functional>
#include <span>

#include "scenes/diner/kitchen/kitchen_room.h"

namespace scenes::kitchen {

// Where the bites lie on the plate: the first, and the way to each next one, which alternates up and down.
struct Bites {
  const char* tag;
  int count;
  Vec2 first;
  float apart;
  // Or, for food that lies in pieces, one bite on each: a plate is empty once all of them are taken.
  std::span<const Vec2> places = {};
  float size = 1.6F;
};

// A plate named "cone", as every serving is, below the stage under `x`. Its children are what `fill` puts on it, then a
// group of bites, each a fingertip wide, which a press takes away from whatever is drawn outside masks.
Obj servingPlate(float x, const Bites& bites, const std::function<void(Obj plate)>& fill);

}  // namespace scenes::kitchen
