// The second set as the level owns it: its stages, given the level's fields they share, and their rows in order.
#include "game/levels/roll_cake/second_set.h"

#include "game/levels/roll_cake/roll_cake.h"

namespace game {

SecondSet::SecondSet(level3& level)
    : mixer{level,
            {level.batter, level.bgmixing, level.table, level.bowl2, machineSound2, creamBowl, mixtureCounter,
             isSmallBowlTurn, level.tickBtn2, &level.isToolDone},
            kMixerPlaces,
            {.batterLayer = level3::kBatterLayer, .batterStream = level3::kBatterStream}},
      // Each fruit's slices are drawn over the board, whichever step the scene opens at.
      cutting{level, kCuttingPlaces, {.firstSliceOrder = kFirstSliceOrder}},
      juicing{level,
              {creamBowl, jars, level.isJuicerWorking, level.itemDropCount, level.batter.bowl, spoon, level.mixSound,
               mixParticlesS, allBowlItems, mixtureCounter, level.jarCounter, &level.isToolDone},
              kJuicerPlaces,
              {.oneBobAtATime = true}},
      slushMachine{level,
                   {hanger3, creamBowl, level.jarCounter, level.itemCount, level.itemDropCount,
                    level.glazeAndCups.tapCount, machineSound2, bowlIce, CurrentGlass},
                   kSlushPlaces,
                   kSlushRows},
      glassDecoration{level, {}, glassDecorationRows()},
      ice{level,
          {trayIce, bowlIce, level.machine},
          kIcePlaces,
          {.anvil = "ice", .blowClip = "hammerAni", .handAbove = -0.3F, .armsAnvil = false}},
      jarsStage{level,
                {trayIce, creamBowl, jars, level.batter.bowl, level.grander, bowlCollider, level.bowlItems,
                 granderSOund, level.mixParticle, level.jarCounter, mixtureCounter, granderTurn2, level.tickBtn4,
                 level.tickBtn, &level.isToolDone},
                kJarsPlaces,
                {.cells = 8, .waterStep = 0.0013F, .emptiedJarsLeave = true}},
      level_(level) {}

void SecondSet::addRules() {
  // The held machines come first in each frame: the mixer's buttons, then the juicer.
  addMixerRules();
  addCuttingRules();
  addJuicerRules();
  addSlushRules();
  addIceRules();
  addJarRules();
}

void SecondSet::addCuttingRules() {
  cutting.addRules(level_.rules());
  cutting.links.withBoard = [this] {
    for (int i = 0; i < kCreamBowls; ++i) slide(creamBowl[i], kCreamBowlRow[i] + kBelow);
  };
  cutting.links.next = [this] { return juicing.juicerCome(); };
}

}  // namespace game
