// The side steps as the level owns them: their stages, given the level's fields they share, and their rows in order.
#include "game/levels/frozen_slush/side_steps.h"

#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

// Builds the three stages and hands them the fields they work on together: all three get the small
// bowls and mixtureCounter, and the juicer and the jars also share jars and jarCounter. Members
// are initialised in the header's order, where each field of this class passed to a stage stands
// above that stage. level_ comes last, so the stages take the level parameter instead.
SideSteps::SideSteps(level5& level)
    : mixer{level,
            {level.batter, bgmixing, level.table, bowl2, level.machineSound2, level.creamBowl, level.mixtureCounter,
             level.isSmallBowlTurn, level.tickBtn2},
            level5::kMixerPlaces,
            {.firstButton = 1,
             .pinned = {false, true, true, false},
             .batterLayer = level5::kBowlMix,
             .batterStream = level5::kBowlStream,
             .oneTick = true}},
      juicing{level,
              {level.creamBowl, jars, isJuicerWorking, level.itemDropCount, level.batter.bowl, spoon, mixSound,
               mixParticlesS, allBowlItems, level.mixtureCounter, level.jarCounter},
              level5::kJuicerPlaces},
      jarsStage{level,
                {level.trayIce, level.creamBowl, jars, level.batter.bowl, level.batter.grander,
                 level.batter.bowlCollider, level.batter.bowlItems, level.batter.granderSOund, level.batter.mixParticle,
                 level.jarCounter, level.mixtureCounter, level.granderTurn2, tickBtn4, level.tickBtn},
                level5::kJarsPlaces,
                {.cells = level5::kCells, .waterStep = 0.0023F}},
      level_(level) {}

// The mixer's call also sets its links, so this has to run before the mixer finishes a step.
void SideSteps::addRules() {
  addMixerRules();
  addJuicerRules();
  addGlitterRules();
  addCrusherRules();
}

}  // namespace game
