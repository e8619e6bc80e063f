#include "scenes/sweets/ice_stage.h"

#include "game/frame/motion_helpers.h"
#include "scenes/props/counter.h"
#include "scenes/props/utensils.h"
#include "sound/fx.h"

namespace scenes::ice_stage {

void layOutHammer(IceStage& ice, const std::function<Obj(Obj)>& item, Obj sounds, const Look& look) {
  const IceStage::Places& places = ice.places();
  ice.hammer = item(props::hammer(
      kStage, {.name = "hammer", .at = {places.hammer.x, props::kParked}, .angle = look.lies ? places.hammerRest : 0}));
  const auto swing = ice.hammer->add<RotateHelper>();
  swing->setEnabled(false);
  swing->FinalScale = {0, 0, 40};
  swing->loopType = Loop::pingPong;
  swing->time = look.knock;
  ice.hammerSound = look.soundLoops ? loopingAudio(sounds, sound::fx::hammer) : audio(sounds, sound::fx::hammer);
}

}  // namespace scenes::ice_stage
