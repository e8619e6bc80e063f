// The stove: one burner under a grate, a knob on the front that lights it, and a place on top for a pot, bowl or pan.
//
//   const props::Stove stove = props::stove(table, {.name = "stove", .at = {0, kParked}});
//   props::standOnStove(bowl, stove);
#pragma once

#include <cstdint>
#include <optional>

#include "scenes/stage.h"

namespace scenes::props {

struct Stove {
  // The body's children, in the order that the steps rely on.
  enum Part : std::uint8_t { kContents, kFlame, kKnob };

  Obj body;                    // box shape off, over the whole stove, so that a press anywhere on it turns the knob
  Obj contents;                // child 0, on the grate: what stands on the stove, or the picture it is given (unseen)
  Ref<ParticleSystem> flames;  // on child 1, under whatever stands on the grate
  Obj knobPicture;             // child 2; a step presses it in by scaling it
};

// What stands on the stove is drawn above the flames and the grate.
inline constexpr int kStoveOrder = 30;
inline constexpr int kOnStoveOrder = 45;

// `contents` is a picture that a step fades in on the grate, such as oil in a pan; without one, child 0 is an empty
// place that things can be put in.
Stove stove(Obj parent, const Pose& pose, std::optional<Sprite> contents = {});

// Where a vessel's foot stands on the grate, in the stove's own space.
inline constexpr Vec2 kOnTheGrate{0, 0.1F};

}  // namespace scenes::props
