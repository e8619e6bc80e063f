#include "play/walkthrough.h"
#include "play/walkthroughs/cake.h"

namespace play {
namespace {

// The chocolate cake's batter has no second powder.
void mixBatter(Player& child, bool secondPowder) {
  child.holdOver("powder", "bowl");
  child.holdOver("jug", "bowl");
  if (secondPowder) child.holdOver("powder2", "bowl");
  child.holdOver("milk", "bowl");
  child.drag("egg", "bowl");
  child.holdOver("sugar", "bowl");
  child.rub("grander", "bowlCollider");
}

// The oven has no gauge: the button is held until the cake is baked.
void bake(Player& child) {
  child.drag("tray", "oven");
  child.waitUntilPressable("btnOven");
  child.shoot("the tray in the oven");
  child.hold("btnOven", [] { return !engine::world().find("btnOven")->get<engine::Shape>()->enabled(); });
}

void meltChocolate(Player& child) {
  child.rub("choclate", "crusher");
  child.holdOver("oil", "stove");
  child.rub("spoonD", "choclateChip");
  for (int spoonful = 0; spoonful < 2; ++spoonful) child.drag("spoonD2", "cone");
}

void bakeTheCake(Player& child, bool secondPowder) {
  mixBatter(child, secondPowder);
  child.holdOver("bowl", "tray");
  bake(child);
  meltChocolate(child);
  cake::pipe(child);
  cake::decorate(child, "1");
  cake::reachTheEnd(child);
}

// Six for the batter, one for the tray, and four for the chocolate: grated, oiled, stirred and piped.
const Walkthrough kTrayCake{
    "sweets/tray-cake", {.coins = 11, .interstitials = 1}, [](Player& child) { bakeTheCake(child, true); }};

const Walkthrough kChocolateCake{
    "diner/chocolate-cake", {.coins = 10, .interstitials = 1}, [](Player& child) { bakeTheCake(child, false); }};

const Walkthrough kBatter{"diner/batter", {.coins = 6, .interstitials = 1}, [](Player& child) {
                            mixBatter(child, true);
                            child.waitForScene("sweets/slush");
                          }};

}  // namespace
}  // namespace play
