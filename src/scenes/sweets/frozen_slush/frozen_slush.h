// The stages of the frozen slush, each laid out in a file of its own, in the order in which they have to be called.
#pragma once

#include "game/levels/frozen_slush/frozen_slush.h"
#include "scenes/props/item.h"
#include "scenes/props/kitchen.h"

namespace scenes::frozen {

// What pulses in this kitchen holds still for a while after each beat: its bowls, jars and plates are large, and a
// screen drawn in part costs what moves.
inline constexpr float kPulseRest = 2.0F;

// Something to carry to a target.
inline Obj item(Obj object, props::Handling handling = {}) {
  handling.rest = kPulseRest;
  return props::draggable<level5DragTool, level5Collider>(object, handling);
}

// Something that is only pressed.
inline Obj pressable(Obj object, props::Handling handling = {.pulses = false}) {
  return props::draggable<level5DragTool>(object, handling);
}

// A thing that the steps only arm shows itself when it is armed.
void showWhenArmed(Obj watcher, Obj thing);

// The glass's child that holds the ice cream of the machine's cups, after the children that the level knows.
inline constexpr int kScoops = 10;

// The place that the grids of choices come to, less the steps' offset.
inline constexpr Vec2 kGridPlace{5.65F, -0.55F};

void layOutFruit(level5& level, const props::Kitchen& kitchen);
void layOutMoulds(level5& level, const props::Kitchen& kitchen);
void layOutIce(level5& level, const props::Kitchen& kitchen);
void layOutBatter(level5& level, const props::Kitchen& kitchen);
void layOutMachines(level5& level);
// The batter bowl's stream falls into the ice-cream machine's cups.
void aimBowlAtCups(const level5& level);
// A glass's pictures are drawn this much smaller than the glass, which the level grows to 1.3 once it is full.
inline constexpr float kGlassInner = 0.615F;
// A place among a glass's pictures, in the glass's own units.
inline Vec3 insideTheGlass(Vec2 at) {
  return Vec3{at.x, at.y} * kGlassInner;
}
void layOutGlass(level5& level, const props::Kitchen& kitchen);
// Where the bowl of crushed ice for the glass waits while the glass is chosen and filled: out of view at the left, at
// the height of the counter that it slides in along.
inline constexpr Vec3 kIceBowlWaits{-13.5F, Toppings::kToppingPlaces.iceBowl.y};
// Each frozen mould's fruit, on the slush of the tank of the mould's colour.
void fruitIntoTanks(const List<Obj>& moulds, const List<Obj>& tanks);
// The frozen fruit comes down in the glass's slush as it comes out from under the tap, and the cones of the machine's
// cups stand on a saucer under it once its crushed ice is on.
void crownWithTheIceCream(level5& level, const List<Obj>& tanks);
// The cones of the glass's saucer, if it has one, shared out between the bites of the treat that takes the glass's
// place.
void shareOutTheCones(Obj glass, Obj treat);
// The glass's tick hands the taps to the level's own tick, which hides it.
void tickOpensTheLevelsTaps(level5& level);
// The rack of stamps for the stick, which comes once the stick is chosen.
void layOutStamps(level5& level, const props::Kitchen& kitchen);
void layOutServing(level5& level, const props::Kitchen& kitchen);
// A bite out of a piece of the treat, the shape of `teeth`, hidden until it is shown: at `where` across the piece's
// picture, from its middle (0) to its edges (1), `size` of the picture's width across.
Obj biteMark(Obj piece, Sprite teeth, Vec2 where, float size);
// A copy of pieces with bite marks: each mark takes its bite out of the copy's piece that it lies on.
void marksOnTheirPieces(Obj part);

// The crushed-ice machine, with its spout at `at`.
void layOutCrusher(level5& level, const props::Kitchen& kitchen, Vec2 at);
// For a scene that starts with it standing over the ice bowl, until the bowl leaves.
void standByBowl(level5& level);
// Four small bowls that take glitter, the shakers and the spoon, for a scene that starts with the glitter.
void layOutGlitter(level5& level, const props::Kitchen& kitchen);
// A small bowl whose stirring leaves it juice of this colour, smooth as it was poured, rather than whipped slush.
void stirsSmooth(Obj bowl, Color juice);

// The juicer, its jug and the plates of fruit, for a scene that starts with them. The small bowls of the glitter come
// one by one for the juice.
void layOutJuicer(level5& level);

// For a scene that starts by crushing ice with it, for four bowls.
void crushIntoBowls(level5& level, const props::Kitchen& kitchen);
// A glass bowl's crushed ice stands on the bowl's floor, `size` of its picture, rather than down through its foot.
void standsOnTheFloor(Obj bowl, Vec2 size);

// The stand mixer with its three buttons, the powder that tints it and the second bowl.
void layOutMixer(level5& level);
// For a scene that starts with it: the batter made, the moulds filled, and the bowl washed once it has poured.
void startWithTheMixer(level5& level);

// For a scene that starts by chilling the bowl with the cream for the batter: its pick-up opens the fridge, as a
// glass's does, until the fridge has taken it away.
void chillTheBowl(level5& level);

}  // namespace scenes::frozen
