// A count that a child can read without numbers: a row of hollows that fill, one by one, with a picture of the thing
// counted. The kit keeps writing its count as words ("2/4") to a text that no one sees; the row follows it.
#pragma once

#include "scenes/stage.h"

namespace scenes::kits {

struct TallyPlan {
  Sprite hollow;  // an empty place
  Sprite fill;    // what fills it
  int places = 4;
  float spacing = 90;  // px of the pictures, between the middles of two places
  float fillScale = 1;
};

// Lays the row out on `row`, centred on its middle, and returns the text to give the kit.
Ref<Text> tally(Obj row, const TallyPlan& plan);

}  // namespace scenes::kits
