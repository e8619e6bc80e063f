// The door is painted a new colour; then the table is cleared, the dishes washed and the room decorated.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {

void buildHouseDoor() {
  const Ref<game::level2k> level = house::houseLevel(house::RoomCard::belowTheFridge);
  house::layOutFridgeClosing(*level);
  house::layOutRoadFromTable(level);
  house::layOutDoor(level);
  house::showPaintedDoor(*level);
  // The fridge is not by the door: as the door's close-up leaves, it is wheeled in from the right.
  house::slidesInAfter(level->fridge.fridgeBack, level->door.zoomInDoor, {6, 0, 0});
  level->openWith(level->door, &game::DoorPainting::zoomInDoorCome);
}

}  // namespace scenes
