#include "scenes/diner/kitchen/cutting_machine.h"

#include <string>

#include "art/kitchen.h"
#include "scenes/props/counter.h"
#include "sound/fx.h"

namespace scenes::kitchen {
namespace {

using game::kitchen::CuttingMachine;

constexpr int kMachineOrder = 30;
constexpr Vec2 kInHopper{0, 1.05F};
constexpr Vec2 kDroppedIn{0, 0.45F};  // the piece sinks out of sight as it is cut
constexpr Vec2 kChute{0, -1.75F};
constexpr Vec2 kPivot{1.22F, -0.35F};  // of the handle, on the machine's side
constexpr Vec2 kKnob{1.25F, 0.72F};    // the handle's ball, from its pivot, as it rests
constexpr float kHandleUp = 30;
constexpr float kHandleDown = -25;
constexpr float kCuttingTime = 2.4F;  // how long the handle is held for each piece
constexpr int kStrokes = 4;

// The handle goes down and up again and again, the piece sinks into the hopper, and its cut result slides out of the
// chute, growing, to where it rests; at the end the drag tool hears that the piece is done.
Clip cuttingClip(int piece, Obj lever, Obj inside, Obj result, Obj handle) {
  Keys<float> strokes;
  for (int i = 0; i <= kStrokes * 2; ++i) {
    strokes.push_back({kCuttingTime * static_cast<float>(i) / (kStrokes * 2), i % 2 == 0 ? kHandleUp : kHandleDown});
  }
  const Vec3 chute = CuttingMachine::kPlace + Vec3{kChute.x, kChute.y};
  const Vec2 rest = outOfChute(piece);
  return Clip(CuttingMachine::kCutting + std::to_string(piece + 1))
      .angle(lever, strokes)
      .position(inside, {{0, kInHopper}, {kCuttingTime * 0.8F, kDroppedIn, Ease::linear}})
      .active(inside, {{kCuttingTime * 0.8F, false}})
      .position(result, {{0, chute}, {kCuttingTime, {rest.x, rest.y}, Ease::easeOutQuad}})
      .uniformScale(result, {{0, 0.2F}, {kCuttingTime, 1, Ease::easeOutQuad}})
      .event(kCuttingTime, callback(handle->get<levelFriesDragTool>(), &levelFriesDragTool::MachineComplete));
}

}  // namespace

Vec2 outOfChute(int piece) {
  return CuttingMachine::kPlace.xy() + kChute + Vec2{0.9F + (0.35F * static_cast<float>(piece)), -0.3F};
}

void cuttingMachine(levelFries& level, Picture inside, float insideScale) {
  CuttingMachine& cutter = level.cuttingMachine;
  const Obj machine =
      sprite(kStage, art::kitchen::friesMachine,
             {.name = "machine", .at = {CuttingMachine::kPlace.x, props::kParked}, .order = kMachineOrder});
  group(machine, {.name = "handleMark", .at = kPivot + kKnob});
  box(machine, {2.6F, 3}, {0, -0.25F}, Starts::off);
  machine->add<Body>();
  cutter.machine = machine;

  cutter.potatoM =
      sprite(machine, inside, {.name = "potatoM", .at = kInHopper, .scale = insideScale, .lift = 1, .hidden = true});
  sprite(machine, art::kitchen::friesMachineFront, {.lift = 2});

  const Obj handle = group(machine, {.name = "handle", .at = kPivot, .lift = 3});
  const Obj lever = sprite(handle, art::kitchen::machineHandle, {.angle = kHandleUp});
  box(handle, {2.2F, 1.6F}, {0.8F, 0.45F}, Starts::off);
  cutter.handle = kitchenItem(handle, {.pulses = false});
  cutter.machineSound = loopingAudio(machine, sound::fx::chopper);

  cutter.machineAnimator = machine->add<Animator>();
  cutter.machineAnimator->add(
      Clip(CuttingMachine::kPieceGoesIn)
          .position(cutter.potatoM, {{0, kInHopper + Vec2{0, 0.5F}}, {0.45F, kInHopper, Ease::easeOutBack}}));
  for (int piece = 0; piece < CuttingMachine::kPieces; ++piece) {
    cutter.machineAnimator->add(cuttingClip(piece, lever, cutter.potatoM, level.cutsParent[piece], handle));
  }
}

}  // namespace scenes::kitchen
