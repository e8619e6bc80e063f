// The names that sorting activities give their things when they set up, so that an item's own name says which target
// it belongs to: "DragObjects-<category>-<index>", the categories counted off in item order, and the targets "0", "1"
// and on. Nothing else reads these names, so scene data may call its things anything.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game::kits {

// Decimal counts, such as scene data writes them; a word that is no number is an error.
List<int> readCounts(const List<std::string>& counts);
// A count of 0 is not skipped, and the category moves on by at most one for each item, as the counts fall due. An item
// beyond the last count ends the naming there.
void nameBySorting(const List<Obj>& items, const List<Obj>& targets, const List<int>& counts);

struct SortedName {
  int category = 0;
  int index = 0;
};
// Reads the category and index back from an item's name.
SortedName readSortedName(Obj item);

}  // namespace game::kits
