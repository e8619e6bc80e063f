/*
 * Builds the hammer at its parked height, passes it through `item`, and gives it a back-and-forth
 * turn that starts switched off.
 */
#include "scenes/sweets/ice_stage.h"

#include "game/frame/motion_helpers.h"
#include "scenes/props/counter.h"
#include "scenes/props/utensils.h"

namespace scenes::ice_stage {

void layOutHammer(IceStage& ice, Obj parent, const std::function<Obj(Obj)>& item, const Look& look) {
  const IceStage::Places& places = ice.places();
  const float x = look.waitsUnderWayOut ? places.hammerGone.x : places.hammer.x;
  ice.hammer = item(props::hammer(
      parent,
      {.name = "hammer", .at = {x, props::kParked}, .angle = look.lies ? places.hammerRest : 0, .order = look.order}));
  const auto swing = ice.hammer->add<RotateHelper>();
  swing->setEnabled(false);
  // Here the field holds a turn, not a size: only z is set, to `reach`, and each way takes
  // `knock`.
  swing->FinalScale = {0, 0, look.reach};
  swing->easeType = look.ease;
  swing->loopType = Loop::pingPong;
  swing->time = look.knock;
}

}  // namespace scenes::ice_stage
