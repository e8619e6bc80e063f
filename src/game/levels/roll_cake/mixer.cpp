// The mixer: the batter is poured into it, and each of its four buttons is held in turn while the next colour whips
// up. Then the mixture goes from a pouring bowl into four small cream bowls.
#include "game/levels/roll_cake/roll_cake.h"

namespace game {

void level3::addMixerRules() {
  mixer.addRules(rules_);
  mixer.addCreamBowlRules(rules_);
  // Nothing else would ever open the buttons.
  mixer.links.afterPour = [this] { return mixer.colorDone(); };
  mixer.links.afterColour = [this] { return mixer.btnIndi(0); };
  mixer.links.afterButtons = [this] { return mixer.creamBowlCome(); };
  mixer.links.afterCreamBowls = [this] {
    cutting.sliceOrder = 41;
    start(cutting.cuttingBoardCome());
  };
  workWhileHeld([this] { mixer.tick(); });
}

}  // namespace game
