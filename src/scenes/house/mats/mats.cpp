// A mat is chosen for the table; then the table is cleared, the dishes washed and the room decorated.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {

void buildHouseMats() {
  const Ref<game::level2k> level = house::houseLevel();
  house::layOutRoadFromTable(level, /*platesOnTheWall=*/true);
  house::layOutMatGrid(level);
  level->openWith(level->mats, &game::MatChoice::gridMatCome);
}

}  // namespace scenes
