// The stove is wiped clean, and then the mat sprayed, the dishes washed and the room decorated.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {

void buildHouseStove() {
  const Ref<game::level2k> level = house::houseLevel();
  house::layOutRoadFromTable(level, /*platesOnTheWall=*/true);
  house::layOutStoveCleaning(*level);
  level->openWith(level->stove, &game::StoveCleaning::zoomInStoveCome);
}

}  // namespace scenes
