// The hammer of the ice stage, for every recipe that runs it. It waits below the counter until the stage brings it up.
#pragma once

#include <functional>

#include "game/recipe/stages/ice.h"
#include "scenes/stage.h"

namespace scenes::ice_stage {

// How one recipe's hammer is held and heard.
struct Look {
  float knock = 0.25F;      // each way of its swing
  bool lies = false;        // it waits at its angle at rest, not upright
  bool soundLoops = false;  // its sound is a loop, kept going while it knocks
};

// The hammer, its swing and its sound; `item` makes it draggable for the level, and `sounds` holds what it plays.
void layOutHammer(IceStage& ice, const std::function<Obj(Obj)>& item, Obj sounds, const Look& look);

}  // namespace scenes::ice_stage
