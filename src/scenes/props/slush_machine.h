// The slush machine: four tanks over four taps, each tap streaming into a glass that stands under it, and the glass's
// layers drawn from the bottom up as the slush-glass stage fills them. Any recipe that fills a glass at the taps lays
// out this machine, and gives only its size, its place, its taps' tag and how a tap is handled.
#pragma once

#include <array>
#include <string>

#include "game/stages/slush_glass.h"
#include "scenes/props/fruits.h"
#include "scenes/stage.h"

namespace scenes::props {

// Strawberry pink, orange, kiwi green and plum purple: the order of the bowls, bottles, tanks and taps, and of the
// pictures' variants. They are the colours of the fruit, so that a juice keeps its fruit's colour from the jug to the
// glass.
inline constexpr int kSlushColours = SlushGlass::kColours;
inline constexpr std::array<Color, kSlushColours> kSlushTints{kStrawberry.juice, kOrange.juice, kKiwi.juice,
                                                              kPlum.juice};

inline constexpr int kSlushMachineOrder = 20;
inline constexpr int kSlushGlassOrder = 30;
// The parts of a glass, from back to front. The taps' streams and the straw run at 0, inside it.
inline constexpr int kGlassBackLift = -1;
inline constexpr int kSlushLift = 1;
inline constexpr int kGlassFrontLift = 2;
inline constexpr int kToppingLift = 3;

// A glass is drawn with its mouth at kGlassMouth and its foot at kGlassFoot, over its pivot.
inline constexpr float kGlassMouth = 2.1F;
inline constexpr float kGlassFoot = -1.8F;
// The size of a glass under a machine, relative to the machine's.
inline constexpr float kGlassUnderTap = 0.55F;
// The height of its pivot then, over the machine's foot.
inline constexpr float kSpotHeight = 0.58F - kGlassFoot * kGlassUnderTap;
// Where a small bowl's stream aims on a tank, from its pivot.
inline constexpr Vec2 kTankAim{0, -0.4F};

struct SlushMachine {
  List<Obj> tanks;  // at their mouths, tagged as targets, with their shapes off
  List<Obj> slush;  // what the tanks hold
  List<Obj> taps;
  List<Obj> spots;  // where a glass's pivot goes under each tap
  List<Ref<ParticleSystem>> streams;
};

// How the machine is handled: its tanks' tag, its taps' tag, the drag tool that handles a tap, and at which angle a
// closed tap's object rests. Its picture is always drawn upright when closed.
struct SlushTaps {
  std::string tankTag;
  std::string tag;
  Obj (*handled)(Obj tap) = nullptr;
  float restAngle = 0;
};

// The pose places the middle of its foot.
SlushMachine slushMachine(Obj parent, Sprite shell, const SlushTaps& taps, const Pose& pose);
// Gives the hand a clip that visits the taps from left to right, of a machine that will stand there, that large.
void hintAtTaps(Obj hand, std::string clip, Vec2 foot, float size);
// The same, and once a tap has poured, the hand holds on the leftmost of the machine's taps that has not, while the
// taps are open: it shows what is left to pour rather than a tap that is done.
void hintAtTapsLeft(Obj hand, const std::string& clip, Vec2 foot, float size, const List<Obj>& taps);
// Lets the stage pour from this machine.
void connect(SlushGlass& stage, const SlushMachine& machine);
// The glass that stands under the taps is not also in the cabinet: the cubby of the stage's current glass stays empty
// while that glass is shown, however often the cabinet shows its glasses again, until another is chosen in its place.
// The cabinet's glasses carry `tag` and the names of the stage's glasses.
void chosenLeavesItsCubby(Obj cabinet, const std::string& tag, SlushGlass& stage);
// Makes the stage's four layer templates for one glass.
void layerTemplates(SlushGlass& stage, int glass, const std::array<Picture, kSlushColours>& pictures);

}  // namespace scenes::props
