#include "play/walkthroughs/slush.h"

#include "engine/shapes.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"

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

// The picture of a part of the glass, which is hidden once the treat has taken its place.
std::string pictureOf(engine::Obj part) {
  return part && part->sprite() ? std::string(part->sprite()->name) : "nothing";
}

// What was made is what is eaten: the treat is the chosen glass with its slush in the layers poured, the chosen cream
// on its first bite, what is left of the cream on the helping sipped after it, the garnish and the straw, and the
// stamps on the glass.
void expectTheTreat(Player& child, const std::string& glass, int choice) {
  const engine::Obj treat = engine::world().find("iceCreamEat");
  const engine::Obj made = engine::world().find("glasses")->find(glass);
  const std::string chosen = std::to_string(choice);
  child.expect(cake::looksOf(treat->find("front")) == pictureOf(made->find("front")), "the treat is the " + glass);
  for (int bite = 0; bite < 3; ++bite) {
    const engine::Obj helping = treat->child(bite)->find("layers");
    const engine::Obj poured = made->find("layers");
    bool same = helping->childCount() == poured->childCount() && helping->childCount() == kColours;
    for (int layer = 0; same && layer < poured->childCount(); ++layer) {
      same = pictureOf(helping->child(layer)) == pictureOf(poured->child(layer));
    }
    child.expect(same, "bite " + std::to_string(bite) + " has the slush's four layers as they were poured");
  }
  child.expect(cake::variantOf(cake::looksOf(treat->child(0)->find("cream"))) == chosen, "the cream is on top");
  child.expect(cake::variantOf(pictureOf(treat->child(2)->find("cream"))) == chosen,
               "the first bite leaves some of the cream");
  child.expect(cake::variantOf(cake::looksOf(engine::world().find("garnish"))) == chosen, "the garnish is on it");
  child.expect(cake::variantOf(cake::looksOf(engine::world().find("straw"))) == chosen, "the straw is in it");
  // The stamps are stickers on the glass itself, which no sip takes away.
  std::string stamps;
  for (const engine::Obj& part : treat->children()) {
    if (part->name == "stamp") stamps += cake::looksOf(part) + " ";
  }
  child.expect(
      stamps.find("slush/stamp_" + chosen) != std::string::npos && stamps.find("slush/stamp_1") != std::string::npos,
      "the stamps stand on the glass where they were pressed");
}

void eat(Player& child, const std::string& glass, int choice) {
  child.tap("tickBtnDec");
  child.waitUntilPressable("iceCreamEat");
  expectTheTreat(child, glass, choice);
  for (int bite = 0; bite < 3; ++bite) child.tap("iceCreamEat");
  child.wait(0.2F);  // the last sip takes the rest of the slush down the glass
  child.shoot("last-sip");
  int stuck = 0;
  for (const engine::Obj& part : engine::world().find("iceCreamEat")->children()) {
    if (part->name == "stamp") stuck += part->shown() ? 1 : -kColours;
  }
  child.expect(stuck >= 2, "the stickers stay on the emptied glass");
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
                          child.wait(1.05F);
                          child.shoot("the second machine comes along the counter");
                          child.waitUntilPressable("hanger4/0");
                          child.expect(!pressable("categories/0")(), "the categories wait for the second glass");
                          pourRainbow(child, "hanger4");
                          decorate(child, 4);
                          child.tap(at(1.9F, -2));
                          eat(child, "4", 4);
                        }};

}  // namespace

void makeSlush(Player& child) {
  mixColours(child);
  fillGlass(child, "2");
  decorate(child, 0);
  eat(child, "2", 0);
}

}  // namespace play
