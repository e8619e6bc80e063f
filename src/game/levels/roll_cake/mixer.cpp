// The mixer: the batter is poured into it, and each of its four buttons is held in turn while the next colour whips
// up. Then the mixture goes from a pouring bowl into four small cream bowls.
#include "game/levels/roll_cake/roll_cake.h"
#include "game/levels/roll_cake/second_set.h"

namespace game {

void SecondSet::addMixerRules() {
  mixer.addRules(level_.rules());
  mixer.addCreamBowlRules(level_.rules());
  // Nothing else would ever open the buttons.
  mixer.links.afterPour = [this] { return mixer.colorDone(); };
  mixer.links.afterColour = [this] { return mixer.btnIndi(0); };
  mixer.links.afterButtons = [this] { return mixer.creamBowlCome(); };
  mixer.links.afterCreamBowls = [this] {
    cutting.sliceOrder = kFirstSliceOrder;
    level_.start(cutting.cuttingBoardCome());
  };
  level_.workWhileHeld([this] { mixer.tick(); });
}

}  // namespace game
