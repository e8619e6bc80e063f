// The chair in front of the door: two nails hammered in, and its crack brushed away.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {

void buildHouseChair() {
  const Ref<game::level2k> level = house::houseLevel();
  house::layOutDoor(level);
  house::layOutChair(*level);
  house::endsOnCard(level, level->chair.fridgeBack, true, 1.5F, true);
  level->openWith(level->chair, &game::ChairRepair::hammerCome);
}

}  // namespace scenes
