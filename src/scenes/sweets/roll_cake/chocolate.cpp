// Three chocolate machines on a rail over the grinder, and the bowl that catches what the grinder crushes.
#include <string>

#include "art/kitchen.h"
#include "art/roll_cake.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "sound/fx.h"
#include "sound/roll_cake.h"

namespace scenes::roll_cake {
namespace {

constexpr int kMachines = 3;
constexpr float kMachineSpacing = 2.3F;
constexpr float kMachineDrop = -1.1F;  // under the rail
constexpr float kMachineScale = 0.7F;
constexpr float kGrinderScale = 0.6F;
constexpr Vec2 kRailPlace{1.89F, 2.25F};
// The grinder and the bowl are placed in a group that lies this far down, so that they stand on the counter.
constexpr Vec2 kCounter{0, -1.3F};
constexpr Color kChocolate = rgb(0x6b3517);

Obj grinderOf(Ref<level3> level, Obj parent) {
  const Obj grinder = sprite(
      parent, art::roll_cake::grinder,
      {.name = "machine", .at = {0.12F, props::kParked}, .scale = kGrinderScale, .order = props::kApplianceOrder + 4});
  box(grinder, {3.2F, 3.6F}, {0, -0.2F}, Starts::off);
  level->handle = sprite(grinder, art::roll_cake::grinderHandle, {.name = "handle", .at = {1.1F, 0.2F}, .lift = 1});
  level->choclateFall = particles(grinder,
                                  {.sprites = {art::roll_cake::crushed},
                                   .colors = {rgb(0xffffff), rgb(0xe8d2c0)},
                                   .rate = 14,
                                   .loop = true,
                                   .area = {0.5F, 0.05F},
                                   .direction = -90,
                                   .spread = 20,
                                   .life = {0.4F, 0.6F},
                                   .speed = {1.5F, 2.5F},
                                   .gravity = 4,
                                   .size = {0.12F, 0.2F},
                                   .spin = {-90, 90}},
                                  {.name = "crumbs", .at = {0, -1.4F}, .lift = -1});
  animate(level->tableItems,
          Clip("machineAni2")
              .angle(level->handle, {{0, 0}, {0.5F, -180, Ease::linear}, {1, -360, Ease::linear}})
              .position(grinder, {{0, {0.12F, -0.14F}}, {0.25F, {0.14F, -0.12F}}, {0.5F, {0.12F, -0.14F}}})
              .looping());
  return pressable(grinder);
}

Obj chocolateMachine(Ref<level3> level, Obj rail, int number) {
  const float x = (static_cast<float>(number) - 1) * kMachineSpacing;
  const Obj machine = sprite(rail, art::roll_cake::chocolateMachine[number],
                             {.name = std::to_string(number),
                              .tag = level3::kChocolateMachineTag,
                              .at = {x, kMachineDrop},
                              .scale = kMachineScale,
                              .order = props::kApplianceOrder + 6});
  group(machine, {.name = "hook"});
  const auto stream = props::stream(machine, {0, -1.45F}, {props::Flow::liquid, rgb(0x7a3f1f), 0.9F});
  props::aim(stream, {.targets = {level->machine}, .at = {0, 1.5F}, .width = 0.8F, .clearance = 0});
  box(machine, {2, 2.8F}, {0, 0.1F}, Starts::off);
  pressable(machine);
  addHeartbeat(machine);
  return machine;
}

}  // namespace

void layOutChocolate(Ref<level3> level, const props::Kitchen& kitchen) {
  const Obj counter = group(kStage, {.name = "chocolateCounter", .at = kCounter});
  level->machine = grinderOf(level, counter);
  level->bowl2 = item(props::glassBowl(counter, art::roll_cake::crushed,
                                       {.name = "bowl2", .at = {0.21F, props::kParked}, .scale = 0.8F}));
  level->crushedChoclate = level->bowl2->child(0);
  // The chocolate tips out to the left, towards the mixing bowl.
  // Its stream is its child 1, and tips the chocolate out to the left, into the mixing bowl.
  props::stream(level->bowl2, {-1.6F, 0.9F}, {props::Flow::chunks, kChocolate, 1.2F})->object()->setSiblingIndex(1);

  level->hanger1 = group(kStage, {.name = "hanger1", .at = {kRailPlace.x, 12.25F}});
  sprite(level->hanger1, art::roll_cake::rail, {.order = props::kApplianceOrder + 5});
  std::vector<Vec2> machines;
  for (int i = 0; i < kMachines; ++i) {
    const Obj machine = chocolateMachine(level, level->hanger1, i);
    level->choclateMachines.push_back(machine);
    const float x = kRailPlace.x + machine->localPosition().x;
    level->machinePos.push_back({x - kCounter.x, -0.14F});
    level->bowlPos.push_back({x + 0.09F - kCounter.x, -0.91F});
    machines.push_back({x, kRailPlace.y + kMachineDrop + 0.4F});
  }
  props::handClip(level->handIndi, "handIndiChoc", machines);

  level->machineSound = loopingAudio(kitchen.sounds, sound::rollCake::grind);
  level->machineSound3 = loopingAudio(kitchen.sounds, sound::fx::tapFlow);
  level->machineDoneSound = audio(kitchen.sounds, sound::fx::ding);
  level->chocolatesSelect = audio(kitchen.sounds, sound::rollCake::pickChocolate);
  level->choclateRub = audio(kitchen.sounds, sound::rollCake::holdMachine);
  level->crushChoclate = audio(kitchen.sounds, sound::rollCake::crushChocolate);
  level->tickBtn = props::tickButton(kitchen.hud, "tickBtn", callback(level, &level3::tickChocPress))->object();
}

}  // namespace scenes::roll_cake
