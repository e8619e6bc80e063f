// The crushed-ice machine, which two of the scenes bring: one has it stand over the bowl while the hammer breaks the
// tray, the other crushes the ice with it and spoons it into four bowls that hang under the slush machine.
#include <string>

#include "art/kitchen.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/ice.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "sound/frozen.h"
#include "sound/fx.h"

namespace scenes::frozen {
namespace {

// Under the slush machine, out of view below the stage until the level lowers the rack for them.
constexpr float kBowlsHeight = -3.85F;
constexpr std::array<float, 4> kBowlColumns{0.9F, 2.85F, 4.8F, 6.75F};

}  // namespace

void layOutCrusher(level5& level, const props::Kitchen& kitchen, Vec2 at) {
  const props::Crusher made = props::crusher(kStage, {.at = at});
  level.machine = pressable(made.machine, {.pulses = false});
  level.sideSteps.handle = made.handle;
  level.sideSteps.machineSound = loopingAudio(made.machine, sound::fx::juicer);
  level.sideSteps.crushIce = audio(kitchen.sounds, sound::frozen::crushTheIce);
  animate(level.tableItems, Clip("machineAniN").angle(made.handle, {{0, 0}, {0.6F, -180}, {1.2F, -360}}).looping());
}

void standByBowl(level5& level) {
  // It goes once the bowl under it has.
  const Obj machine = level.machine;
  props::cue(
      level.tableItems, [bowl = level.bowlIce] { return bowl->position().y < -5; },
      [machine] {
        slideInWorld(machine, {level5::kIcePlaces.machine.x, -11.38F});
      });
}

void crushIntoBowls(level5& level, const props::Kitchen& kitchen) {
  level.machine->setPosition(level5::kIcePlaces.machine);
  level.bowlIce->setPosition(level5::kIcePlaces.iceBowl);
  item(level.bowlIce);
  level.iceFall = level.machine->find("snow")->get<ParticleSystem>();

  // The crushed ice fills the bowl under the machine, and pours from it as its child 0.
  const Obj crushed = sprite(level.bowlIce, art::kitchen::iceCrushed,
                             {.name = "crushed", .at = {0, 0.25F}, .scale = 0.9F, .alpha = 0, .lift = 2});
  level.sideSteps.crushedIce = crushed;
  const Obj rack = group(level.hanger3, {.name = "iceBowls", .at = {-2.17F, kBowlsHeight}});
  for (int i = 0; i < 4; ++i) {
    const Obj bowl = props::glassBowl(
        rack, art::kitchen::iceCrushed,
        {.name = std::to_string(i), .tag = level5::kMouldTag, .at = {kBowlColumns[i], 0}, .scale = 0.55F});
    level.slushMachine.icecreamBowls.push_back(bowl);
    level.slushMachine.crushIceInBowl.push_back(bowl->child(0));
  }
  // From the rim that the carried bowl tips down, drawn in front of both bowls so that the ice is seen to fall.
  const Ref<ParticleSystem> pour = props::stream(level.bowlIce, {1.5F, 0.6F}, {props::Flow::chunks, rgb(0xf2fbff)});
  pour->object()->setSiblingIndex(0);
  pour->object()->setLift(props::kVesselDepth + 3);
  props::aim(pour, {.targets = level.slushMachine.icecreamBowls,
                    .at = {0, -0.1F},
                    .width = 0.4F,
                    .clearance = 1.4F,
                    .needsContact = true});
  level.slushMachine.iceDropSound = audio(kitchen.sounds, sound::fx::ice);
  // The glass's crushed ice is spooned from the big bowl, which the machine has filled.
  level.bowlIce2->child(0)->setAlpha(1);
  // Their ice has gone to the machine once the glass is chosen: the bowls stay behind as the machine comes down for
  // the glass, rather than hang below it over the counter's edge.
  props::cue(
      level.tableItems, [cabinet = level.slushMachine.gridWaffles] { return cabinet->shown(); },
      [rack] { rack->hide(); });
  // The rack brings only the bowls at first: the slush machine, which would stand above them under the banner and
  // past the top of the screen, comes once they are full and the glass is to be chosen.
  level.hanger3->find("mouldRack")->hide();
  level.hanger3->find("slushMachine")->hide();
}

}  // namespace scenes::frozen
