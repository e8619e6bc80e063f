/*
 * Plays the donut recipe in one go, from the batter to the last bite. The steps pass nothing to
 * each other in C++: each finds its things by name in the scene as the step before left it, so
 * their order is fixed. The choices made while glazing and decorating are checked just before the
 * first donut is eaten.
 */
#include <string>
#include <utility>

#include "game/levels/donuts/donuts.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"

namespace play {
namespace {

using game::level4;

// The same path serves from the cut ring to the last bite, also while the donut lies in its pan.
std::string donut(int i) {
  return "bowl3/" + std::to_string(i);
}

void mixBatter(Player& child) {
  for (const char* ingredient : {"powder", "jug", "powder2", "milk"}) child.holdOver(ingredient, "bowl");
  child.drag("egg", "bowl");
  child.wait(1.1F);
  child.shoot("the egg cracks on the rim");
  child.holdOver("sugar", "bowl");
  child.waitUntilPressable("handle");
  child.shoot("the machine");
  child.hold("handle");
}

void makeBalls(Player& child) {
  child.rub("hands", "bowl3");
  child.rub("roller", "bowl3");
  child.rub("knife2", "bowl3");
  // The hands must be ready again before each piece, and no piece goes to its spot until all are
  // rubbed.
  for (int i = 0; i < level4::kPieces; ++i) {
    const std::string piece = "piece" + std::to_string(i);
    child.waitUntilPressable("handRub");
    child.rub("handRub", piece);
  }
  for (int i = 0; i < level4::kPieces; ++i) child.drag("piece" + std::to_string(i), "spot" + std::to_string(i));
}

void cutRings(Player& child) {
  for (int i = 0; i < level4::kPieces; ++i) child.drag("table/" + std::to_string(i), "place" + std::to_string(i));
  // The cutters go down in order from 0, so index 5, the sixth ring, is the last to appear.
  child.waitUntilShown(donut(5));
  child.wait(2);  // for the last cutter to be lifted off, and its cheer to clear
  child.shoot("six rings");
}

void fry(Player& child) {
  child.holdOver("oil", "stove");
  for (int i = 0; i < level4::kPieces; ++i) child.drag(donut(i), "pan" + std::to_string(i));
  child.tap("stove");
  // Only donut 1 is rubbed with the spoon; after that every donut is dragged back to the bowl.
  child.rub("spoonD", donut(1));
  for (int i = 0; i < level4::kPieces; ++i) child.drag(donut(i), "bowl3");
}

// One glaze for each donut, and the jars in turn.
void glaze(Player& child) {
  // Bag and donut share an index, and expectTheTray counts on it: donut 4 must wear glaze 4.
  for (int i = 0; i < level4::kPieces; ++i) child.holdOver("hanger/" + std::to_string(i), donut(i));
  child.tap("tickBtn3");
}

void decorate(Player& child) {
  // The category's number names both its button and its grid, so the pair 1 and 2 taps
  // categories/1, then grid1/2.
  for (const auto& [category, choice] : {std::pair{"0", "1"}, std::pair{"1", "2"}, std::pair{"2", "1"}}) {
    child.tap("categories/" + std::string(category));
    child.tap("grid" + std::string(category) + "/" + choice);
  }
  child.tap("categories/3");
  child.tap("grid3/1");
  // The stamp chosen above goes on the even donuts only, the same ones expectTheTray picks with i
  // % 2.
  for (int i : {0, 2, 4}) child.tap(donut(i) + "/glaze");
  child.tap("tickBtnDec");
}

// What was made is what is eaten: as the children come, each donut wears the glaze of its own bag, the stamps stand on
// the donuts they were pressed on, and the tray has the cloth, the stars and the vase chosen.
void expectTheTray(Player& child) {
  for (int i = 0; i < level4::kPieces; ++i) {
    const engine::Obj glaze = engine::world().find("bowl3")->find(std::to_string(i))->find("glaze");
    child.expect(cake::variantOf(cake::looksOf(glaze)) == std::to_string(i),
                 "donut " + std::to_string(i) + " wears the glaze of bag " + std::to_string(i));
    const bool stamped = i % 2 == 0;
    // A bare donut must look like "nothing", so a stamp that landed on the wrong donut fails here
    // too.
    child.expect(cake::looksOf(glaze->find("stamp")) == (stamped ? "cupcake/stamp_1" : "nothing"),
                 "donut " + std::to_string(i) + (stamped ? " has its stamp" : " has no stamp"));
  }
  child.expect(cake::looksOf(engine::world().find("under")) == "donuts/cloth", "the tray stands on the cloth");
  child.expect(cake::looksOf(engine::world().find("above")) == "donuts/stars", "the stars hang above it");
  child.expect(cake::looksOf(engine::world().find("beside")) == "donuts/vase", "the vase stands beside it");
}

void eat(Player& child) {
  for (int i = 0; i < level4::kPieces; ++i) {
    child.waitUntilShown("eatText");
    // Checked before the first tap, while all the donuts are still uneaten.
    if (i == 0) expectTheTray(child);
    child.tap(donut(i) + "/glaze");
  }
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
}

const Walkthrough kDonuts{"sweets/donuts", {.coins = 26, .interstitials = 1}, [](Player& child) {
                            mixBatter(child);
                            makeBalls(child);
                            cutRings(child);
                            fry(child);
                            glaze(child);
                            decorate(child);
                            eat(child);
                          }};

}  // namespace
}  // namespace play
