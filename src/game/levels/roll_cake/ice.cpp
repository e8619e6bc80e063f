// Crushed ice: the hammer crushes the ice in the glass, and a bowl of crushed ice is poured into the slush machine's
// four tanks. A clip of the hammer on the tray can also lead on to the grinder.
#include "game/levels/roll_cake/roll_cake.h"
#include "game/levels/roll_cake/second_set.h"

namespace game {
namespace {

enum GlassChild { kIce = 7, kIceChips = 8 };

}  // namespace

void SecondSet::addIceRules() {
  ice.links.anvil = [this] {
    const Obj glassIce = CurrentGlass->child(kIce);
    return IceStage::Anvil{.hint = CurrentGlass,
                           .target = glassIce,
                           .chips = CurrentGlass->child(kIceChips)->get<ParticleSystem>(),
                           .fadesOut = {glassIce}};
  };
  ice.links.offered = [this] {
    arm(CurrentGlass->child(kIce));
    level_.isToolDone = false;
  };
  ice.links.putDown = [this](Obj hammer) { level_.start(&level3::stopItemsANi, hammer); };
  ice.links.crushed = [this] {
    level_.isToolDone = true;
    CurrentGlass->child(kIceChips)->hide();
  };
  ice.links.afterBlow = [this] { return level_.chocolateMachines.machineIndi(); };
  ice.links.afterCrushing = [this] { return decGridCome(); };
  ice.addRules(level_.rules());

  slushMachine.addIceRules(level_.rules());
}

}  // namespace game
