// What the roll cake and the frozen slush build alike for their juicer stage: the plate of each juice's fruit, the
// same fruit in the jug, and the clip that tips the one into the other.
#pragma once

#include <array>
#include <vector>

#include "game/recipe/stages/juicer.h"
#include "scenes/props/fruits.h"

namespace scenes::juicer_stage {

// Each plate's fruit, a piece of each.
using Plates = std::array<std::vector<props::Fruit>, JuicerStage::kPlates>;

struct PlateLook {
  float onPlate = 1;    // the size of the fruit on the plate
  float inJug = 0;      // how high the fruit lies in the jug
  float mouth = 0;      // how far above the jug's middle its opening is
  float above = 0.85F;  // how far above the opening the plate tips, which a tall jug takes lower
};

// The plate, named "plate2", waits under its place; the jug's fruit is built in `jugFruit`, a child of `jug`. The
// clip "putFruit2" of `table` tips it.
void layOutPlate(JuicerStage& stage, Obj (*item)(Obj), Obj table, const Plates& plates, Obj jug, Obj jugFruit,
                 PlateLook look);

}  // namespace scenes::juicer_stage
