// The first two stages of the house: a basket slides in for the seven toys, then leaves, and ten things go back onto
// their outlines on the shelf.
#pragma once

#include "game/levels/house/basket.h"
#include "game/recipe/stages/shelf.h"

namespace game {

class level2k;

class Tidying {
 public:
  static constexpr const char* kToyTag = "itemBasket";
  static constexpr int kToys = 7;
  static constexpr int kShelfItems = 10;

  struct Places {
    Vec3 basket, basketGone;  // in the world
  };
  static constexpr Places kPlaces{.basket = {4.47F, -1.38F}, .basketGone = {4.47F, -11.38F}};

  explicit Tidying(level2k& level);
  Tidying(const Tidying&) = delete;
  Tidying& operator=(const Tidying&) = delete;

  void addRules(TouchRules& rules);

  // The toys: `itemF`, their copies `itemsBin`, and the basket, named "basket".
  BasketDrop toys;
  // The shelf: `itemP` and their outlines `itemsShadow`.
  ShelfStage shelf;

  Routine basketCome();
  Routine basketGo();
  Routine itemsPlaceBlinkCome() { return shelf.itemsPlaceBlinkCome(); }

 private:
  level2k& level_;
};

}  // namespace game
