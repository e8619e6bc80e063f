#include <string>

#include "engine/shapes.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/diner.h"

namespace play {
namespace {

const Target kSip = where("a sip", [](engine::Object& it) {
  const auto shape = it.get<engine::Shape>();
  return it.tag == "pot" && shape && shape->enabled();
});

// What was chosen for each glass is on it as the child drinks: its juice, and the straw, rim and fruit.
void checkTheGlasses(Player& child) {
  const engine::List<engine::Obj> glasses = Target("glass").matches();
  child.expect(glasses.count() == 2, "two glasses");
  for (const engine::Obj glass : glasses) {
    child.expect(glass->child(0)->alpha() >= 1, "a glass full of juice");
    for (const char* decoration : {"straw", "rim", "garnish"}) {
      child.expect(glass->find(decoration)->shown(), std::string("its ") + decoration);
    }
  }
  child.expect(glasses[0]->find("straw")->sprite() != glasses[1]->find("straw")->sprite(),
               "each glass with the straw chosen for it");
}

// The fruit goes into the jug with water and sugar, the juicer runs, and the juice fills the glass that is offered.
void juice(Player& child) {
  child.holdOver("jug", "jugJuicer");
  child.holdOver("sugar", "jugJuicer");
  child.hold("juicer");
  child.holdOver("jugJuicer", "glass");
}

// A straw, a rim and a fruit on the glass, and the tick.
void decorate(Player& child, const char* straw) {
  child.tap("categories/1");
  child.tap(std::string("grid1/") + straw);
  child.tap("categories/0");
  child.tap("grid0/2");
  child.tap("categories/2");
  child.tap("grid2/0");
  child.shoot("a decorated glass");
  child.tap("tickBtnDec");
}

}  // namespace

void diner::makeJuices(Player& child) {
  child.waitUntilPressable("peeler");
  child.shoot("the apple on its board");
  child.rub("peeler", "cuttingBoard/apple", shown("AppleCut"), 0.8F);
  for (int cut = 0; cut < 2; ++cut) child.rub("knife", "AppleCut/arrow");
  for (const char* piece : {"AppleCut/0", "AppleCut/1", "AppleCut/2"}) {
    child.drag(piece, "jugJuicer");
  }
  juice(child);
  decorate(child, "0");
  for (int stroke = 0; stroke < 4; ++stroke) child.drag("orangeCollider", "boardCollider");
  child.drag("orangeP", "jugJuicer");
  juice(child);
  decorate(child, "3");
  child.waitUntil([] { return static_cast<bool>(kSip.find()); }, "the sips");
  child.shoot("both juices to drink");
  checkTheGlasses(child);
  for (int sip = 0; sip < 6; ++sip) child.tap(kSip);
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
}

namespace {

const Walkthrough kJuices{"diner/juices", {.coins = 0, .interstitials = 1}, diner::makeJuices};

}  // namespace
}  // namespace play
