// The stand mixer: a machine with a steel bowl, up to four round buttons on its base and a lever on its side, each of
// which runs it while it is held. Its box shapes are off.
//
//   const props::Mixer mixer = props::mixer(table, {.buttons = 4, .tints = layers}, {.name = "machineM", .at = ...});
//   level->machineM = mixer.machine;
#pragma once

#include <array>
#include <cstdint>

#include "scenes/stage.h"

namespace scenes::props {

struct MixerLook {
  static constexpr int kMostButtons = 4;

  int buttons = kMostButtons;  // named "btn1" up, from the left, each with its own colour
  bool handle = false;         // the lever, named "handle"
  Color mixture = rgb(0xffffff);
  Color topping = rgb(0xffffff);  // what lies on the mixture as it is poured in
  // The layers that whip up one after the other, as many as there are buttons, or one for the lever.
  std::array<Color, kMostButtons> layers{rgb(0xffffff), rgb(0xffffff), rgb(0xffffff), rgb(0xffffff)};
};

struct Mixer {
  // The machine's first children, which steps rely on.
  enum Part : std::uint8_t {
    mixture,   // what is poured in: it starts at scale 0, and a scale of 0.36 fills the bowl
    topping,   // over it, seen
    pourSpot,  // a target over the bowl for what is poured in, named "powderCollider"
  };
  static constexpr float kFilled = 0.36F;

  Obj machine;
  Obj bowl;                            // its rim: what a stream poured in should land on
  List<Obj> buttons;                   // from the left
  Obj handle;                          // turns about its hinge; none without `handle`
  List<Obj> layers;                    // in the bowl over the mixture, unseen; each swirls about its middle
  List<Obj> beaters;                   // hang from the head into the bowl and may spin
  List<Ref<ParticleSystem>> splashes;  // one for each layer, in its colour, from the bowl
};

// The pose places the middle of the bowl's seat.
Mixer mixer(Obj parent, const MixerLook& look, const Pose& pose);
// Where a stream that pours into it lands.
Vec2 mixerMouth();

}  // namespace scenes::props
