/*
 * Plays the fries from washing three potatoes to the last of five bites, ending when the replay
 * button can be pressed. The same steps are open to other callers through diner, and the
 * walkthrough at the bottom runs them alone. Before the first bite, the cones are checked for what
 * was put in them.
 */
#include <string>

#include "play/walkthrough.h"
#include "play/walkthroughs/diner.h"

namespace play {
namespace {

using engine::Obj;

// What the child made: both cones hold their fries, with all four shakes of salt on each.
bool saltedFriesInCones() {
  int cones = 0;
  for (const Obj cone : engine::world().findAll([](engine::Object& each) { return each.name == "cone"; })) {
    // Child 0 is the fries, and children 1 to 4 are the shakes of salt, each of which must be
    // fully opaque.
    if (!cone->child(0)->shown()) return false;
    for (int salt = 1; salt <= 4; ++salt) {
      if (cone->child(salt)->alpha() < 1) return false;
    }
    ++cones;
  }
  // With no cone found the loop passes nothing, and this count then gives false.
  return cones == 2;
}

}  // namespace

void diner::makeFries(Player& child) {
  for (int potato = 0; potato < 3; ++potato) {
    child.hold("tap");
    if (potato == 0) child.shoot("the first potato is clean");
  }
  for (int potato = 0; potato < 3; ++potato) {
    child.waitUntilPressable("peeler");
    const Target onBoard = Target("cuttingBoard").by(0.2F, 0.21F);
    if (potato == 0) {
      // The first rub stops after half a second for the picture; the rub below finishes the
      // potato.
      child.rub("peeler", onBoard, elapsed(0.5F), 0.6F);
      child.shoot("half peeled");
    }
    child.rub("peeler", onBoard, {}, 0.6F);
  }
  for (int piece = 0; piece < 3; ++piece) {
    child.drag(tagged("circle0"), "machine");
    child.hold("handle");
  }
  child.holdOver("oil", "stove");
  for (int portion = 0; portion < 2; ++portion) child.drag(tagged("circle1"), "stove");
  child.tap("stove");
  child.waitUntilPressable("spoonD");
  child.shoot("the spoon ready beside the stove");
  child.rub("spoonD", "fryPan");
  for (int serving = 0; serving < 2; ++serving) child.drag("spoonD2", "cone");
  // Eight shakes make four for each of the two cones.
  for (int shake = 0; shake < 8; ++shake) child.holdOver("salt", "cone");
  child.waitUntilPressable(tagged("circle2"));
  child.expect(saltedFriesInCones(), "the fries that were salted are the ones eaten");
  child.shoot("the fries, ready to eat");
  for (int bite = 0; bite < 5; ++bite) child.tap(tagged("circle2"));
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
}

namespace {

const Walkthrough kFries{"diner/fries", {.coins = 0, .interstitials = 1}, diner::makeFries};

}  // namespace
}  // namespace play
