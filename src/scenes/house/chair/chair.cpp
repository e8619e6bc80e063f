// The chair in front of the door: its split rail nailed shut with two nails, then the chair painted.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {
void buildHouseChair() {
  const Ref<game::level2k> level = house::houseLevel();
  house::layOutDoor(level);
  house::layOutChair(*level);
  // Once both nails are in, the hammer is set down on the floor beside its toolbox, standing on its head's face with
  // its handle out to the right, clear of the door and the rug.
  const Obj hammer = level->chair.hammer;
  house::showWhenPutAway(sprite(kStage, hammer->sprite(),
                                {.name = "storedHammer",
                                 .at = hammer->localPosition() + Vec3{2.22F, -0.6F},
                                 .scale = hammer->scale().x,
                                 .angle = 90,
                                 .order = hammer->order(),
                                 .hidden = true}),
                         hammer);
  // The card stands on the wall right of the window, below the lamp and above the pot of paint, clear of the girl's
  // raised hands, so that the mended chair, the girl sitting on it, the door and the put-away tools stay in view.
  house::endsOnCard(level, level->chair.fridgeBack, true, 1.5F, {.at = {446, 37}, .scale = 0.54F});
  level->openWith(level->chair, &game::ChairRepair::hammerCome);
}

}  // namespace scenes
