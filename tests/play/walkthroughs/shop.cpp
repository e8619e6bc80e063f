/*
 * Walks a child through declining one offer, unwrapping three toys and leaving for the picnic.
 */
#include "play/walkthrough.h"

namespace play {
namespace {

void visitShop(Player& child) {
  child.tap("Duck/toy");
  child.expect(shown("outfit/lock")() && !pressable("menu/outfit")(), "the outfit is locked until after the picnic");
  child.tap("menu/wall");

  // The refusal has to come before the loop below, which opens this same present first and needs
  // it still wrapped.
  child.tap("Teddy/present");
  child.tap("closeOffer");
  child.expect(shown("Teddy/present")(), "a declined offer unwraps nothing");

  for (const std::string toy : {"Teddy", "Drum", "Train"}) {
    child.tap(toy + "/present");
    child.tap("watch");
    child.tap(toy + "/toy");
  }

  child.tap("menu/picnic");
  child.waitForScene("playroom/picnic");
}

const Walkthrough kShop{"frame/shop", {}, visitShop};

}  // namespace
}  // namespace play
