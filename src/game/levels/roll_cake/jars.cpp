// The water jug fills a tray of cells; glitter is shaken into the cream bowls; the bowl goes into the fridge with a
// door or comes out of it; jars of juice are poured into it, and the whisk comes back.
#include "game/levels/roll_cake/roll_cake.h"
#include "game/levels/roll_cake/second_set.h"

#include "game/frame/motion_helpers.h"

namespace game {
namespace {

constexpr float kSettledTilt = 75;
constexpr int kIceChipsChild = 8;

}  // namespace

void SecondSet::addJarRules() {
  jarsStage.links = {.afterWater = [this] { return level_.fridgeCome3(); },
                     .afterGlitter = [this] { return spoonCome(); },
                     .afterSecondWhisk = [this] { return creamBowlCome(); },
                     .putDown = [this](Obj released) { level_.start(&level3::stopItemsANi, released); }};
  jarsStage.addJugRules(level_.rules());
  jarsStage.addGlitterRules(level_.rules());
  // The fridge with a door. Only a bowl named so opens it, and never once the cream bowls are out.
  level_.fridgeStage.addCarryRules(level_.rules(), named("bowl4").when([this] { return !isSmallBowlTurn; }));
  level_.fridgeStage.addRules(level_.rules());
  jarsStage.addJarRules(level_.rules());
}

Routine level3::stopItemsANi(Obj released) {
  co_await seconds(1);
  stopTweens(secondSet.allBowlItems);
  mixSound->stop();
  if (released->get<RotateHelper>()) spin(released, false);
  released->setAngle(kSettledTilt);
  // Only the hammer's glass is there for sure.
  if (secondSet.CurrentGlass) secondSet.CurrentGlass->child(kIceChipsChild)->get<ParticleSystem>()->stop();
  secondSet.ice.hammerSound->stop();
  waterSound->stop();
}

}  // namespace game
