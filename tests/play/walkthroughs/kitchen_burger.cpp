// The burger, by a finger alone: three pieces of meat through the machine, four seasonings and the mixer, four
// patties shaped on the tray, three vegetables cut, the oil, the patties fried and served, ten portions of salad and
// the top buns on the two burgers, and the meal.
#include <string>

#include "play/walkthrough.h"
#include "play/walkthroughs/diner.h"

namespace play {
namespace {

bool isOn(engine::Object& thing) {
  const auto shape = thing.get<engine::Shape>();
  return shape && shape->enabled();
}

void mince(Player& child) {
  for (int piece = 0; piece < 3; ++piece) {
    child.drag(tagged("circle0"), "machine");
    child.hold("handle");
  }
}

void season(Player& child) {
  for (int shaker = 0; shaker < 4; ++shaker) child.holdOver("saltM", "bowl");
  child.rub("mixer", "bowl");
}

// The outlines show only while their patty is held, so the finger aims at their places on the tray.
void shape(Player& child) {
  constexpr float kSpots[4][2]{{-0.8F, 0.45F}, {0.8F, 0.45F}, {-0.8F, -0.38F}, {0.8F, -0.38F}};
  for (const auto& spot : kSpots) child.drag(tagged("circle5"), Target("tray").by(spot[0], spot[1]));
}

void cut(Player& child) {
  for (int veg = 0; veg < 3; ++veg) {
    const std::string arrow = "veg" + std::to_string(veg) + "/arrow";
    child.waitUntilPressable("knife3");
    child.rub("knife3", arrow, gone(arrow));
  }
}

void fryAndServe(Player& child) {
  child.holdOver("oil", "stove");
  for (int batch = 0; batch < 2; ++batch) child.drag(tagged("circle1"), "stove");
  child.tap("stove");
  child.rub("spoonD", "fryPan");
  for (int serving = 0; serving < 2; ++serving) child.drag("spoonD2", "cone");
}

void dress(Player& child) {
  for (int portion = 0; portion < 10; ++portion) {
    if (portion == 0) {
      child.waitUntilPressable(tagged("dummy"));
      child.shoot("the first topping on its plate");
    }
    child.drag(tagged("dummy"), "cone");
  }
}

void eat(Player& child) {
  const Target bite = where("a bite", [](engine::Object& it) { return it.tag == "dummy2" && isOn(it); });
  child.waitUntil([&] { return static_cast<bool>(bite.find()); }, "the burgers");
  child.shoot("the burgers, served");
  // What is eaten is what was made: each burger has its patties, its salad and its top bun.
  for (const std::string part : {"cone/patties", "cone/layer", "cone/bun"}) {
    child.expect(Target(part).matches().size() >= 2, part + " on both burgers");
  }
  for (int i = 0; i < 10; ++i) child.tap(bite);
}

}  // namespace

void diner::makeBurger(Player& child) {
  mince(child);
  season(child);
  shape(child);
  cut(child);
  fryAndServe(child);
  dress(child);
  eat(child);
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
}

namespace {

const Walkthrough kBurger{"diner/burger", {.coins = 0, .interstitials = 1}, diner::makeBurger};

}  // namespace
}  // namespace play
