/*
 * Hands the shared fruit stage this level, the sounds and a function that makes its props
 * draggable.
 */
#include "scenes/sweets/cupcake/fruit.h"

#include "scenes/props/item.h"
#include "scenes/sweets/fruit_stage.h"

namespace scenes {

void layOutFruit(Ref<level2> level, Obj sounds) {
  fruit_stage::layOutFruit(*level, sounds,
                           [](Obj prop) { return props::draggable<level2DragTool, level2Collider>(prop); });
}

}  // namespace scenes
