// Racks of piping tools, syringes or cones, that hang in a row and fill any of their targets with cream.
#pragma once

#include <functional>

#include "scenes/stage.h"

namespace scenes::props {

struct Rack {
  const char* name;
  Sprite picture;
  float x;
  Vec2 middle;   // of the picture
  float toolsY;  // of the tools' pivots
  List<Sprite> tools;
  List<Color> colors;
  const char* tag;
  const char* nozzle;
  int nozzleChild;
  float landing;  // how far above a target's middle the cream ends
};

// How a level makes a tool its own, and lets it hear what its nozzle touches.
struct RackMakers {
  std::function<Obj(Obj)> pressable;
  std::function<void(Obj)> hears;
};

// The rack waits under the stage at its x. Each tool is named by its number, is tagged, beats while it is on offer,
// has the stream as child 0 and its nozzle at the child index that the level looks for; its rest is added to `rests`.
Obj fillRack(const Rack& rack, const List<Obj>& targets, List<Obj>& tools, List<Vec3>& rests, const RackMakers& makers);

}  // namespace scenes::props
