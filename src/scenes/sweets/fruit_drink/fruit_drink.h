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

// Once the drink is served beside the card, it is tasted: two sips through the straw lower its layers, which stand on
// the glass's foot, and what floats in it sinks with them.
void tasteInSips(level8& level, Obj glass, List<Obj> layers, Obj floating);

}  // namespace fruit_drink

// Everything that the drink's road uses, from the cutting board to the decoration.
fruit_drink::Scene layOutFruitDrink();

}  // namespace scenes
