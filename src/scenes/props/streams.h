// What is poured: powder, grains, liquid and cream. A step only plays and stops a stream; wherever a small hand holds
// the vessel, the stream arcs from its spout into the target.
//
//   const auto milk = props::stream(bottle, {0, 1.5F}, {Flow::liquid, rgb(0xffffff)});
//   props::aim(milk, {.targets = {bowl}, .at = {0, 0.7F}, .width = 2});
#pragma once

#include <cstdint>

#include "scenes/stage.h"

namespace scenes::props {

struct Flow {
  // chocolate: squares, untinted; ribbon: a thick batter that runs smooth and glossy, thinning as it falls
  enum Kind : std::uint8_t { powder, grains, chunks, liquid, cream, chocolate, ribbon };

  Kind kind = liquid;
  Color color;
  float thickness = 1;
};

// Where a stream ends.
struct Landing {
  List<Obj> targets;  // of several, the one that the vessel is in, or else the nearest whose shape is on
  Vec2 at;            // in the target's own space
  float width = 0;    // of the stretch around `at` on which it may land
  // While it pours, the vessel is drawn with its spout at least this far above the landing, and over it. Its pose and
  // its shape stay under the finger. With 0 it is drawn where it is, as a tap should be.
  float clearance = 1.3F;
  // The stream runs only while the vessel's shape is on the target's, so it never seems to pour while nothing fills.
  bool needsContact = false;
  // The vessel is drawn over the target, as it pours, from the moment it is tipped while its stream is shown, so that
  // a step which tips it before it pours tips it over the target.
  bool hoversTipped = false;
  // The vessel is drawn down as well as up, so that a step which tips it high over the target still pours from just
  // `clearance` above the landing.
  bool lowers = false;
  // Of several targets, the nearest one, up and down as well as across, whether or not its shape is on: for a vessel
  // that a step carries to its pouring place by each target in turn.
  bool nearest = false;
  // Once it stops, what is still in the air runs into the target at once, so that no tail of it is left standing
  // over what it filled.
  bool endsCleanly = false;
  Obj nozzle;  // the part whose shape meets the targets, if that is not the vessel itself
};

// A stream, as the vessel's next child, drawn just behind it. Until it is aimed it falls straight down.
Ref<ParticleSystem> stream(Obj vessel, Vec2 spout, const Flow& flow);
void aim(Ref<ParticleSystem> stream, Landing landing);
// A vessel is drawn tipped on to this lean, in degrees, while it pours: a bottle pours mouth down. Held at a slant, it
// tips on the way it is held; held upright, to the left, or to the right for a lean below 0.
void tipWhilePouring(Ref<ParticleSystem> stream, float lean);
// The same, for a vessel that may be held at a slant either way: tipped to the right, it tips on further to the right.
void tipWhilePouringEitherWay(Ref<ParticleSystem> stream, float lean);
// Gives a rope of liquid or cream another colour, from its next drop on, as when a bag is filled with another cream.
void recolour(Ref<ParticleSystem> stream, Color color);

}  // namespace scenes::props
