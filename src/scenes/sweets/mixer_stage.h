// What the roll cake and the frozen slush build alike for their mixer stage: its buttons, each with its splashes and
// the colour that it whips up.
#pragma once

#include <array>

#include "game/recipe/stages/mixer.h"
#include "scenes/props/mixer.h"

namespace scenes::mixer_stage {

// The stage's buttons from `first` on are the mixer's from the left. The first two are knobs that twist to and fro,
// the others push buttons that throb; each colour sloshes by its angle as it whips up, or not at all for 0.
void fitButtons(MixerStage& stage, const props::Mixer& mixer, int first, Obj (*pressable)(Obj),
                const std::array<float, MixerStage::kButtons>& slosh);

}  // namespace scenes::mixer_stage
