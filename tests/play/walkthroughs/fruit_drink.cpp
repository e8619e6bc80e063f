#include <string>

#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"

namespace play {
namespace {

// A picture of the moment at which a child has to see what comes next.
void look(Player& child, const std::string& offered) {
  child.waitUntilPressable(offered);
  child.wait(0.6F);
  child.shoot("offered");
}

void cutFruit(Player& child) {
  // In another order than the crate's, as a child would.
  for (const int fruit : {2, 0, 4, 1, 3}) {
    child.drag("gridFruit/" + std::to_string(fruit), "cuttingBoard");
    const engine::Obj arrows = child.waitUntilShown("arrows");
    if (fruit == 2) child.shoot("the first fruit on the board");
    child.rub("fruitKnife", arrows, gone(arrows));
  }
}

void fillJug(Player& child) {
  child.drag("plate2", "jugJuicer");
  child.wait(0.5F);
  child.shoot("the fruit slides into the jug");
  for (const char* ingredient : {"powder", "jug", "sugar"}) child.holdOver(ingredient, "jugJuicer");
  look(child, "trayIce");
  child.drag("trayIce", "bowlIce");
  child.rub("hammer", "bowlIce");
  child.holdOver("bowlIce", "jugJuicer");
  child.expect(child.coins() == 5, "the jug's three pours, the hammer and the ice earn five coins");
  child.hold("juicer");
}

void flavour(Player& child) {
  look(child, "jugJuicer");
  child.drag("jugJuicer", "glass");
  // The juice runs from the jug's spout into the glass and rises in it.
  child.wait(1.1F);
  child.shoot("the juice pours");
  look(child, "gridMachine/tray/0");
  child.tap("gridMachine/tray/0");
  child.tap("gridMachine/tray/3");
  child.tap("tickBtn2");
  child.hold("btnMachine");
}

void decorate(Player& child) {
  for (const std::string category : {"0", "1", "2"}) {
    child.tap("categories/" + category);
    child.tap("grid" + category + "/" + category);
  }
  child.tap("categories/3");
  child.tap("grid3/1");
  for (const Target& spot : {at(-0.4F, -0.8F), at(0.3F, 0.4F)}) child.tap(spot);
  child.tap("tickBtnDec");
  // What was made is what is served: the drink has the plum flavour chosen last, the rim, straw and garnish
  // chosen, and the two stamps pressed on the glass.
  const engine::Obj glass = engine::world().find("glass");
  child.expect(cake::looksOf(glass->find("drink")) == "drink/drink.3", "the drink has the plum flavour");
  child.expect(cake::looksOf(glass->find("rim")) == "drink/rim_0" &&
                   cake::looksOf(glass->find("straw")) == "drink/straw_1" &&
                   cake::looksOf(glass->find("garnish")) == "drink/garnish_2",
               "the rim, the straw and the garnish chosen are on the glass");
  int stamps = 0;
  for (const engine::Obj& stamp : glass->find("scope")->children()) stamps += cake::looksOf(stamp) == "drink/stamp_1";
  child.expect(stamps == 2, "the two stamps are on the glass");
}

// The drink is tasted once it is decorated and the chef is back, to its last drop, and the card comes beside the
// empty glass.
void taste(Player& child) {
  const engine::Obj drink = engine::world().find("glass")->find("drink");
  child.waitUntil([drink] { return drink->scale().y < 0.65F; }, "the first sip");
  child.shoot("the first sip");
  child.expect(!engine::world().find("levelUp")->find("card")->shown(), "the card waits while the drink is tasted");
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
  child.expect(drink->scale().y < 0.1F && cake::looksOf(drink) == "drink/drink.3",
               "the plum drink is drunk from its glass");
  // What floated in it was drunk with it: nothing is left lying at the bottom of the empty glass.
  bool left = false;
  for (const engine::Obj& piece : engine::world().find("glass")->find("scope")->children()) {
    left = left || (piece->shown() && piece->alpha() > 0.05F);
  }
  child.expect(!left, "nothing is left in the empty glass");
}

const Walkthrough kFruitDrink{"sweets/fruit-drink", {.coins = 5, .interstitials = 1}, [](Player& child) {
                                cutFruit(child);
                                fillJug(child);
                                flavour(child);
                                decorate(child);
                                taste(child);
                              }};

// Hearts and stars are pressed from a jelly first, which pays nothing; then the drink is made over them as ever, and
// they are in the glass that is tasted.
const Walkthrough kShapes{"sweets/fruit-drink-shapes", {.coins = 5, .interstitials = 1}, [](Player& child) {
                            child.drag("shapes", "tray");
                            // The press rests in the batter for a while, then lifts to show the shapes.
                            child.wait(4.5F);
                            child.shoot("shapes in the jelly");
                            child.waitUntilPressable("gridFruit/0");
                            cutFruit(child);
                            fillJug(child);
                            flavour(child);
                            decorate(child);
                            taste(child);
                            int jelly = 0;
                            for (const engine::Obj& piece : engine::world().find("glass")->find("scope")->children()) {
                              jelly += cake::looksOf(piece).starts_with("drink/jelly_piece");
                            }
                            child.expect(jelly == 4, "the jelly shapes pressed are in the drink");
                          }};

}  // namespace
}  // namespace play
