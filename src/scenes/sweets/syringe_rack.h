// The rack of four syringes that the cupcake and the layer cakes fill their cream from, each level in its own colours.
#pragma once

#include "art/cupcake.h"
#include "game/recipe/stages/syringe.h"
#include "scenes/props/racks.h"

namespace scenes {

// `landing`: how far above a target's middle the cream ends.
inline Obj fillSyringeRack(game::SyringeStage& syringes, List<Color> colors, float landing,
                           const props::RackMakers& makers) {
  return props::fillRack({.name = "hanger",
                          .picture = art::cupcake::syringeRack,
                          .x = game::SyringeStage::kCupcakeRacks.syringes.x,
                          .middle = {1.2F, -0.15F},
                          .toolsY = -1,
                          .tools = art::cupcake::syringe,
                          .colors = std::move(colors),
                          .tag = game::SyringeStage::kSyringeTag,
                          .nozzle = "injectionCollider",
                          .nozzleChild = game::SyringeStage::kSyringeNozzleChild,
                          .landing = landing},
                         syringes.creamBowl, syringes.creams, syringes.creamPos, makers);
}

}  // namespace scenes
