/*
 * Builds the plate from the inside out: the caller's food, then the bites, then the plate's own
 * box and body. Each bite is a mask that starts disabled, so the food stays whole until one is
 * switched on.
 */
#include "scenes/diner/kitchen/serving_plate.h"

#include <string>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "scenes/props/counter.h"

namespace scenes::kitchen {

Obj servingPlate(float x, const Bites& bites, const std::function<void(Obj plate)>& fill) {
  const Obj plate =
      sprite(kStage, art::kitchen::plate,
             {.name = game::kitchen::Serving::kServingName, .at = {x, props::kParked}, .scale = 0.62F, .order = 40});
  fill(plate);
  const Obj group = scenes::group(plate, {.name = "bites", .lift = 20});
  // A non-empty `places` overrides `count`, `first` and `apart`. Otherwise, with `first` {-1, 0}
  // and `apart` 0.5, bites 0, 1 and 2 lie at {-1, 0}, {-0.5, 0.3} and {0, 0}.
  const int count = bites.places.empty() ? bites.count : static_cast<int>(bites.places.size());
  for (int i = 0; i < count; ++i) {
    const Vec2 at = bites.places.empty()
                        ? bites.first + Vec2{bites.apart * static_cast<float>(i), 0.3F * static_cast<float>(i % 2)}
                        : bites.places[static_cast<std::size_t>(i)];
    const Obj bite = scenes::group(group, {.name = std::to_string(i), .tag = bites.tag, .at = at, .scale = bites.size});
    bite->add<SpriteMask>()->sprite = art::bakery::bite;
    bite->disable<SpriteMask>();
    circle(bite, 0.3F, {}, Starts::off)->grip = {1.9F, 1.9F};
    kitchenItem(bite, {.pulses = false});
  }
  box(plate, {3.4F, 2.4F}, {0, 0.55F}, Starts::off);
  plate->add<Body>();
  return plate;
}

}  // namespace scenes::kitchen
