/*
 * Registers the touch rules of all the steps at construction, then at start publishes the level as
 * instance and gives both glass stages their taps, hand and a callback for when the glass is full.
 */
#include "game/levels/slush/slush.h"

#include "game/stages/slush_glass.h"

namespace game {

level1::level1()
    : RecipeLevel({.firstWait = 0.001F, .showsInterstitial = false, .next = "level6", .replay = "level10Part2"}) {
  openWith(&level1::creamBowlCome);
  addJuiceRules();
  addMachineRules();
  addColourRules();
  addGlassRules();
  addServingRules();
}

void level1::onStart() {
  instance = this;
  RecipeLevel::onStart();

  const auto freezeTap = [](Obj slushTap) { freeze(slushTap); };
  // Either stage may be absent, and is then left out.
  if (const auto stage = decoManager3::instance) {
    stage->serve({.handIndi = handIndi,
                  .tap = tap,
                  .hanger = hanger3,
                  .freezeTap = freezeTap,
                  .slushDone = callback(this, &level1::slushDone)});
  }
  if (const auto stage = DecoManager::instance) {
    stage->serve(
        {.handIndi = handIndi, .tap = tap2, .freezeTap = freezeTap, .slushDone = callback(this, &level1::slushDone2)});
  }
}

}  // namespace game
