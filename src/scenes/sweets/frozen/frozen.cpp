// The frozen slush, from the fruit to the end panel.
#include "scenes/sweets/frozen/frozen.h"
#include "scenes/builders.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"

namespace scenes {
namespace {

// Builds the level's group on the stage, has each layout step add its props to the one shared
// level5, then gives the chef a test of what is on stage.
Ref<level5> layOutRecipe() {
  const auto level = group(kStage, {.name = "level5"})->add<level5>();
  const props::Kitchen kitchen = props::kitchen(level);
  frozen::layOutFruit(*level, kitchen);
  frozen::layOutMoulds(*level, kitchen);
  frozen::layOutIce(*level, kitchen);
  frozen::layOutBatter(*level, kitchen);
  frozen::layOutMachines(*level);
  frozen::layOutGlass(*level, kitchen);
  frozen::layOutServing(*level, kitchen);
  props::chef(*level, [level] {
    using props::isOnStage;
    // Any one match is enough; bowlIce2 alone must also be left of centre, so at x = 2 it doesn't
    // count, at x = -2 it does.
    return isOnStage(level->cutting.CuttingTray) || isOnStage(level->hanger) || isOnStage(level->jug3) ||
           (isOnStage(level->bowlIce2) && level->bowlIce2->position().x < 0) || isOnStage(level->hangerDec) ||
           isOnStage(level->decoration.gridBtns);
  });
  return level;
}

}  // namespace

void buildFrozenSlush() {
  layOutRecipe();
}

}  // namespace scenes
