// The whole house, from the toys on the floor to the decorated room.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {

void buildHouseCleaning() {
  const Ref<game::level2k> level = house::houseLevel(house::RoomCard::belowTheFridge);
  house::layOutTidying(*level);
  house::layOutFloor(*level);
  house::layOutFridge(*level);
  // After the fridge's, so that it has the last word while the floor is cleaned.
  house::barBesideTheSpots(*level);
  house::layOutRoadFromTable(level);
  house::showTidiedToys(*level);
}

}  // namespace scenes
