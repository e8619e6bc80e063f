// The fruit drink's kitchen, for the scenes that play the drink after something else.
#pragma once

#include "game/levels/fruit_drink/fruit_drink.h"
#include "scenes/props/kitchen.h"

namespace scenes {
namespace fruit_drink {

struct Scene {
  Ref<level8> level;
  props::Kitchen kitchen;
};

// What is put on top of the drink: the rim's place, the rim pictures that float on the drink (cream and foam, not a
// sugared or dipped brim), and the lift that puts it under the glass's front once it has sunk into the glass.
struct Topping {
  Obj rim;
  List<Sprite> floats;
  int sunkLift = 0;
};
// The cream, foam and heart that float on this kitchen's drinks.
List<Sprite> floatingRims();

// Once the drink is served beside the card, it is tasted: two sips through the straw lower its layers, which stand on
// the glass's foot, and what floats in it goes down with them and is drunk too, a floating topping with the last sip.
void tasteInSips(level8& level, Obj glass, List<Obj> layers, Obj floating, const Topping& topping);

}  // namespace fruit_drink

// Everything that the drink's road uses, from the cutting board to the decoration.
fruit_drink::Scene layOutFruitDrink();

}  // namespace scenes
