// The four stirred bowls are poured into the tanks of the slush machine; a glass is chosen and filled at its taps, and
// then decorated.
#include "game/levels/roll_cake/roll_cake.h"

#include "game/frame/motion_helpers.h"
#include "game/frame/sound_bank.h"
#include "game/stages/slush_glass.h"

namespace game {
void level3::addSlushRules() {
  slushMachine.links = {.glass = []() -> SlushGlass& { return *DecoManager::instance; },
                        .afterTanks = [this] { return wafferCome(); },
                        .afterIce = [this] { return wafferCome(); },
                        .icePoured = [this] { isToolDone = true; },
                        .chosen = [this] { popSelected = itemCount; },
                        .tapsClosed = [this] { isJuicerWorking = false; },
                        .afterServe = [this] { return cupsCome(); }};
  slushMachine.addTankRules(rules_);
  slushMachine.addGlassRules(rules_);
  glassDecoration.links = {.dish = [this] { return CurrentGlass; },
                           .decorated =
                               [this] {
                                 CurrentGlass->hide();
                                 cakeEat->show();
                                 cakeEtacome();
                               }};
  rules_.onPress(tagged(kCategoryTag), [this](Obj category) {
    glassDecoration.current = category->number();
    glassDecoration.decgridIn1();
  });
}

// A full glass goes on to the cups: the slush stage hands it back here.
void level3::serveSlushStage() {
  if (!DecoManager::instance) return;
  DecoManager::instance->serve({.handIndi = handIndi,
                                .tap = slushMachine.tap,
                                .hanger = hanger3,
                                .freezeTap = [](Obj closed) { freeze(closed); },
                                .slushDone = [this] { slushMachine.slushDone(); }});
}

Routine level3::wafferCome() {
  co_await seconds(0.5F);
  slide(hanger3, kSlushPlaces.forGlass);
  co_await seconds(0.5F);
  slushMachine.gridWaffles->show();
  co_await seconds(1);
  start(slushMachine.wafflesBlink());
}

}  // namespace game
