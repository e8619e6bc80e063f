// Vegetables that come onto a board one by one to be cut along an arrow, as the vegetable board stage cuts them.
#pragma once

#include <functional>
#include <span>

#include "scenes/stage.h"

namespace scenes::props {

struct Vegetable {
  Picture whole;
  Picture piece;  // three of them, side by side, make the cut vegetable
};

struct CutLine {
  Picture arrow;
  Picture done;  // over the arrow, faded in as the knife goes along it
};

// Each vegetable waits below the board, out of sight, and is drawn over the one before. Its children are how it looks
// whole, its three pieces (not drawn) and its arrow (hidden), whose box shape is off; `hears` lets the arrow's
// contacts count.
List<Obj> vegetablesOnBoard(Obj board, std::span<const Vegetable> kinds, CutLine line, int order,
                            const std::function<void(Obj)>& hears);

}  // namespace scenes::props
