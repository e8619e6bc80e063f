// The four stirred bowls are poured into the tanks of the slush machine; a glass is chosen and filled at its taps, and
// then decorated.
#include "game/levels/roll_cake/roll_cake.h"
#include "game/levels/roll_cake/second_set.h"

#include "game/stages/slush_glass.h"

namespace game {

// Ties the slush machine and the glass's decoration to this set through their links, and supplies
// the steps between them. Once the tanks are filled, and again once the ice is in, wafferCome
// moves the machine to its place for a glass and shows the grid to choose from. A served glass
// leads on to the cups, and a decorated one to the eating. The rows returned here pair the four
// decoration grids with children 9 to 12 of the glass.
DecorationStage::Rows SecondSet::glassDecorationRows() {
  constexpr Vec3 kChosen = Vec3::all(1.2F);
  return {.toppingOffersTick = {false, false, true, true},
          .onDish = {DecorationStage::OnDish{9, kChosen}, DecorationStage::OnDish{10, kChosen},
                     DecorationStage::OnDish{11, kChosen}, DecorationStage::OnDish{12, kChosen}},
          .rowSlidesIn = false,
          .marksCategory = false,
          .sparklesStayAtDish = true,
          .tickCloses = 0.4F};
}

void SecondSet::addSlushRules() {
  // The links run when the stage calls them, not here, so they read the fields as they are then:
  // popSelected takes the itemCount of that moment.
  slushMachine.links = {.glass = []() -> SlushGlass& { return *DecoManager::instance; },
                        .afterTanks = [this] { return wafferCome(); },
                        .afterIce = [this] { return wafferCome(); },
                        .icePoured = [this] { level_.isToolDone = true; },
                        .chosen = [this] { popSelected = level_.itemCount; },
                        .tapsClosed = [this] { level_.isJuicerWorking = false; },
                        .afterServe = [this] { return level_.glazeAndCups.cupsCome(); }};
  slushMachine.addTankRules(level_.rules());
  slushMachine.addGlassRules(level_.rules());
  glassDecoration.links = {.dish = [this] { return CurrentGlass; },
                           .decorated =
                               [this] {
                                 // The glass gives way to cakeEat before cakeEtacome, the routine
                                 // the sprinkled cake ends in too.
                                 CurrentGlass->hide();
                                 level_.cakeEat->show();
                                 level_.cakeEtacome();
                               }};
  level_.rules().onPress(tagged(kCategoryTag), [this](Obj category) {
    glassDecoration.current = category->number();
    glassDecoration.decgridIn1();
  });
}

// A full glass goes on to the cups: the slush stage hands it back here.
void SecondSet::serveSlushStage() {
  // With no DecoManager there is no glass to serve, and the call does nothing.
  if (!DecoManager::instance) return;
  DecoManager::instance->serve({.handIndi = level_.handIndi,
                                .tap = slushMachine.tap,
                                .hanger = hanger3,
                                .freezeTap = [](Obj closed) { freeze(closed); },
                                .slushDone = [this] { slushMachine.slushDone(); }});
}

// The machine moves at half a second, the grid shows at one second and starts to blink at two.
Routine SecondSet::wafferCome() {
  co_await seconds(0.5F);
  slide(hanger3, kSlushPlaces.forGlass);
  co_await seconds(0.5F);
  slushMachine.gridWaffles->show();
  co_await seconds(1);
  level_.start(slushMachine.wafflesBlink());
}

}  // namespace game
