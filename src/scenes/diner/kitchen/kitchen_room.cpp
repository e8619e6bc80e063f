#include "scenes/diner/kitchen/kitchen_room.h"

namespace scenes::kitchen {

Room kitchenRoom() {
  const auto level = group(kStage, {.name = "levelFries"})->add<levelFries>();
  Room room{.frame = props::kitchen(level), .level = level};
  return room;
}

Obj kitchenItem(Obj object, props::Handling handling) {
  props::draggable<levelFriesDragTool>(object, handling);
  object->add<Body>();
  return object;
}

}  // namespace scenes::kitchen
