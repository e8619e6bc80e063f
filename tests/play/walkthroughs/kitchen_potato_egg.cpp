#include <string>

#include "play/walkthrough.h"
#include "play/walkthroughs/diner.h"

namespace play {
namespace {

using engine::Obj;

// What the child made: both plates hold their fried pieces, with the sauce, the topping and the flag chosen for each.
bool decoratedPiecesOnPlates() {
  int plates = 0;
  for (const Obj plate : engine::world().findAll([](engine::Object& each) { return each.name == "cone"; })) {
    if (!plate->child(0)->shown()) return false;
    for (const char* decoration : {"sauce", "topping", "flag"}) {
      if (!plate->find(decoration)->shown()) return false;
    }
    ++plates;
  }
  return plates == 2;
}

// A plate whose every bite has been taken shows nothing more on it, even while the other plate is still being eaten.
bool eatenPlatesAreEmpty() {
  for (const Obj plate : engine::world().findAll([](engine::Object& each) { return each.name == "cone"; })) {
    bool allTaken = true;
    for (const Obj bite : plate->find("bites")->children()) {
      allTaken = allTaken && bite->get<engine::SpriteMask>()->enabled();
    }
    if (allTaken && (plate->child(0)->shown() || plate->find("flag")->shown())) return false;
  }
  return true;
}

// A bite takes the whole piece that it is on, so that no rim of a bitten piece is left standing on the plate.
bool bittenPiecesAreGone() {
  for (const Obj plate : engine::world().findAll([](engine::Object& each) { return each.name == "cone"; })) {
    const Obj pieces = plate->child(0);
    const Obj bites = plate->find("bites");
    for (int piece = 0; piece < pieces->childCount(); ++piece) {
      if (bites->child(piece)->get<engine::SpriteMask>()->enabled() && pieces->child(piece)->shown()) return false;
    }
  }
  return true;
}

void decorate(Player& child) {
  // Each item goes on the two plates in turn, so each category is chosen twice.
  for (const char* category : {"0", "1", "2"}) {
    child.tap(std::string("categories/") + category);
    for (const char* item : {"1", "2"}) child.tap(std::string("grid") + category + "/" + item);
  }
  child.shoot("the pieces decorated");
  child.tap("tickBtnDec");
}

}  // namespace

void diner::makePotatoEgg(Player& child) {
  for (int potato = 0; potato < 4; ++potato) {
    child.hold("tap");
    if (potato > 0) continue;
    child.shoot("the first potato washed");
    child.wait(0.3F);
    child.shoot("the knife halves it");
    child.wait(0.22F);
    child.shoot("the second chop cuts the halves");
    child.wait(0.2F);
    child.shoot("it is cut into cubes");
  }
  child.holdOver("egg", "bowl");
  child.wait(1.2F);
  child.shoot("the egg cracks over the bowl");
  for (int shaker = 0; shaker < 5; ++shaker) child.holdOver("saltM", "bowl");
  child.shoot("the seasoned bowl");
  child.drag("bowl", "fridge");
  child.hold("btnFridge");
  child.holdOver("oil", "stove");
  child.shoot("the pieces set in the bowl");
  for (int portion = 0; portion < 2; ++portion) child.drag(tagged("circle1"), "stove");
  child.tap("stove");
  child.rub("spoonD", "fryPan");
  for (int serving = 0; serving < 2; ++serving) child.drag("spoonD2", "cone");
  decorate(child);
  child.waitUntilPressable(tagged("block"));
  child.expect(decoratedPiecesOnPlates(), "the pieces that were decorated are eaten");
  child.shoot("the pieces, ready to eat");
  // Eleven bites empty one of the two plates of six.
  for (int bite = 0; bite < 11; ++bite) {
    child.tap(tagged("block"));
    if (bite == 2) child.expect(bittenPiecesAreGone(), "each bite takes the whole piece it is on");
  }
  child.expect(eatenPlatesAreEmpty(), "a plate that has been eaten up is empty");
  child.tap(tagged("block"));
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
}

namespace {

const Walkthrough kPotatoEgg{"diner/potato-egg", {.coins = 0, .interstitials = 1}, diner::makePotatoEgg};

}  // namespace
}  // namespace play
