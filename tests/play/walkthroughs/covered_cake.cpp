#include <string>

#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"

namespace play {
namespace {

void mixBatter(Player& child) {
  for (const char* ingredient : {"powder", "jug"}) child.holdOver(ingredient, "bowl");
  child.drag("cheez", "bowl");
  child.holdOver("milk", "bowl");
  child.drag("egg", "bowl");
  child.wait(1.2F);
  child.shoot("the egg cracks over the bowl");
  child.holdOver("sugar", "bowl");
  child.rub("grander", "bowlCollider");
  child.holdOver("bowl", "tray");
}

void meltChocolate(Player& child) {
  child.holdOver("powder3", "stove");
  child.holdOver("oil", "stove");
  child.tap("stove");
  child.rub("spoonD", "choclateChip");
  for (int spoonful = 0; spoonful < 2; ++spoonful) {
    child.drag("spoonD2", "cone");
    child.wait(0.4F);
    child.shoot("the spoonful runs into the cone");
  }
}

// The chocolate runs all over the cake in its tin; then the covered cake comes out of it onto the stand, and grows
// into the dome.
void turnOut(Player& child) {
  child.wait(0.5F);
  child.shoot("the chocolate covers the cake in its tin");
  child.wait(0.85F);
  child.shoot("the covered cake comes out of its tin");
}

// Three stamps round the foot of the dome, on the bare chocolate, clear of the fruit, the pick and the crown.
void decorate(Player& child, const std::string& choice) {
  cake::decorate(child, choice, {at(-1.5F, -0.95F), at(-0.3F, -1.1F), at(0.75F, -1.05F)});
}

// One coin for the shelf, six for the batter and the tin, three at the stove and one for the coat.
const Walkthrough kCoveredCake{"sweets/covered-cake", {.coins = 11, .interstitials = 1}, [](Player& child) {
                                 cake::tidyShelf(child, 6);
                                 mixBatter(child);
                                 child.drag("tray", "oven");
                                 cake::bake(child);
                                 meltChocolate(child);
                                 cake::pipe(child);
                                 turnOut(child);
                                 decorate(child, "2");
                                 cake::expectDecoration(child, engine::world().find("finalCake"), "2", 3);
                                 cake::reachTheEnd(child);
                               }};

void bakeAndCover(Player& child) {
  child.drag("tray", "oven");
  cake::bake(child);
  meltChocolate(child);
  cake::pipe(child);
  turnOut(child);
  decorate(child, "0");
  cake::reachTheEnd(child);
}

// One coin for the second flour, four for the rest of the batter and the tin, three at the stove, one for the coat.
const Walkthrough kFlour{"sweets/covered-cake-flour", {.coins = 9, .interstitials = 1}, [](Player& child) {
                           child.holdOver("powder2", "bowl");
                           child.shoot("the second flour");
                           child.holdOver("milk", "bowl");
                           child.drag("egg", "bowl");
                           child.wait(1.2F);
                           child.shoot("the egg cracks over the bowl");
                           child.holdOver("sugar", "bowl");
                           child.rub("grander", "bowlCollider");
                           child.holdOver("bowl", "tray");
                           bakeAndCover(child);
                         }};

// The choice of cream and fruit pays nothing: three coins at the stove and one for the coat.
const Walkthrough kTopping{
    "sweets/covered-cake-topping", {.coins = 4, .interstitials = 1}, [](Player& child) {
      child.tap("gridCream/3");
      child.tap("tickBtn");
      child.tap("platesF/1");
      child.shoot("cream and fruit on the cake");
      child.tap("tickBtn2");
      bakeAndCover(child);
      // The mint cream is piped round the dome, and the kiwi crowns it over the coat.
      const engine::Obj dome = engine::world().find("finalCake");
      child.expect(cake::looksOf(dome->find("creamRing")) == "bakery/rosettes.3", "the mint cream is round the cake");
      child.expect(cake::looksOf(dome->find("coatedFruit")) == "doll_cake/topping_1", "the kiwi is on the chocolate");
      cake::expectDecoration(child, dome, "0", 3);
    }};

}  // namespace
}  // namespace play
