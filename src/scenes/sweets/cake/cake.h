// What the two layer cakes' scenes share: the shelf, the bowl and all that goes into it, the tin, the oven and the
// decoration. Each cake's own file adds the rest and says where things stand.
#pragma once

#include <vector>

#include "game/levels/cake/cake_level.h"
#include "scenes/props/item.h"
#include "scenes/props/kitchen.h"

namespace scenes::cake {

// Makes objects into one cake's items, with its own drag tool and collider.
struct Kit {
  Obj (*item)(Obj, props::Handling);
  Obj (*pressable)(Obj);
  void (*hears)(Obj);  // gives a part of an item the collider, so that its contacts count
};

template <class Tool, class Collider>
Kit kitFor() {
  return {[](Obj object, props::Handling handling) { return props::draggable<Tool, Collider>(object, handling); },
          [](Obj object) { return props::draggable<Tool>(object, {.pulses = false}); },
          [](Obj object) {
            object->add<Collider>();
            object->add<Body>();
          }};
}

// The steps place the batter's things around the middle of the stage; this brings them forward on the counter.
inline constexpr Vec2 kForward{0, -0.7F};

// The things of the shelf, and where each waits on the counter: x, y and a tilt.
struct Shelf {
  std::vector<Sprite> things;
  std::vector<Vec2> places;
  std::vector<Vec3> strewn;
};

struct Backdrops {
  Obj mix;
  Obj fruits;
  Obj decoration;
};

void layOutShelf(CakeLevel& level, const Kit& kit, const Shelf& shelf);
// The second powder is the doll cake's; the covered cake has cheese instead.
void layOutBatter(CakeLevel& level, const Kit& kit, const props::Kitchen& kitchen);
// A tin with its five layers, over a parent that lowers it to the counter.
void layOutTin(CakeLevel& level, const Kit& kit, const List<Sprite>& creams);
void layOutOven(Ref<CakeLevel> level, const Kit& kit, const props::Kitchen& kitchen);
// The decoration, with its toppings placed on `cake`, which also takes the stamps.
void layOutDecoration(Ref<CakeLevel> level, const Kit& kit, Obj cake);
Backdrops backdrops(CakeLevel& level);

// The helper who makes room once the shelf is tidy.
Obj helper(CakeLevel& level);

}  // namespace scenes::cake
