// Three chocolate machines on a rail over the grinder, and the bowl that catches what the grinder crushes.
#include <string>

#include "art/kitchen.h"
#include "art/roll_cake.h"
#include "scenes/props/bowls.h"
#include "scenes/props/chocolate.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "sound/fx.h"
#include "sound/roll_cake.h"

namespace scenes::roll_cake {
namespace {

constexpr float kMachineSpacing = 2.5F;
constexpr float kMachineDrop = -1.3F;  // under the rail
constexpr float kMachineScale = 0.85F;
constexpr float kGrinderScale = 0.68F;
constexpr Vec2 kRailPlace = level3::kFirstSetPlaces.rail.xy();
// The grinder and the bowl are placed in a group that lies this far down, so that they stand on the counter.
constexpr Vec2 kCounter{0, -1.3F};
constexpr Color kChocolate = rgb(0x6b3517);

Obj grinderOf(Ref<level3> level, Obj parent) {
  const props::Grinder grinder =
      props::grinder(parent, {.name = "machine", .at = {0.12F, props::kParked}, .scale = kGrinderScale});
  level->chocolateMachines.handle = grinder.handle;
  level->chocolateMachines.choclateFall = grinder.crumbs;
  animate(level->tableItems, props::grinding("machineAni2", grinder, level3::kFirstSetPlaces.grinder.xy()));
  return pressable(grinder.body);
}

Obj chocolateMachine(Ref<level3> level, Obj rail, int number) {
  const float x = (static_cast<float>(number) - 1) * kMachineSpacing;
  const Obj machine = props::chocolateMachine(rail, number,
                                              {.name = std::to_string(number),
                                               .tag = level3::kChocolateMachineTag,
                                               .at = {x, kMachineDrop},
                                               .scale = kMachineScale});
  props::aim(streamOf(machine, 1), {.targets = {level->machine}, .at = {0, 1.5F}, .width = 0.8F, .clearance = 0});
  pressable(machine);
  addHeartbeat(machine);
  return machine;
}

}  // namespace

void layOutChocolate(Ref<level3> level, const props::Kitchen& kitchen) {
  const Obj counter = group(kStage, {.name = "chocolateCounter", .at = kCounter});
  level->machine = grinderOf(level, counter);
  level->bowl2 = item(props::glassBowl(counter, art::kitchen::crushedChocolate,
                                       {.name = "bowl2", .at = {0.21F, props::kParked}, .scale = 0.95F}));
  level->chocolateMachines.crushedChoclate = level->bowl2->child(0);
  // What the grinder crushes lands on the bowl's floor, and never falls through the glass to the counter.
  level->chocolateMachines.choclateFall->floor = group(level->bowl2, {.name = "floor", .at = {0, -0.75F}});
  // The chocolate tips out to the left, towards the mixing bowl.
  // Its stream is its child 1, and tips the chocolate out to the left, into the mixing bowl.
  props::stream(level->bowl2, {-1.6F, 0.9F}, {props::Flow::chocolate, kChocolate, 1.2F})->object()->setSiblingIndex(1);

  level->chocolateMachines.hanger1 = group(kStage, {.name = "hanger1", .at = {kRailPlace.x, 12.25F}});
  props::chocolateRail(level->chocolateMachines.hanger1, {});
  std::vector<Vec2> machines;
  for (int i = 0; i < props::kChocolateFlavours; ++i) {
    const Obj machine = chocolateMachine(level, level->chocolateMachines.hanger1, i);
    level->chocolateMachines.choclateMachines.push_back(machine);
    const float x = kRailPlace.x + machine->localPosition().x;
    level->chocolateMachines.machinePos.push_back({x - kCounter.x, -0.14F});
    level->chocolateMachines.bowlPos.push_back({x + 0.09F - kCounter.x, -0.91F});
    machines.push_back({x, kRailPlace.y + kMachineDrop + 0.4F});
  }
  props::handClip(level->handIndi, "handIndiChoc", machines);

  level->chocolateMachines.machineSound = loopingAudio(kitchen.sounds, sound::rollCake::grind);
  level->chocolateMachines.machineSound3 = loopingAudio(kitchen.sounds, sound::fx::tapFlow);
  level->machineDoneSound = audio(kitchen.sounds, sound::fx::ding);
  level->chocolatesSelect = audio(kitchen.sounds, sound::rollCake::pickChocolate);
  level->choclateRub = audio(kitchen.sounds, sound::rollCake::holdMachine);
  level->crushChoclate = audio(kitchen.sounds, sound::rollCake::crushChocolate);
  level->tickBtn = props::tickButton(kitchen.hud, "tickBtn", callback(level, &level3::tickChocPress))->object();
}

}  // namespace scenes::roll_cake
