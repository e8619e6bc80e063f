// The chair in front of the door: two nails hammered in, and its crack brushed away.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {
void buildHouseChair() {
  const Ref<game::level2k> level = house::houseLevel();
  house::layOutDoor(level);
  house::layOutChair(*level);
  // The card stands on the wall right of the chair, below the picture, so that the mended chair, the girl sitting on it
  // and the door stay in view.
  house::endsOnCard(level, level->chair.fridgeBack, true, 1.5F, {.at = {441, -40}, .scale = 0.54F});
  level->openWith(level->chair, &game::ChairRepair::hammerCome);
}

}  // namespace scenes
