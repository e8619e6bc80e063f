/*
 * Builds one group per vegetable, with the whole picture, its pieces and its arrow beneath it, and
 * returns the groups in the order of the kinds.
 */
#include "scenes/props/vegetables.h"

#include <string>

namespace scenes::props {

List<Obj> vegetablesOnBoard(Obj board, std::span<const Vegetable> kinds, CutLine line, int order,
                            const std::function<void(Obj)>& hears) {
  List<Obj> vegetables;
  int index = 0;
  for (const Vegetable& kind : kinds) {
    ++index;
    // Names count from veg0, while orders start at order + 4 and rise by 4.
    const Obj veg =
        group(board, {.name = "veg" + std::to_string(index - 1), .at = {0, -10}, .order = order + (index * 4)});
    sprite(veg, kind.whole, {.name = "whole"});
    // The offset also sets the tilt: -12, 0 and 12 degrees.
    for (const float x : {-0.6F, 0.0F, 0.6F}) {
      sprite(veg, kind.piece, {.name = "piece", .at = {x, -0.1F}, .angle = x * 20})->disable<SpriteRenderer>();
    }
    const Obj arrow = sprite(veg, line.arrow, {.name = "arrow", .lift = 2, .hidden = true});
    sprite(arrow, line.done, {.alpha = 0, .lift = 1});
    box(arrow, {0.6F, 2}, {}, Starts::off);
    // Called once the box exists, so the callback can find it; an empty function would throw here.
    hears(arrow);
    vegetables.push_back(veg);
  }
  return vegetables;
}

}  // namespace scenes::props
