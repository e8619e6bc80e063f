/*
 * Builds the stove as a body with three children, made in the order contents, flame, knob, because
 * Stove::Part indexes them by that order. Handles to the body and its parts go back to the caller,
 * and nothing is kept here.
 */
#include "scenes/props/stove.h"

#include "art/kitchen.h"
#include "scenes/props/counter.h"

namespace scenes::props {
namespace {

constexpr Vec2 kKnobPlace{0, -1};

Ref<ParticleSystem> burner(Obj parent) {
  return particles(parent,
                   {.sprites = {art::kitchen::flame},
                    .colors = {rgb(0xffffff), rgb(0xfff0c4), rgb(0xffd9a8)},
                    .rate = 60,
                    .loop = true,
                    .area = {3.2F, 0.05F},  // wider than a pot's foot, so that the flames show around it
                    .direction = 90,
                    .spread = 14,
                    .life = {0.3F, 0.5F},
                    .speed = {0.8F, 1.3F},
                    .size = {0.45F, 0.8F},
                    .endSize = 0.3F,
                    .fade = 0.5F},
                   {.name = "flame", .at = {0, 0.02F}, .order = kStoveOrder + 1});
}

}  // namespace

Stove stove(Obj parent, const Pose& pose, std::optional<Sprite> contents) {
  const Obj body = sprite(parent, art::kitchen::stove, ordered(pose, kStoveOrder));
  box(body, {3.9F, 2.3F}, {0, -0.9F}, Starts::off);
  // Either branch makes exactly one child, so the flame stays child 1 and the knob child 2. A
  // given picture starts at alpha 0 and order 46, above the flames at 31.
  const Obj held = contents ? sprite(body, *contents,
                                     {.name = "contents", .at = kOnTheGrate, .alpha = 0, .order = kOnStoveOrder + 1})
                            : group(body, {.name = "contents", .at = kOnTheGrate});
  const Ref<ParticleSystem> flames = burner(body);
  const Obj knob = sprite(body, art::kitchen::stoveKnob, {.name = "knob", .at = kKnobPlace, .scale = 0.8F, .lift = 2});
  return {body, held, flames, knob};
}

}  // namespace scenes::props
