// The bakery's steps as this level carries them: the batter, the tray and the oven, the stove and the spoons, the cone,
// the cream and the cupcake, the shapes, and the shelf. Their places are mostly the chocolate cake's. What differs is
// what follows what: the water brings the cheese, the sugar brings nothing, the tray never goes into the oven, the
// cone's cake and the cupcake are decorated as the drink is, and the shapes lead to the drink's own fruit to cut.
#include "game/levels/fruit_drink/fruit_drink.h"

#include <utility>

namespace game {
namespace {

const CakeSteps::Places kPlaces{};

}  // namespace

const CakeSteps::Places& level8::bakeryPlaces() {
  return kPlaces;
}

// The drink's own steps answer the first powder, the water and the sugar (into its jug), the fruit and the knife, the
// juicer and the stamps; nothing takes the tray into an oven here, and there is no bar to grate.
CakeSteps::Rows level8::bakeryRows() {
  return {.fruitAndJuices = false,
          .masherGrinds = false,
          .ovenEntry = false,
          .stove = {.chocolateBar = false},
          .stamps = false};
}

CakeSteps::Stages level8::bakeryStages() {
  return {.shelfItems = kBakeryShelfItems,
          .batter = kBakeryBatterPlaces,
          .batterRows = {.firstPours = false, .cheese = true, .whiskClip = "granderAni7"}};
}

void level8::linkBakery() {
  BatterStage::Links& batter = bakery.batter.links;
  batter.afterWater = [this] { return bakery.batter.plateCheezCome(); };
  batter.afterSugar = nullptr;
  batter.afterBatter = [this] { return bakery.oven.OvenCome(); };
  batter.replacedByMilk = [this] { return bakery.batter.plateCheez; };
  CakeSteps::Links& links = bakery.links;
  links.afterBaking = [this] { return bakery.stoveStage.stoveCome(); };
  // The shapes number the slices of the fruit that follows them; here that is the drink's.
  links.afterShapes = [this] {
    cutting.sliceOrder = bakery.cutting.sliceOrder;
    return cuttingBoardCome();
  };
  bakery.oven.links.arrives = [this] { slide(bakery.batter.bowl, {-2.44F, -10.48F}, 0.3F); };
  // Nothing here burns a cake; were it to, the flavour machine's flag and sound are the ones that stop.
  bakery.oven.links.stops = [this] {
    OvenBake& oven = bakery.oven;
    for (const Obj hint : {oven.barOven, oven.holdText, oven.releaseText}) hint->hide();
    oven.isBaked = true;
    Hold{*this, isMachineWorking, oven.btnOven, machineSound, oven.OvenParticle, {oven.Oven}}.end();
  };
  links.pipedLayer = [this] { return bakery.tray->child(CakeSteps::kTrayCoat); };
  links.spotHolder = [this] { return bakery.tray->child(CakeSteps::kTrayCoat)->child(0); };
  links.coneAimsAt = [this] { return bakery.tray; };
}

// The powder, the water and the sugar are the jug's and the bowl's alike: a scene may give them to either.
void level8::shareBatterTools() {
  BatterStage& batter = bakery.batter;
  for (auto [drinks, bakes] : {std::pair{&filling.powder, &batter.powder}, std::pair{&filling.jug, &batter.jug},
                               std::pair{&filling.sugar, &batter.sugar}}) {
    if (!*drinks) *drinks = *bakes;
    if (!*bakes) *bakes = *drinks;
  }
}

}  // namespace game
