// A glass is chosen and handed to the slush-glass stage, which fills it at the taps and hands it back.
#include "game/levels/frozen_slush/frozen_slush.h"
#include "game/stages/slush_glass.h"

namespace game {
void level5::addGlassRules() {
  slushMachine.links = {.glass = []() -> SlushGlass& { return *DecoManager2::instance; },
                        .afterTanks = [this] { return wafferCome(); },
                        .afterIce = [this] { return wafferCome(); },
                        .tapsClosed = [this] { sideSteps.isJuicerWorking = false; },
                        .afterServe =
                            [this] {
                              itemDropCount = 0;
                              return toppings.iceCome();
                            }};
  slushMachine.addGlassRules(rules_);
}

Routine level5::wafferCome() {
  co_await seconds(0.5F);
  slide(hanger3, kSlushPlaces.forGlass);
  slushMachine.gridWaffles->show();
  slide(slushMachine.gridWaffles, gridPos2->position() + Vec3{0.7F, 0.4F});
  co_await seconds(1);
  slushMachine.wafflesBlinkFun();
  glassSelect->play();
}

}  // namespace game
