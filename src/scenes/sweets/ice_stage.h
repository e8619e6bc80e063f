// The hammer of the ice stage, for every recipe that runs it. It waits below the counter until the stage brings it up.
#pragma once

#include <functional>
#include <optional>

#include "game/recipe/stages/ice.h"
#include "scenes/stage.h"

namespace scenes::ice_stage {

// How one recipe's hammer is held and swung.
struct Look {
  float knock = 0.25F;  // each way of its swing,
  float reach = 40;     // how far it turns,
  Ease ease = Ease::linear;
  bool lies = false;              // it waits at its angle at rest, not upright
  bool waitsUnderWayOut = false;  // it waits below where it leaves to, not below where it is offered
  std::optional<int> order;
};

// The hammer and its swing, on `parent`; `item` makes it draggable for the level. Its sound is the scene's to give.
void layOutHammer(IceStage& ice, Obj parent, const std::function<Obj(Obj)>& item, const Look& look);

}  // namespace scenes::ice_stage
