// The bakery's mixing scenes, on the narrow stage: the room, the completion panel, and the dough's bowl and
// ingredients, which every mixing scene has.
#pragma once

#include <array>
#include <optional>

#include "game/levels/cake_making/cake_making.h"
#include "scenes/props/fruits.h"
#include "scenes/props/item.h"
#include "scenes/props/kitchen.h"

namespace scenes::cake_making {

// Something to carry to a target. It waits out of sight, its shape on, until its step brings it in and offers it.
inline Obj item(Obj object) {
  props::draggable<MakingDrag, MakingCollider>(object);
  arm(object);
  return object;
}

// The room, the bar, the sounds and the panel, which ends the scene where it is told; the camera and the walls of the
// narrow stage.
Ref<CakeMakingManager> makingRoom(props::CardPlace card = props::CardPlace::wall);
// The dough as it is mixed: the cupcakes' batter, a light vanilla cream as flour, milk, egg and white sugar make, which
// the cupcake oven pours; and the donuts' dough, the same pale things worked with the mixer, a little yellower with
// the egg beaten through it, which the donut oven pours. Neither may look browner than what went in.
inline constexpr Color kCakeDough = rgb(0xfff2c4);
inline constexpr Color kDonutDough = rgb(0xffeeb8);
// The bowl, the flour, the water, the egg, the milk and the sugar, and the spoon or the hand mixer.
void layOutDough(CakeMakingManager& level, bool handMixer, Color dough = kCakeDough);
// The board, the knife, the four fruits, the shake machine with its button, and the hints that go with them. The four
// fruits of the dough share a plate; a milkshake's one fruit has the board to itself and is cut larger.
inline constexpr float kFruitScale = 0.5F;
void layOutFruit(CakeMakingManager& level, const std::array<props::Fruit, 4>& kinds, float fruitScale = kFruitScale);
// The spoon, held in a pan, is drawn this far above the pan's own order: over what it holds, behind its rim. Let go, it
// is drawn behind the stove the pan stands on, so that it never covers the stove's face, until it lies at `rest`, in
// front of the stove's feet.
void worksInThePan(Obj tool, Obj pan, int lift, Obj stove, Vec3 rest);
// The machine, its jug and its motor drawn at another scale than a milkshake's.
void drawnLarger(Obj machine, float scale);
// The blended fruit in the machine's jug goes down as the jug pours it out, rather than fading.
void drainsDown(Obj machine);

// The dough that the full dough scene has mixed, which the plain oven that comes next bakes. A mixing scene that opens
// forgets the last one.
void carryToTheOven(Color batter);
std::optional<Color> carriedToTheOven();

}  // namespace scenes::cake_making
