// The chocolate roll cake's second set of steps: the mixer, the cream bowls, fruit and juice, the slush machine and
// its glass, crushed ice, water and glitter, the fridge with a door and the jars. Each scene that opens at one of
// them lays all of it out under the stage, beside the recipe, and says where it starts.
#pragma once

#include "game/levels/roll_cake/roll_cake.h"
#include "game/stages/slush_glass.h"
#include "scenes/props/kitchen.h"

namespace scenes::roll_cake {

struct SecondSet {
  Ref<DecoManager> slushStage;  // the glass's: it fills the glass at the slush machine's taps
};

// After the recipe is laid out, which it takes some of its things from.
SecondSet layOutSecondSet(Ref<level3> level, const props::Kitchen& kitchen);

// The slush machine, its glass and the glass's decoration.
Ref<DecoManager> layOutSlush(Ref<level3> level, const props::Kitchen& kitchen);

// A glass of the slush machine that a scene hands the level at the start, full and topped with ice.
Obj presetGlass(Ref<level3> level, const SecondSet& set, int glass);

}  // namespace scenes::roll_cake
