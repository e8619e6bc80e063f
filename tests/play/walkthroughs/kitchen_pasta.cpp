/*
 * Plays a pasta level from the first pour to the last bite and registers that run. Filling the
 * pot, cutting, frying, serving and eating follow one another, with waits wherever the next thing
 * must first become pressable. Just before the first bite, pastaOnPlates reads the engine's world
 * directly to check what was served.
 */
#include <string>

#include "play/walkthrough.h"
#include "play/walkthroughs/diner.h"

namespace play {
namespace {

using engine::Obj;

// What the child made: both plates hold the pasta fried with its vegetables and seasonings.
bool pastaOnPlates() {
  int plates = 0;
  for (const Obj plate : engine::world().findAll([](engine::Object& each) { return each.name == "cone"; })) {
    // One plate with a hidden first child fails the whole check. The count at the end rules out a
    // world with no plate or a single one, which the loop alone would let through.
    if (!plate->child(0)->shown()) return false;
    ++plates;
  }
  return plates == 2;
}

}  // namespace

void diner::makePasta(Player& child) {
  for (int paste = 0; paste < 3; ++paste) child.holdOver("paste", "bowl5");
  for (int portion = 0; portion < 3; ++portion) child.drag("pastaB", "bowl5");
  child.wait(1);  // the last handful drops in
  child.shoot("the pot filled");
  child.tap("stove2");
  child.rub("mixer3", "bowl5");
  for (int veg = 0; veg < 3; ++veg) {
    const std::string arrow = "veg" + std::to_string(veg) + "/arrow";
    // The knife is used three times, so each round waits until it can be pressed again.
    child.waitUntilPressable("knife3");
    child.rub("knife3", arrow, gone(arrow));
  }
  child.holdOver("oil", "stove");
  for (int plate = 0; plate < 3; ++plate) {
    child.waitUntilPressable(tagged("band"));
    child.shoot("a vegetable's pieces on their plate");
    child.drag(tagged("band"), "fryPan");
  }
  for (int shaker = 0; shaker < 3; ++shaker) child.holdOver("saltZ", "fryPan");
  for (int portion = 0; portion < 2; ++portion) child.drag("pastaZ", "fryPan");
  child.wait(0.6F);  // the second portion lands
  child.shoot("everything in the pan");
  child.tap("stove");
  child.rub("spoonD", "fryPan");
  for (int serving = 0; serving < 2; ++serving) child.drag("spoonD2", "cone");
  child.waitUntilPressable(tagged("ribbon"));
  // This has to come before the bites, while the plates are still full.
  child.expect(pastaOnPlates(), "the pasta that was cooked is the pasta eaten");
  child.shoot("the pasta, ready to eat");
  for (int bite = 0; bite < 10; ++bite) child.tap(tagged("ribbon"));
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
}

namespace {

const Walkthrough kPasta{"diner/pasta", {.coins = 0, .interstitials = 1}, diner::makePasta};

}  // namespace
}  // namespace play
