// The sandwich, by a finger alone: the loaf cut three times and oiled, three vegetables cut, the meat cut in two, the
// oil, both halves into the pan, the flame, the stir and two servings; fillings stamped on both breads, ketchup, the
// top slices, each sandwich pressed and served, the decoration and the meal.
#include <map>
#include <string>

#include "play/walkthrough.h"
#include "play/walkthroughs/diner.h"

namespace play {
namespace {

using engine::Obj;

bool isOn(engine::Object& thing) {
  const auto shape = thing.get<engine::Shape>();
  return shape && shape->enabled();
}

// The pictures of what lies on a bread or in a sandwich, counted by picture.
std::map<std::string, int> picturesIn(Obj parent, bool onlyStamps) {
  std::map<std::string, int> counted;
  for (const Obj part : parent->children()) {
    if (onlyStamps && part->name != "filling") continue;
    if (part->shown()) ++counted[std::string(part->sprite()->name)];
  }
  return counted;
}

void cutTheBread(Player& child) {
  for (int cut = 0; cut < 3; ++cut) {
    child.waitUntilPressable("knife4");
    child.rub("knife4", where("the arrow to cut", [](engine::Object& it) { return it.name == "arrow4" && it.shown(); }),
              {}, 0.3F);
  }
  child.holdOver("oil4", " breadOil");
}

void cutTheRest(Player& child) {
  for (int veg = 0; veg < 3; ++veg) {
    const std::string arrow = "veg" + std::to_string(veg) + "/arrow";
    child.waitUntilPressable("knife3");
    child.rub("knife3", arrow, gone(arrow));
  }
  child.waitUntilPressable("knife5");
  child.rub("knife5", "arrow5", gone("arrow5"), 0.3F);
}

void fryAndServe(Player& child) {
  child.holdOver("oil", "stove");
  for (int half = 0; half < 2; ++half) child.drag("meatZ", "fryPan");
  child.tap("stove");
  child.rub("spoonD", "fryPan");
  for (int serving = 0; serving < 2; ++serving) child.drag("spoonD2", "cone");
}

// A tomato and cheese on the first bread, lettuce on the second, each where the finger touches it.
void fill(Player& child) {
  child.tap("plateVeg/0");
  child.tap(tagged("flower").by(-0.3F, 0.2F));
  child.tap("plateVeg/3");
  child.tap(tagged("flower").by(0.3F, -0.2F));
  child.tap("plateVeg/1");
  child.tap(tagged("decItem"));
  child.shoot("the fillings stamped");
  child.tap("tickBtn2");
}

void finish(Player& child) {
  for (int sandwich = 0; sandwich < 2; ++sandwich) {
    child.holdOver("ketchup", Target("cone").by(0, 0.5F));
  }
  for (int top = 0; top < 2; ++top) child.drag("breadU", "cone");
  for (int sandwich = 0; sandwich < 2; ++sandwich) {
    child.drag("breadB", "breadMaker");
    child.tap("breadMaker");
    child.drag(tagged("Player"), "cone");
  }
}

void decorate(Player& child) {
  for (const char* category : {"0", "2"}) {
    child.tap(std::string("categories/") + category);
    for (const char* item : {"1", "2"}) child.tap(std::string("grid") + category + "/" + item);
  }
  child.shoot("the sandwiches decorated");
  child.tap("tickBtnDec");
}

void eat(Player& child, const std::map<std::string, int> (&stamped)[2]) {
  const Target bite = where("a bite", [](engine::Object& it) { return it.tag == "Respawn" && isOn(it); });
  child.waitUntil([&] { return static_cast<bool>(bite.find()); }, "the sandwiches");
  child.shoot("the sandwiches, served");
  // What is eaten is what was made: each sandwich served holds the fillings stamped on its bread, and its meat.
  const auto places = Target("cone").matches();
  child.expect(places.size() == 2, "two sandwiches");
  for (int i = 0; i < 2 && i < static_cast<int>(places.size()); ++i) {
    const Obj served = places[i]->child(1);
    child.expect(served->shown(), "sandwich " + std::to_string(i) + " served");
    std::map<std::string, int> inside = picturesIn(served->find("fillings"), false);
    const bool hasMeat = inside.erase(std::string(places[i]->child(0)->find("meat")->sprite()->name)) > 0;
    child.expect(hasMeat, "the meat in sandwich " + std::to_string(i));
    child.expect(!stamped[i].empty() && inside == stamped[i],
                 "the fillings of sandwich " + std::to_string(i) + " are those stamped on its bread");
  }
  for (int i = 0; i < 7; ++i) child.tap(bite);
}

}  // namespace

void diner::makeSandwich(Player& child) {
  cutTheBread(child);
  cutTheRest(child);
  fryAndServe(child);
  fill(child);
  std::map<std::string, int> stamped[2];
  const auto places = Target("cone").matches();
  for (int i = 0; i < 2 && i < static_cast<int>(places.size()); ++i) {
    stamped[i] = picturesIn(places[i]->child(0), true);
  }
  finish(child);
  decorate(child);
  eat(child, stamped);
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
}

namespace {

const Walkthrough kSandwich{"diner/sandwich", {.coins = 0, .interstitials = 1}, diner::makeSandwich};

}  // namespace
}  // namespace play
