#include "play/walkthroughs/slush.h"

#include "engine/shapes.h"
#include "play/walkthrough.h"

namespace play {
namespace {

constexpr int kColours = 4;

std::string numbered(const std::string& name, int number) {
  return name + std::to_string(number);
}

Condition finished(const Target& smallBowl) {
  return [smallBowl] { return !smallBowl.find()->get<engine::Shape>()->enabled(); };
}

// A picture of the moment at which a child has to see what comes next.
void look(Player& child, const std::string& offered) {
  child.waitUntilPressable(offered);
  child.wait(0.6F);
  child.shoot("offered");
}

void mixColours(Player& child) {
  for (int i = kColours - 1; i >= 0; --i) {
    const std::string small = numbered("smallBowl", i);
    child.holdOver("bowl", small, finished(small));
  }
  look(child, "cream0");
  for (int i = 0; i < kColours; ++i) child.holdOver(numbered("cream", i), numbered("smallBowl", i));
  look(child, "spoon");
  for (int i = kColours - 1; i >= 0; --i) {
    const std::string small = numbered("smallBowl", i);
    child.rub("spoon", small, finished(small));
  }
  for (int i = 0; i < kColours; ++i) child.holdOver(numbered("smallBowl", i), numbered("hanger3/tank", i));
}

// Later layers rise more slowly, so each tap is held longer than the one before.
void pourRainbow(Player& child, const std::string& machine) {
  child.hold(machine + "/3", elapsed(0.9F));
  child.hold(machine + "/2", elapsed(1.2F));
  child.hold(machine + "/0", elapsed(1.8F));
  child.hold(machine + "/1");
}

void fillGlass(Player& child, const std::string& glass) {
  look(child, "cabinet/0");
  child.drag("cabinet/0", "places/3");
  child.drag("cabinet/" + glass, "places/3");
  child.tap("GridTickButton");
  child.wait(1);
  child.shoot("the glass under the taps");
  pourRainbow(child, "hanger3");
}

void decorate(Player& child, int choice) {
  for (int category = 0; category < 4; ++category) {
    child.tap(numbered("categories/", category));
    child.tap(numbered(numbered("grid", category) + "/", choice));
  }
  child.tap(at(-1.9F, -0.2F));
  child.tap("grid3/1");
  child.tap(at(-1.2F, -1.6F));
}

void eat(Player& child) {
  child.tap("tickBtnDec");
  for (int bite = 0; bite < 3; ++bite) child.tap("iceCreamEat");
  child.waitUntilPressable("endReplay");
  child.shoot("end");
}

const Walkthrough kSlush{"sweets/slush", {.coins = 4}, [](Player& child) {
                           makeSlush(child);
                           child.tap("endReplay");
                           child.waitUntilPressable("bowl");
                           child.expect(inScene("sweets/slush")(), "replay brings the same dish");
                         }};

const Walkthrough kTwin{"sweets/slush-twin", {.coins = 4}, [](Player& child) {
                          mixColours(child);
                          fillGlass(child, "4");
                          child.waitUntilPressable("hanger4/0");
                          child.expect(!pressable("categories/0")(), "the categories wait for the second glass");
                          pourRainbow(child, "hanger4");
                          decorate(child, 4);
                          child.tap(at(1.9F, -2));
                          eat(child);
                        }};

}  // namespace

void makeSlush(Player& child) {
  mixColours(child);
  fillGlass(child, "2");
  decorate(child, 0);
  eat(child);
}

}  // namespace play
