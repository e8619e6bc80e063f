// The bakery's ovens, by finger alone: the batter into the tray, the tray into the oven, and the knob held in short
// presses, so that the oven stays hot enough and never too hot, until the cake is baked and the game goes on to the
// level that the stored choice names.
#include <string>

#include "play/walkthrough.h"

namespace play {
namespace {

constexpr float kOutOfTheOven = 3.4F;  // seconds after the bake
constexpr float kLastTrayOut = -7.1F;  // the four trays' last, come forward on the counter in front of the oven
constexpr float kCheer = 1.4F;         // seconds after that, while the confetti falls

void fillAndBake(Player& child, int trays) {
  for (int i = 0; i < trays; ++i) {
    const std::string tray = "tray" + std::to_string(i);
    child.waitUntilPressable("Bowl");
    child.drag("Bowl", tray);
    if (i == 0) {
      child.wait(1.5F);
      child.shoot("the batter pours");
      child.wait(1.8F);
      child.shoot("the batter reaches the last of the tray");
    }
    child.waitUntilPressable(tray);
    child.drag(tray, "oven");
  }
  const Condition baked = [] { return !shown("ovenManager")() || gone("warnings")(); };
  child.waitUntilShown("warnings");
  child.waitUntilPressable("Ovenbtn");
  bool first = true;
  while (!baked()) {
    child.hold("Ovenbtn", [&] { return shown("warnings/hot")() || baked(); });
    if (std::exchange(first, false)) child.shoot("hot enough");
    child.wait(2.1F);
  }
  child.shoot("baked");
  // The baked cakes come out onto the counter before the game goes on.
  if (trays == 1) {
    child.wait(kOutOfTheOven);
  } else {
    const engine::Obj last = child.waitUntilShown("tray" + std::to_string(trays - 1));
    child.waitUntil([last] { return last->localPosition().y < kLastTrayOut; }, "the cakes to come out");
    child.wait(kCheer);
  }
  if (shown("ovenManager")()) child.shoot("out of the oven");
}

void ovenWalk(Player& child, int trays) {
  fillAndBake(child, trays);
  child.waitForScene("sweets/slush");
}

const Walkthrough kOven{"bakery/oven", {.coins = 0}, [](Player& child) { ovenWalk(child, 1); }};
const Walkthrough kOven2{"bakery/oven-2", {.coins = 0}, [](Player& child) { ovenWalk(child, 1); }};
const Walkthrough kOven3{"bakery/oven-3", {.coins = 0}, [](Player& child) { ovenWalk(child, 1); }};
const Walkthrough kOven4{"bakery/oven-4", {.coins = 0}, [](Player& child) { ovenWalk(child, 4); }};
const Walkthrough kOven5{"bakery/oven-5", {.coins = 0}, [](Player& child) { ovenWalk(child, 1); }};
const Walkthrough kDonutOven{"bakery/donut-oven", {.coins = 0}, [](Player& child) { ovenWalk(child, 1); }};
const Walkthrough kCupcakeOven{"bakery/cupcake-oven", {.coins = 0}, [](Player& child) { ovenWalk(child, 1); }};

}  // namespace
}  // namespace play
