/*
 * Chains the toy basket to the shelf, and the shelf to the floor's wiper, through hooks set in the
 * constructor.
 */
#include "game/levels/house/tidying.h"

#include "game/levels/house/house.h"

namespace game {

Tidying::Tidying(level2k& level)
    : toys(level, {.tag = kToyTag, .basketName = "basket", .items = kToys, .liftedOrder = 60}),
      shelf(level, {.items = kShelfItems, .helperMakesRoom = false}),
      level_(level) {
  toys.full = [this] { return basketGo(); };
  // The floor is looked up when the shelf asks for its next stage, not while this object is being
  // built.
  shelf.links.next = [&level] { return level.floor.wiperCome(); };
}

void Tidying::addRules(TouchRules& rules) {
  toys.addRules(rules);
  shelf.addRules(rules);
}

Routine Tidying::basketCome() {
  co_await seconds(0.1F);
  slideInWorld(toys.basket, kPlaces.basket);
  toys.offerAll();
}

Routine Tidying::basketGo() {
  slideInWorld(toys.basket, kPlaces.basketGone);
  co_await seconds(1);
  level_.start(itemsPlaceBlinkCome());
}

}  // namespace game
