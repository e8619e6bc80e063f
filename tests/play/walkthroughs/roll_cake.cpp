#include "play/walkthroughs/roll_cake.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "game/levels/roll_cake/roll_cake.h"
#include "play/sight.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"

namespace play {
namespace {

Target shopItem(int number) {
  return where("shop item " + std::to_string(number), [name = std::to_string(number)](engine::Object& thing) {
    return thing.name == name && thing.tag == "Player";
  });
}

void shop(Player& child) {
  for (const int item : {3, 0, 6, 1, 5, 2, 4}) child.drag(shopItem(item), "basket");
}

// What a thing's picture covers in the world, less a rim for the soft edge its picture leaves round it.
engine::Rect drawnOf(engine::Obj thing) {
  engine::Obj picture = thing;
  const auto pictured = [](engine::Obj part) {
    const auto renderer = part->get<engine::SpriteRenderer>();
    return renderer && renderer->sprite && part->name != "shadow";
  };
  if (!pictured(picture)) {
    for (const engine::Obj part : thing->children()) {
      if (pictured(part)) {
        picture = part;
        break;
      }
    }
  }
  if (!pictured(picture)) return {};
  constexpr float kSoftEdge = 0.08F;
  const engine::Rect local = engine::boundsOf(*picture->get<engine::SpriteRenderer>()->sprite);
  const engine::Affine& toWorld = picture->toWorld();
  return engine::Rect::enclosing(
             std::array{toWorld(local.min), toWorld(local.max), toWorld(local.at({0, 1})), toWorld(local.at({1, 0}))})
      .grown(-kSoftEdge);
}

bool inView(engine::Obj thing) {
  return thing && thing->shown() && stage().overlaps(drawnOf(thing));
}

// Holds the tool over its target until it has poured, and then watches it go home: on its way and where it comes to
// rest it stays clear of everything else standing by.
void pourAndWatchItGoHome(Player& child, const char* name, engine::Obj tool, const char* target,
                          const Condition& poured, const std::vector<engine::Obj>& others) {
  engine::Vec2 last{1e6F, 1e6F};
  int still = 0;
  child.holdOver(name, target, [&] {
    if (!poured()) return false;
    for (const engine::Obj other : others) {
      if (other == tool || !inView(other) || !inView(tool)) continue;
      child.expect(!drawnOf(tool).overlaps(drawnOf(other)),
                   std::string("the ") + name + " keeps clear of the " + other->name + " on its way home");
    }
    const engine::Vec2 at = tool->position().xy();
    still = (at - last).length() < 1e-4F ? still + 1 : 0;
    last = at;
    return still > 3;
  });
}

// One of `others`, known by its name, that has poured once the picture it fills in is opaque.
void pourAndWatchItGoHome(Player& child, const char* name, const char* target, engine::Obj poured,
                          const std::vector<engine::Obj>& others) {
  const auto named = std::ranges::find_if(others, [name](engine::Obj other) { return other->name == name; });
  pourAndWatchItGoHome(
      child, name, named == others.end() ? engine::Obj{} : *named, target,
      [poured] { return poured->alpha() >= game::kOpaque; }, others);
}

// Into the bowl on the stove: clear of the stove and of every other tool on the counter.
void pourAndWatchItGoHome(Player& child, const char* name, int layer) {
  game::level3& level = *game::level3::instance;
  const auto& tools = level.batter;
  pourAndWatchItGoHome(
      child, name, "bowl", tools.bowl->child(layer),
      {level.bowl2, tools.powder, tools.jug, tools.powder2, tools.milk, tools.sugar, tools.egg, level.stove});
}

}  // namespace

void makeChocolate(Player& child) {
  child.waitUntilPressable("hanger1/1");
  child.hold("hanger1/1", [frames = 0]() mutable { return ++frames > 90; });
  child.tap("tickBtn");
  child.hold("machine");
}

void mixBatter(Player& child) {
  using Layers = game::level3;
  pourAndWatchItGoHome(child, "bowl2", Layers::kChocolateLayer);
  pourAndWatchItGoHome(child, "powder", Layers::kPowderLayer);
  pourAndWatchItGoHome(child, "jug", Layers::kWaterLayer);
  pourAndWatchItGoHome(child, "powder2", Layers::kPowder2Layer);
  pourAndWatchItGoHome(child, "milk", Layers::kMilkLayer);
  child.drag("egg", "bowl");
  child.wait(1.1F);
  child.shoot("the egg cracks on the rim");
  pourAndWatchItGoHome(child, "sugar", Layers::kSugarLayer);
  // Until the stove is lit the chocolate lies in the bowl as whole squares, over all that was poured round it.
  const engine::Obj bowl = game::level3::instance->batter.bowl;
  const engine::Obj squares = bowl->child(Layers::kChocolateLayer);
  bool onTop = squares->alpha() >= 1;
  // The yolk and the sugar rest on the squares; everything runny or powdery lies under them.
  for (int layer = Layers::kPowderLayer; layer < Layers::kEggLayer; ++layer)
    onTop = onTop && squares->order() > bowl->child(layer)->order();
  child.expect(onTop, "the chocolate is still whole squares, on top, before the stove is lit");
  child.tap("stove");
  child.rub("grander", "bowl");
  child.holdOver("bowl", "bowl3");
}

void chill(Player& child) {
  child.drag("bowl3", "fridge");
  child.hold("btnFridge");
  child.drag("bowl3", "machine3");
  child.rub("ballTool", "choclateBall");
}

void top(Player& child) {
  child.holdOver("hanger/0", "cream1");
  // Once the cream is on, the shakers are brought to their places again and offered: a child waits for them.
  child.wait(2);
  // Each shaker goes home over the other one, onto its own place on the shelf.
  const auto& toppings = game::level3::instance->toppings;
  const std::vector<engine::Obj> shakers{toppings.powder3, toppings.sugar2};
  pourAndWatchItGoHome(child, "powder3", "machine3", toppings.powderLayer->child(0), shakers);
  pourAndWatchItGoHome(child, "sugar2", "machine3", toppings.sugarLayer->child(0), shakers);
  child.drag("gridFruit1/0", "machine3");
  child.tap("tickBtn3");
}

// Holds the button until the prompt says to let go, and waits until it says to hold again, as long as the gauge shows.
void bake(Player& child) {
  const Condition baked = gone("barOven");
  child.waitUntilPressable("btnMachine3");
  while (!baked()) {
    child.hold("btnMachine3", [&] { return shown("releaseText")() || baked(); });
    child.waitUntil([&] { return shown("holdText")() || baked(); }, "the prompt to hold");
  }
}

// The roll touches the pin, with no strip showing between them, and lies beyond it rather than on its back.
bool woundOnItsFront(engine::Obj pin, engine::Obj roll) {
  const engine::Rect pinAt = drawnOf(pin);
  const engine::Rect rollAt = drawnOf(roll);
  return pinAt.overlaps(rollAt) && rollAt.centre().y > pinAt.max.y && rollAt.min.y > pinAt.centre().y;
}

void roll(Player& child) {
  // Out of the oven, the knife cuts the sheet before the pin comes.
  child.wait(2.4F);
  child.shoot("the knife cuts the sheet");
  bool first = true;
  for (const float column : {-0.7F, -2.3F, -3.65F}) {
    // Halfway up, the strip is half rolled: the roll at the pin, the rest of the strip still flat.
    child.waitUntilPressable("rollTool");
    if (std::exchange(first, false)) child.shoot("the sheet cut in strips");
    child.press("rollTool");
    child.carryTo(at(column, -0.5F));
    child.shoot("halfway up the strip");
    const auto& pushed = game::level3::instance->rolling;
    child.expect(woundOnItsFront(pushed.roolTool, pushed.roolsCut[pushed.rollCount]),
                 "halfway up, the strip winds onto the pin's front, the roll touching it and beyond it");
    child.carryTo(at(column, 1.9F));
    child.release();
    child.waitUntilPressable("rollTool");
    child.shoot("the strip rolled up on the pin");
    // Rolled up, the roll lies at the strip's far end, still against the pin's front, to be pushed to the plate.
    const auto& rolling = game::level3::instance->rolling;
    child.expect(woundOnItsFront(rolling.roolTool, rolling.roolsCut[rolling.rollCount]),
                 "the roll lies against the front of the pin that rolled it");
    child.drag("rollTool", "plateRool");
  }
}

void glazeAndCup(Player& child) {
  child.holdOver("gridColors/1", "glaze");
  // The bottle poured goes back to its own gap in the rack, level with the others, not onto its neighbour.
  child.wait(0.5F);
  const auto& bottles = game::level3::instance->glazeAndCups.colors;
  for (int i = 1; i < bottles.count(); ++i) {
    const auto left = bottles[i - 1]->localPosition();
    const auto right = bottles[i]->localPosition();
    child.expect(right.x - left.x > 1.2F && std::abs(right.y - left.y) < 0.01F,
                 "glaze bottle " + std::to_string(i) + " stands in its own gap in the rack");
  }
  child.tap("tickBtn4");
  child.drag("gridCups/2", "plateRool");
  // The dish set on the plate has left its rack: it is not drawn there as well, bowl or front.
  child.wait(0.5F);
  const engine::Obj shelved = game::level3::instance->glazeAndCups.cups[2];
  child.expect(!shelved->get<engine::SpriteRenderer>()->enabled() &&
                   !shelved->child(0)->get<engine::SpriteRenderer>()->enabled(),
               "the dish chosen is no longer on its rack");
  child.tap("tickBtn6");
}

// What was made is what is eaten: the rolls in their cup keep the glazes they were given, in the cup chosen, with the
// sprinkles stamped on them and no others.
void expectTheTreat(Player& child) {
  const auto glazeOf = [](engine::Obj layer) {
    return layer->alpha() > 0 && layer->sprite() ? std::string(layer->sprite()->name) : std::string("nothing");
  };
  const engine::Obj plate = game::level3::instance->rolling.plateRool;
  const engine::Obj treat = engine::world().find("cakeEat");
  std::vector<std::string> made;
  std::vector<std::string> eaten;
  int sprinkles = 0;
  for (int roll = 0; roll < game::level3::kRolls; ++roll) {
    made.push_back(glazeOf(plate->child(roll)->find("glaze")));
    const engine::Obj bite = treat->child(roll);
    eaten.push_back(bite->child(0)->shown() ? glazeOf(bite->child(0)) : "nothing");
    child.expect(!bite->child(1)->shown(), "no sprinkles but the child's are on the rolls");
    for (const engine::Obj& part : bite->children()) sprinkles += cake::looksOf(part) == "roll_cake/sprinkle_2" ? 1 : 0;
  }
  std::ranges::sort(made);
  std::ranges::sort(eaten);
  child.expect(made == eaten, "the rolls eaten have the glazes they were given");
  child.expect(cake::looksOf(treat->find("cup")) == "roll_cake/roll_dish_2", "the rolls are in the dish chosen");
  child.expect(sprinkles == 3, "the three sprinkles stamped are on the rolls");
  int fruit = 0;
  for (int roll = 0; roll < game::level3::kRolls; ++roll) {
    for (const engine::Obj& part : treat->child(roll)->children()) fruit += part->name == "fruit" ? 1 : 0;
  }
  // A cake that comes rolled has no fruit of the child's in it.
  const int dropped = game::level3::instance->toppings.newFrut.empty() ? 0 : 1;
  child.expect(fruit == dropped, "the strawberry dropped on the sheet is rolled up in one of the rolls eaten");
}

// What was piped and shaken on the sheet is rolled up in every roll eaten: the cream at the spiral's heart as the
// bottom row baked, the cocoa and the sugar.
void expectTheFilling(Player& child) {
  const game::level3& level = *game::level3::instance;
  if (level.toppings.creamLayers.empty() || level.toppings.newFrut.empty()) return;  // a cake that comes rolled
  const engine::Color baked = level.toppings.creamLayers.back()->child(0)->get<engine::SpriteRenderer>()->color;
  const engine::Obj treat = engine::world().find("cakeEat");
  for (int roll = 0; roll < game::level3::kRolls; ++roll) {
    std::set<std::string> parts;
    bool toasted = false;
    for (const engine::Obj& part : treat->child(roll)->children()) {
      if (part->name != "filling" || !part->shown()) continue;
      parts.insert(cake::looksOf(part));
      const engine::Color colour = part->get<engine::SpriteRenderer>()->color;
      toasted = toasted || (cake::looksOf(part) == "roll_cake/roll_filling_0" && colour.r == baked.r &&
                            colour.g == baked.g && colour.b == baked.b);
    }
    child.expect(
        toasted && parts.contains("roll_cake/roll_dots_0") && parts.contains("roll_cake/roll_dots_1"),
        "roll " + std::to_string(roll) + " eaten has the sheet's toasted cream, cocoa and sugar in its spiral");
  }
}

void sprinkleAndEat(Player& child, const std::function<void()>& atTheFirstBite) {
  child.tap("grid/2");
  // On the rolls, wherever their plate stands: beside a glass it stands further to the left.
  const engine::Vec2 plate = game::level3::instance->rolling.plateRool->position().xy();
  for (const engine::Vec2 spot :
       {engine::Vec2{-0.71F, 0.56F}, engine::Vec2{0.59F, 0.76F}, engine::Vec2{-0.11F, 0.16F}}) {
    child.tap(at(plate.x + spot.x, plate.y + spot.y));
  }
  child.tap("tickBtn7");
  child.waitUntilPressable("cakeEat");
  expectTheTreat(child);
  expectTheFilling(child);
  if (atTheFirstBite) atTheFirstBite();
  const engine::Obj treat = engine::world().find("cakeEat");
  for (int bite = 0; bite < 3; ++bite) {
    if (bite == 2) {
      // The log is eaten from its back end: the last roll left is one with the child's fruit in its spiral.
      int fruit = 0;
      for (const engine::Obj& part : treat->child(game::level3::kRolls - 1)->children()) fruit += part->name == "fruit";
      const bool dropped = !game::level3::instance->toppings.newFrut.empty();
      child.expect(!dropped || fruit > 0, "the last bite is of a roll with the child's fruit in it");
    }
    child.tap("cakeEat");
  }
  child.waitUntilPressable("endReplay");
  bool eatenUp = true;
  for (int roll = 0; roll < game::level3::kRolls; ++roll) eatenUp = eatenUp && !treat->child(roll)->shown();
  child.expect(eatenUp, "the three bites eat every roll in the dish");
  child.wait(1);
  child.shoot("the end");
}

namespace {

const Walkthrough kRollCake{"sweets/roll-cake", {.coins = 16}, [](Player& child) {
                              shop(child);
                              makeChocolate(child);
                              mixBatter(child);
                              chill(child);
                              top(child);
                              bake(child);
                              roll(child);
                              glazeAndCup(child);
                              sprinkleAndEat(child);
                            }};

}  // namespace
}  // namespace play
