// Things dropped one at a time into a basket: each hops up and falls in as its copy, the basket shakes, and once the
// last is in the basket's stage is paid a coin and goes on. The toys, the fridge's things and the table's things are
// cleared this way, each into a basket of its own.
#pragma once

#include <functional>
#include <optional>

#include "game/recipe/recipe_level.h"

namespace game {

class BasketDrop {
 public:
  struct Rows {
    const char* tag;                 // of the things, each named by its number
    const char* basketName;          // the basket's own name, which the contact looks for
    int items;                       // how many go in
    float handAbove = 1;             // where the hand points, over the basket
    std::optional<int> liftedOrder;  // a thing in the hand is drawn this high; else its order stays
  };

  BasketDrop(RecipeLevel& level, Rows rows) : level_(level), rows_(rows) {}
  BasketDrop(const BasketDrop&) = delete;
  BasketDrop& operator=(const BasketDrop&) = delete;

  // Filled by the scene builder.
  Obj basket;
  List<Obj> items;
  List<Obj> bins;  // each thing's copy, which falls into the basket
  Ref<AudioSource> dropSound;

  // Once the last thing is in, after its coin.
  std::function<Routine()> full;

  void addRules(TouchRules& rules);
  // Every thing can be picked up.
  void offerAll();
  // A thing has reached the basket: none can be picked up while it falls.
  void itemPlaceFun();
  Routine itemPlace();

  int itemCount = 0;  // the thing in the hand
  int itemDropCount = 0;

 private:
  RecipeLevel& level_;
  Rows rows_;
};

}  // namespace game
