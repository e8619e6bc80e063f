/*
 * Describes each effect as a set of numbers for `particles`, which builds the system under the
 * given parent. Effects with a `burst` count throw their particles out at once, while those with
 * `rate` and `loop` keep giving them off; the confetti rain has both a burst and a rate, and ends
 * by its duration. Where no position is set, the caller places the system, either by moving it or
 * through the pose.
 */
#include "scenes/props/effects.h"

#include "art/effects.h"

namespace scenes::props {
namespace {

// Shared by the confetti burst and the confetti rain, so that a change here recolours both.
List<Color> partyColors() {
  return {rgb(0xff5f9c), rgb(0xffd02e), rgb(0x4fbfff), rgb(0x6fd85c), rgb(0xa57cff), rgb(0xff9440)};
}

// The common form of the three celebrations, which differ only in pictures, colours and spin. Drag
// brakes the fast start, so the particles spread out quickly and then hang for a moment before
// they fall.
Ref<ParticleSystem> burst(Obj parent, Vec2 at, List<Sprite> sprites, List<Color> colors, Range spin) {
  return particles(parent,
                   {.sprites = std::move(sprites),
                    .colors = std::move(colors),
                    .burst = 44,
                    .area = {0.8F, 0.5F},
                    .life = {0.8F, 1.3F},
                    .speed = {3, 11},
                    .gravity = 3.5F,
                    .drag = 0.9F,
                    .size = {0.5F, 1.15F},
                    .endSize = 0.6F,
                    .spin = spin},
                   {.name = "burst", .at = at, .layer = Layer::particle});
}

}  // namespace

Ref<ParticleSystem> starBurst(Obj parent, Vec2 at) {
  // The star fills two of the three entries, which weights the mix towards stars. The other lists
  // in these effects repeat a picture or a colour for the same reason.
  return burst(parent, at, {art::effects::star, art::effects::star, art::effects::sparkle},
               {rgb(0xffd02e), rgb(0xffb41f), rgb(0xffe875), rgb(0xff8fb0)}, {-200, 200});
}

List<Ref<ParticleSystem>> bursts(Obj parent, Vec2 at) {
  // The order is stars, hearts, confetti, for callers that pick one by its index. The hearts are
  // given an empty spin range, unlike the other two.
  return {
      starBurst(parent, at),
      burst(parent, at, {art::effects::heart, art::effects::heart, art::effects::sparkle},
            {rgb(0xff5f9c), rgb(0xff4f6e), rgb(0xff9cc0), rgb(0xb78cff)}, {}),
      burst(parent, at, {art::effects::confetti, art::effects::star, art::effects::petal}, partyColors(), {-360, 360})};
}

// The curls start upwards, at direction 90, and gravity pulls them back down. They have a single
// colour, so each fruit skin needs a system of its own.
Ref<ParticleSystem> peelCurls(Obj parent, Color skin) {
  return particles(parent,
                   {.sprites = {art::effects::peelCurl},
                    .colors = {skin},
                    .burst = 7,
                    .area = {0.3F, 0.2F},
                    .direction = 90,
                    .spread = 70,
                    .life = {0.6F, 0.9F},
                    .speed = {1.5F, 3},
                    .gravity = 6,
                    .size = {0.35F, 0.55F},
                    .endSize = 0.9F,
                    .spin = {-300, 300},
                    .fade = 0.3F},
                   {.name = "peelCurls", .layer = Layer::particle});
}

// The burst of 30 keeps the rain from starting thin; 45 a second for 3 seconds then adds 135,
// about 165 pieces in all. The last ones live up to 3.2 seconds more, so the stage is clear only
// some 6 seconds after the start.
Ref<ParticleSystem> confettiRain(Obj parent) {
  return particles(parent,
                   {.sprites = {art::effects::confetti, art::effects::confetti, art::effects::star},
                    .colors = partyColors(),
                    .burst = 30,
                    .rate = 45,
                    .duration = 3,
                    .area = {18, 0.4F},
                    .direction = -90,
                    .spread = 50,
                    .life = {2.4F, 3.2F},
                    .speed = {1.5F, 4},
                    .gravity = 0.8F,
                    .size = {0.55F, 1},
                    .spin = {-300, 300}},
                   {.name = "confetti", .at = {0, 5.5F}, .layer = Layer::panel, .order = 100});
}

Ref<ParticleSystem> touchSparkle(Obj parent) {
  return particles(parent,
                   {.sprites = {art::effects::sparkle, art::effects::star},
                    .colors = {rgb(0xffd02e), rgb(0xffe875), rgb(0xff8fb0)},
                    .burst = 14,
                    .life = {0.35F, 0.55F},
                    .speed = {2.2F, 3.6F},
                    .drag = 0.9F,
                    .size = {0.4F, 0.7F},
                    .endSize = 0.4F,
                    .spin = {-180, 180}},
                   {.name = "touchSparkle", .layer = Layer::particle});
}

// At 24 drops a second that live 0.4 to 0.5 seconds, about 10 to 12 are in the air at once. The
// strong gravity turns the drops back within that short life, so they hop rather than fly off.
Ref<ParticleSystem> splashes(Obj parent, Color color, float width, const Pose& pose) {
  return particles(parent,
                   {.sprites = {art::effects::drop, art::effects::dot},
                    .colors = {color, color, Color{}},
                    .rate = 24,
                    .loop = true,
                    .area = {width, 0.15F},
                    .spread = 50,
                    .life = {0.4F, 0.5F},
                    .speed = {2.6F, 3.8F},
                    .gravity = 13,
                    .size = {0.3F, 0.55F},
                    .pointsAhead = true},
                   pose);
}

// Slow flakes with a longer life: at 20 a second and 0.9 to 1.5 seconds each, some 18 to 30 are in
// view at once. A higher rate or a longer life thickens the cloud in proportion.
Ref<ParticleSystem> frost(Obj parent, Vec2 area, const Pose& pose) {
  return particles(parent,
                   {.sprites = {art::effects::snowflake, art::effects::snowflake, art::effects::sparkle},
                    .colors = {Color{}, Color{}, rgb(0x7fd0ff)},
                    .rate = 20,
                    .loop = true,
                    .area = area,
                    .life = {0.9F, 1.5F},
                    .speed = {0.3F, 1.2F},
                    .gravity = 0.7F,
                    .size = {0.5F, 1.1F},
                    .spin = {-90, 90},
                    .fade = 0.5F},
                   pose);
}

}  // namespace scenes::props
