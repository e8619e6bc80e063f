// Breakfast: a fried egg, toast and fruit juice, fed to the girl; then the table is cleared, the dishes washed and the
// room decorated.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {

void buildHouseBreakfast() {
  const Ref<game::level2k> level = house::houseLevel();
  // The web brush of the floor waits out of sight, and the breakfast puts it away.
  house::layOutFloor(*level);
  // Its floor was cleaned before the breakfast: none of the spots shows.
  for (const auto* spots : {&level->floor.waterFloor, &level->floor.dustFloor, &level->floor.spider}) {
    for (const engine::Obj spot : *spots) spot->hide();
  }
  house::layOutRoadFromTable(level, /*platesOnTheWall=*/true);
  house::layOutBreakfast(*level);
  house::layOutJuiceAndPlates(*level);
  level->breakfast.brushSpider = level->floor.brushSpider;
  // The breakfast table gives way to the room once the dishes are being washed.
  house::hideWhenSeen(level->breakfast.canvasTable, level->sink.sinkBg);
  level->openWith(level->breakfast, &game::Breakfast::tableCoeme);
}

}  // namespace scenes
