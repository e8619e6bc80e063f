// The two cupcake scenes: the whole recipe, and a shorter one that starts with the shape press.
#include "scenes/sweets/cupcake/cupcake.h"

#include "scenes/builders.h"
#include "scenes/sweets/cupcake/fruit.h"

namespace scenes {
namespace {

Ref<level2> layOutRecipe() {
  const auto level = group(kStage, {.name = "level2"})->add<level2>();
  const props::Kitchen kitchen = props::kitchen(level);
  cupcake::layOutBatter(level, kitchen);
  cupcake::layOutCups(level, kitchen);
  cupcake::layOutCream(level, kitchen);
  cupcake::layOutBaking(level, kitchen);
  cupcake::layOutServing(level, kitchen);
  layOutFruit(level, kitchen.sounds);
  return level;
}

}  // namespace

void buildCupcake() {
  layOutRecipe();
}

void buildCupcakeShapes() {
  const Ref<level2> level = layOutRecipe();
  cupcake::layOutShapePress(level);
  level->openWith(&level2::shapesCome);
}

}  // namespace scenes
