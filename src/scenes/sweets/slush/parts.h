// What the stages of the slush scenes share: their colours, their draw orders and the pieces that are used twice.
#pragma once

#include <array>
#include <string>

#include "game/levels/slush/slush.h"
#include "game/stages/slush_glass.h"
#include "scenes/stage.h"

namespace scenes::slush {

// Yellow, orange, green and blue: the order of the bowls, bottles, tanks and taps, and of the pictures' variants.
inline constexpr int kColours = SlushGlass::kColours;
inline constexpr std::array<Color, kColours> kTints{rgb(0xffdd3c), rgb(0xff9a3d), rgb(0x74d957), rgb(0x55bdff)};

// From the steps' places for the big bowl, and for all that it meets, to the middle of the counter.
inline constexpr Vec2 kForward{0, -0.55F};

inline constexpr int kMachineOrder = 20;
inline constexpr int kGlassOrder = 30;
// The parts of a glass, from back to front. The taps' streams and the straw run at 0, inside it.
inline constexpr int kGlassBackLift = -1;
inline constexpr int kSlushLift = 1;
inline constexpr int kGlassFrontLift = 2;
inline constexpr int kToppingLift = 3;

// Where the level puts the full glass. The glasses are drawn at the size they have there, with the mouth at kMouth.
inline constexpr Vec2 kServed{-1.5F, -1.2F};
inline constexpr float kMouth = 2.1F;
inline constexpr float kFoot = -1.8F;
// The size of a glass under a machine, relative to the machine's.
inline constexpr float kGlassUnderTap = 0.55F;
// The height of its pivot then, over the machine's foot.
inline constexpr float kSpotHeight = 0.58F - kFoot * kGlassUnderTap;

// In the order in which they have to be called.
void layOutBowls(level1& level);
void layOutMachine(level1& level);
void layOutTreat(level1& level);

struct Machine {
  List<Obj> tanks;  // at their mouths, tagged as targets, with their shapes off
  List<Obj> slush;  // what the tanks hold
  List<Obj> taps;
  List<Obj> spots;  // where a glass's pivot goes under each tap
  List<Ref<ParticleSystem>> streams;
};

// How the taps are handled: by whose drag tool, and at which angle a closed tap's object rests. Its picture is always
// drawn upright when closed.
struct Taps {
  std::string tag;
  Obj (*handled)(Obj tap) = nullptr;  // by the rainbow slush's drag tool, if not given
  float restAngle = 0;
};

// The pose places the middle of its foot.
Machine machine(Obj parent, Sprite shell, const Taps& taps, const Pose& pose);
// Gives the hand a clip that visits the taps from left to right, of a machine that will stand there, that large.
void hintAtTaps(Obj hand, std::string clip, Vec2 foot, float size);
// Lets the stage pour from this machine.
void connect(SlushGlass& stage, const Machine& machine);
// Makes the stage's four layer templates for one glass.
void layerTemplates(SlushGlass& stage, int glass, const std::array<Picture, kColours>& pictures);
// The area that takes stamps, as the glass's next child. Its shape is off.
Obj stampingArea(Obj glass, std::string name, Sprite slush);

}  // namespace scenes::slush
