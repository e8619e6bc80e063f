#include "scenes/house/house.h"
#include "scenes/props/counter.h"
#include "scenes/props/later_stage.h"

namespace scenes::house {

// The dishes come only once the table is being cleared, and the decorating once they are: their pictures wait until
// play nears them, so that a scene which starts further back along the road does not carry them all from its start.
void layOutRoadFromTable(Ref<level2k> level, bool platesOnTheWall) {
  layOutTable(*level);
  const int washing = world().buildLater([&] { layOutSink(*level); });
  const int decorating = world().buildLater([&] {
    layOutDecoration(level);
    showTableAndPlates(*level, platesOnTheWall);
  });
  props::nearStageWhen(washing, [table = level->table.tablePlates] { return props::isOnStage(table); });
  props::nearStageWhen(decorating, [sink = level->sink.sinkBg] { return props::isOnStage(sink); });
}

}  // namespace scenes::house
