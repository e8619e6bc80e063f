// Things that freeze and hold ice: moulds, ice trays, bowls and the wrapper that ice is crushed in, the scoop that
// spoons it, and the sticks that go into a frozen treat. Their box shapes are off.
#pragma once

#include <array>

#include "scenes/props/streams.h"
#include "scenes/stage.h"

namespace scenes::props {

// A popsicle mould of soft plastic, tagged "Finish". Its children:
struct Mould {
  enum Part : std::uint8_t {
    piece0,  // the three pieces that go in, each hidden 1.4 above where it settles
    piece1,
    piece2,
    colour,  // what is being poured, unseen; its child 0 is the colour that has settled, unseen too
    water,   // grows from the mould's floor, from scale 0 to about 0.42, and is switched off until then
    frozen,  // the frost, unseen
  };
  static constexpr float kPieceDrop = 1.4F;
  static constexpr float kWaterFull = 0.42F;
};
Obj mould(Obj parent, const std::array<Sprite, 3>& pieces, const Pose& pose);

// An ice tray of one of four styles, named "trayIce". Its children 0 to 3 are its cells, tagged "mask", whose water
// grows to full size from a small scale, and is switched off until then. A cell is what the jug meets, and a shape
// of no size meets nothing, so the water never starts at 0.
inline constexpr int kTrayStyles = 4;
struct IceTray {
  static constexpr float kEmptyCell = 0.3F;
};
Obj iceTrayToFill(Obj parent, const Pose& pose);
// Where a tray style shows in a grid of choices.
Obj trayStyle(Obj parent, int style, const Pose& pose);

// A cloth bag that ice is crushed in, named "wrapper". Its children:
struct Wrapper {
  enum Part : std::uint8_t {
    cube0,  // the four cubes that fall in, each hidden 1 above where it lands
    cube1,
    cube2,
    cube3,
    crushed,  // unseen
    front,
    flap,   // folds up about its top edge: a y scale of 0.7 shows the bag open
    spill,  // the stream of a tip to the left
  };
  static constexpr float kCubeDrop = 1;
};
Obj wrapper(Obj parent, Landing landing, const Pose& pose);

// A scoop of crushed ice, named "spoonIce": its children 0 to 2 are the lumps that it carries, hidden.
Obj iceScoop(Obj parent, const Pose& pose);

// A machine that crushes ice into a bowl below it while it is held, named "machine". Its box shape is off.
struct Crusher {
  Obj machine;               // the pose places its spout
  Obj handle;                // turns about its hub
  Ref<ParticleSystem> snow;  // from the spout
};
Crusher crusher(Obj parent, const Pose& pose);

// Sticks for a frozen treat, which differ in shape.
inline constexpr int kSticks = 4;
Obj stick(Obj parent, int kind, const Pose& pose);

// A tray of ice cubes from the fridge, one child per cell.
Obj iceTray(Obj parent, const Pose& pose);

// A glass bowl that cubes are tipped into, crushed in with the hammer, and poured from to the left. Children, which
// steps rely on: 0 the block of cubes, hidden; 1 the crushed ice, hidden and sunk; 2 the stream.
Obj iceBowl(Obj parent, Landing landing, const Pose& pose);

}  // namespace scenes::props
