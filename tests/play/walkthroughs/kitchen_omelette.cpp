// The omelette, by a finger alone: three vegetables cut, two eggs, the cheese, four seasonings, three plates of
// vegetables into the bowl, the mixer, the bowl poured into the pan, the oil, the flame, the stir, two servings and
// the meal.
#include <string>

#include "play/walkthrough.h"
#include "play/walkthroughs/diner.h"

namespace play {
namespace {

void cutTheVegetables(Player& child) {
  for (int veg = 0; veg < 3; ++veg) {
    const std::string arrow = "veg" + std::to_string(veg) + "/arrow";
    child.waitUntilPressable("knife3");
    child.rub("knife3", arrow, gone(arrow));
  }
}

void fillTheBowl(Player& child) {
  for (int egg = 0; egg < 2; ++egg) {
    child.drag("egg", "bowl");
    child.wait(1.1F);
    child.shoot("the egg cracks over the bowl");
  }
  child.drag("cheez", "bowl");
  for (int shaker = 0; shaker < 4; ++shaker) child.holdOver("saltM", "bowl");
  for (int plate = 0; plate < 3; ++plate) {
    child.waitUntilPressable(tagged("dummy3"));
    child.shoot("a vegetable's pieces on their plate");
    child.drag(tagged("dummy3"), "bowl");
  }
  child.rub("mixer2", "bowl");
}

void fryAndServe(Player& child) {
  child.drag("bowl2", "stove");
  child.holdOver("oil", "stove");
  child.tap("stove");
  child.rub("spoonD", "fryPan", {}, 0.4F);
  for (int serving = 0; serving < 2; ++serving) child.drag("spoonD2", "cone");
}

void eatIt(Player& child) {
  const Target bite = where("a bite", [](engine::Object& it) {
    const auto shape = it.get<engine::Shape>();
    return it.tag == "dummy4" && shape && shape->enabled();
  });
  child.waitUntil([&] { return static_cast<bool>(bite.find()); }, "the omelette");
  child.shoot("the omelette, served");
  // What is eaten is what the pan made: both halves show on their plates.
  child.expect(static_cast<bool>(Target("cone/omelette").find()), "the omelette on its plate");
  for (int i = 0; i < 10; ++i) child.tap(bite);
}

}  // namespace

void diner::makeOmelette(Player& child) {
  cutTheVegetables(child);
  fillTheBowl(child);
  fryAndServe(child);
  eatIt(child);
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
}

namespace {

const Walkthrough kOmelette{"diner/omelette", {.coins = 0, .interstitials = 1}, diner::makeOmelette};

}  // namespace
}  // namespace play
