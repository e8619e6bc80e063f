// The stages of the cupcake recipe, each laid out in a file of its own.
#pragma once

#include <functional>

#include "game/levels/cupcake/cupcake.h"
#include "scenes/props/item.h"
#include "scenes/props/kitchen.h"

namespace scenes::cupcake {

// Something to carry to a target.
inline Obj item(Obj object, props::Handling handling = {}) {
  return props::draggable<level2DragTool, level2Collider>(object, handling);
}

// Something that is only pressed.
inline Obj pressable(Obj object) {
  return props::draggable<level2DragTool>(object, {.pulses = false});
}

// A place on the tray has a child after those that the level knows: the cupcake's risen top.
inline constexpr int kBakedTop = level2::kSetCup + 1;

// Gives the picture the look of whichever cream was last finished in one of these layers.
void showFinishedCream(Obj picture, List<Obj> layers, List<Sprite> creams, List<Sprite> looks);

// Lays out, as a stage of its own, what only a recipe that makes its cups by hand shows. The one that starts with the
// shape press lays it out for the level's sake all the same, but never loads its pictures.
using ByHand = std::function<void(const std::function<void()>&)>;

// Whether a paper cup is seen: where it is worked, on its way, or waiting in its row.
bool isSeen(Obj cup);

// In the order they are called: a stage may use what the ones before it have made.
void layOutCups(Ref<level2> level, const props::Kitchen& kitchen, const ByHand& byHand);
void layOutCream(Ref<level2> level, const props::Kitchen& kitchen);
void layOutBaking(Ref<level2> level, const props::Kitchen& kitchen);
void layOutServing(Ref<level2> level, const props::Kitchen& kitchen);

// Brings the tray on, lined with dough, for the shape press to make its six cups.
void layOutShapePress(Ref<level2> level);

}  // namespace scenes::cupcake
