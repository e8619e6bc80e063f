/*
 * Cuts five fruits, juices them with the other ingredients and puts the bowl in the fridge, then
 * carries straight on into the slush stages in the same run.
 */
#include <cmath>

#include "play/walkthrough.h"
#include "play/walkthroughs/slush.h"

namespace play {
namespace {

void makeJuice(Player& child) {
  for (int fruit = 0; fruit < 5; ++fruit) {
    const engine::Obj arrows = child.waitUntilShown("arrows");
    child.rub("fruitKnife", arrows, gone(arrows));
    // The resting knife is checked once, after the first cut, while more fruit is still to come.
    if (fruit == 0) {
      child.wait(1.5F);
      child.shoot("the next fruit");
      // Let go between cuts, the knife lies on its side with its shadow under it, clear of the board.
      const engine::Obj knife = engine::world().find("fruitKnife");
      // The remainder drops whole turns, so an angle of -100 or 260 gives 0 alike, and less than
      // one degree either way passes.
      child.expect(std::abs(std::remainder(knife->angle() + 100, 360.F)) < 1 &&
                       knife->find("lyingShadow")->alpha() > 0.9F && knife->find("lyingShadow")->shown(),
                   "the knife lies flat with its shadow between cuts");
    }
  }
  child.waitUntilPressable("plate2");
  child.wait(0.6F);
  child.shoot("the plate of fruit");
  child.drag("plate2", "jugJuicer");
  for (const char* ingredient : {"powder", "jug", "sugar"}) child.holdOver(ingredient, "jugJuicer");
  child.rub("hammer", "wrapper");
  child.holdOver("wrapper", "jugJuicer");
  child.hold("juicer");
  child.drag("jugJuicer", "bowl");
  child.wait(1.1F);
  child.shoot("the juice pours into the bowl");
  child.wait(1.5F);
  child.shoot("the bowl of juice");
  child.shoot("the fridge");
  child.drag("bowl", "fridge");
  child.hold("btnFridge");
  child.expect(child.coins() == 5, "the juice earns five coins");
}

const Walkthrough kSlushJuice{"sweets/slush-juice", {.coins = 9}, [](Player& child) {
                                makeJuice(child);
                                // This runs second because its first step holds the bowl over the
                                // small bowls.
                                makeSlush(child);
                              }};

}  // namespace
}  // namespace play
