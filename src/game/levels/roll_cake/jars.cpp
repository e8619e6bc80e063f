// The water jug fills a tray of cells; glitter is shaken into the cream bowls; the bowl goes into the fridge with a
// door or comes out of it; jars of juice are poured into it, and the whisk comes back.
#include "game/levels/roll_cake/roll_cake.h"

#include "game/frame/motion_helpers.h"

namespace game {
namespace {

constexpr float kSettledTilt = 75;
constexpr int kIceChipsChild = 8;

}  // namespace

void level3::addJarRules() {
  jarsStage.links = {.afterWater = [this] { return fridgeCome3(); },
                     .afterGlitter = [this] { return spoonCome(); },
                     .afterSecondWhisk = [this] { return creamBowlCome(); },
                     .putDown = [this](Obj released) { start(&level3::stopItemsANi, released); }};
  jarsStage.addJugRules(rules_);
  jarsStage.addGlitterRules(rules_);
  // The fridge with a door. Only a bowl named so opens it, and never once the cream bowls are out.
  fridgeStage.addCarryRules(rules_, named("bowl4").when([this] { return !isSmallBowlTurn; }));
  fridgeStage.addRules(rules_);
  jarsStage.addJarRules(rules_);
}

Routine level3::stopItemsANi(Obj released) {
  co_await seconds(1);
  stopTweens(allBowlItems);
  mixSound->stop();
  if (released->get<RotateHelper>()) spin(released, false);
  released->setAngle(kSettledTilt);
  // Only the hammer's glass is there for sure.
  if (CurrentGlass) CurrentGlass->child(kIceChipsChild)->get<ParticleSystem>()->stop();
  hammerSound->stop();
  waterSound->stop();
}

}  // namespace game
