// The stages of the donut recipe, each laid out in a file of its own.
#pragma once

#include <functional>

#include "game/levels/donuts/donuts.h"
#include "scenes/props/item.h"
#include "scenes/props/kitchen.h"

namespace scenes::donuts {

// Something to carry to a target.
inline Obj item(Obj object, props::Handling handling = {}) {
  return props::draggable<level4DragTool, level4Collider>(object, handling);
}

// Something that is only pressed.
inline Obj pressable(Obj object) {
  return props::draggable<level4DragTool>(object, {.pulses = false});
}

// Says the line when the item is first offered, and whenever it is offered again while `again` holds.
void sayWhenOffered(Obj item, AudioClip line, std::function<bool()> again = {});

inline constexpr Color kDough = rgb(0xf7d08a);
// The tray's children after the top layer: the balls' spots, the cutters' places and the donuts.
inline constexpr int kTrayOrder = 20;
inline constexpr int kDonutOrder = 50;  // over the pan and its oil too

// In the order they are called: a stage may use what the ones before it have made. All but the tray's and the
// decoration's things are laid out on the table, so that its clips can move them.
void layOutBatter(level4& level, Obj table, const props::Kitchen& kitchen);
void layOutDough(level4& level, Obj table, const props::Kitchen& kitchen);
void layOutFrying(level4& level, Obj table, const props::Kitchen& kitchen);
void layOutGlazing(Ref<level4> level, const props::Kitchen& kitchen);
void layOutServing(Ref<level4> level, const props::Kitchen& kitchen);

}  // namespace scenes::donuts
