#include "scenes/house/house.h"

namespace scenes::house {

void layOutRoadFromTable(Ref<level2k> level) {
  layOutTable(*level);
  layOutSink(*level);
  layOutDecoration(level);
  showTableAndPlates(*level);
}

}  // namespace scenes::house
