/*
 * Builds the sprites for making chocolate and the clip that runs the grinder. Default orders stack
 * them above kApplianceOrder: the grinder at +4, the rail at +5 and the machine at +6, so a
 * machine is drawn over the rail it hangs from unless a pose brings its own order. The parts that
 * grinder() returns are what grinding() animates.
 */
#include "scenes/props/chocolate.h"

#include "art/kitchen.h"
#include "scenes/props/counter.h"
#include "scenes/props/streams.h"

namespace scenes::props {
namespace {

constexpr Color kMelted = rgb(0x7a3f1f);

}  // namespace

Obj chocolateRail(Obj parent, const Pose& pose) {
  return sprite(parent, art::kitchen::chocolateRail, ordered(pose, kApplianceOrder + 5));
}

Obj chocolateMachine(Obj parent, int flavour, const Pose& pose) {
  // The flavour indexes the pictures directly, so it must be from 0 to kChocolateFlavours - 1.
  const Obj machine = sprite(parent, art::kitchen::chocolateMachine[flavour], ordered(pose, kApplianceOrder + 6));
  // The hook must be made before the stream, because users find them as child 0 and child 1.
  group(machine, {.name = "hook"});
  stream(machine, {0, -1.45F}, {Flow::liquid, kMelted, 0.9F});
  box(machine, {2, 2.8F}, {0, 0.1F}, Starts::off);
  return machine;
}

Grinder grinder(Obj parent, const Pose& pose) {
  const Obj body = sprite(parent, art::kitchen::grinder, ordered(pose, kApplianceOrder + 4));
  box(body, {3.2F, 3.6F}, {0, -0.2F}, Starts::off);
  const Obj handle = sprite(body, art::kitchen::grinderHandle, {.name = "handle", .at = {1.1F, 0.2F}, .lift = 1});
  // The crumbs fall downwards from just under the spout, and their lift of -1 draws them behind
  // the body.
  const auto crumbs = particles(body,
                                {.sprites = {art::kitchen::chocolateSquare},
                                 .colors = {rgb(0xffffff), rgb(0xe8d2c0)},
                                 .rate = 14,
                                 .loop = true,
                                 .area = {0.5F, 0.05F},
                                 .direction = -90,
                                 .spread = 20,
                                 .life = {0.4F, 0.6F},
                                 .speed = {1.5F, 2.5F},
                                 .gravity = 4,
                                 .size = {0.3F, 0.45F},
                                 .spin = {-90, 90}},
                                {.name = "crumbs", .at = {0, -1.4F}, .lift = -1});
  return {body, handle, crumbs};
}

Clip grinding(std::string name, const Grinder& grinder, Vec2 place) {
  // The handle ends its one-second turn at -360, which looks the same as 0, so the loop shows no
  // jump. The body's keys are built on `place`, so a clip made for another spot would move the
  // grinder there.
  return Clip(std::move(name))
      .angle(grinder.handle, {{0, 0}, {0.5F, -180, Ease::linear}, {1, -360, Ease::linear}})
      .position(grinder.body, {{0, place}, {0.25F, place + Vec2{0.02F, 0.02F}}, {0.5F, place}})
      .looping();
}

}  // namespace scenes::props
