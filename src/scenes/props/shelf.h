// A shelf on the wall with a place for each of its things. Until a thing is put there, its place shows the thing's own
// picture, darkened.
#pragma once

#include <vector>

#include "scenes/stage.h"

namespace scenes::props {

inline constexpr const char* kOutlineTag = "Finish";

struct Shelf {
  Obj board;           // the shelf, with the outlines on it
  List<Obj> outlines;  // hidden, tagged "Finish", each with its box shape off
};

// Two boards, 8.8 wide: the places are on the upper board, 2.1 above the shelf's foot, or on the lower one, at its
// foot.
inline constexpr float kUpperBoard = 2.1F;
inline constexpr float kLowerBoard = 0.1F;

Shelf shelf(Obj parent, Vec2 at, const std::vector<Sprite>& things, const std::vector<Vec2>& places);

}  // namespace scenes::props
