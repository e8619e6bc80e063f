// The chair in front of the door: its split rail nailed shut with two nails, then the chair painted.
#include "art/effects.h"
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {
void buildHouseChair() {
  const Ref<game::level2k> level = house::houseLevel();
  house::layOutDoor(level);
  house::layOutChair(*level);
  // Once both nails are in, the hammer is laid down on the floor beside its toolbox, on its side, the end of its head
  // and the end of its handle on the floor, its handle out to the right, clear of the door and the rug; a soft shadow
  // lies under it, as under the toolbox.
  const Obj hammer = level->chair.hammer;
  const Vec3 laid = hammer->localPosition() + Vec3{2.22F, -0.68F};
  house::showWhenPutAway(sprite(kStage, art::effects::dot,
                                {.name = "storedHammerShadow",
                                 .at = laid + Vec3{-0.05F, -0.64F},
                                 .scale = {5.8F, 0.45F},
                                 .color = rgb(0x8a5423),
                                 .alpha = 0.2F,
                                 .order = hammer->order() - 1,
                                 .hidden = true}),
                         hammer);
  house::showWhenPutAway(sprite(kStage, hammer->sprite(),
                                {.name = "storedHammer",
                                 .at = laid,
                                 .scale = hammer->scale().x,
                                 .angle = 66,
                                 .order = hammer->order(),
                                 .hidden = true}),
                         hammer);
  // The card stands on the wall right of the window, below the lamp and above the pot of paint, clear of the girl's
  // raised hands, so that the mended chair, the girl sitting on it, the door and the put-away tools stay in view.
  house::endsOnCard(level, level->chair.fridgeBack, true, 1.5F, {.at = {446, 37}, .scale = 0.54F});
  level->openWith(level->chair, &game::ChairRepair::hammerCome);
}

}  // namespace scenes
