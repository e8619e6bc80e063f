#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"

namespace play {
namespace {

void mixBatter(Player& child) {
  for (const char* ingredient : {"powder", "jug"}) child.holdOver(ingredient, "bowl");
  child.drag("cheez", "bowl");
  child.holdOver("milk", "bowl");
  child.drag("egg", "bowl");
  child.holdOver("sugar", "bowl");
  child.rub("grander", "bowlCollider");
  child.holdOver("bowl", "tray");
}

void meltChocolate(Player& child) {
  child.holdOver("powder3", "stove");
  child.holdOver("oil", "stove");
  child.tap("stove");
  child.rub("spoonD", "choclateChip");
  for (int spoonful = 0; spoonful < 2; ++spoonful) child.drag("spoonD2", "cone");
}

// One coin for the shelf, six for the batter and the tin, three at the stove and one for the coat.
const Walkthrough kCoveredCake{"sweets/covered-cake", {.coins = 11, .interstitials = 1}, [](Player& child) {
                                 cake::tidyShelf(child, 6);
                                 mixBatter(child);
                                 child.drag("tray", "oven");
                                 cake::bake(child);
                                 meltChocolate(child);
                                 cake::pipe(child);
                                 cake::decorate(child, "2");
                                 cake::reachTheEnd(child);
                               }};

void bakeAndCover(Player& child) {
  child.drag("tray", "oven");
  cake::bake(child);
  meltChocolate(child);
  cake::pipe(child);
  cake::decorate(child, "0");
  cake::reachTheEnd(child);
}

// One coin for the second flour, four for the rest of the batter and the tin, three at the stove, one for the coat.
const Walkthrough kFlour{"sweets/covered-cake-flour", {.coins = 9, .interstitials = 1}, [](Player& child) {
                           child.holdOver("powder2", "bowl");
                           child.shoot("the second flour");
                           child.holdOver("milk", "bowl");
                           child.drag("egg", "bowl");
                           child.holdOver("sugar", "bowl");
                           child.rub("grander", "bowlCollider");
                           child.holdOver("bowl", "tray");
                           bakeAndCover(child);
                         }};

// The choice of cream and fruit pays nothing: three coins at the stove and one for the coat.
const Walkthrough kTopping{"sweets/covered-cake-topping", {.coins = 4, .interstitials = 1}, [](Player& child) {
                             child.tap("gridCream/3");
                             child.tap("tickBtn");
                             child.tap("platesF/1");
                             child.shoot("cream and fruit on the cake");
                             child.tap("tickBtn2");
                             bakeAndCover(child);
                           }};

}  // namespace
}  // namespace play
