// The two cupcake scenes: the whole recipe, and a shorter one that starts with the shape press.
#include "scenes/sweets/cupcake/cupcake.h"

#include <algorithm>
#include <array>
#include <vector>

#include "scenes/builders.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/props/later_stage.h"
#include "scenes/sweets/batter_stage.h"
#include "scenes/sweets/beside_the_card.h"
#include "scenes/sweets/cupcake/fruit.h"

namespace scenes {
namespace {

// With the shape press, the batter, its dough and the paper cups filled by hand are never seen; by hand, they are done
// with once the fruit comes. The fruit, its board and its juices are done with once the syringes come, and the
// decorating and the eating wait until the oven comes: together they do not fit in the memory that the game may take.
Ref<level2> layOutRecipe(bool cupsByHand) {
  const auto level = group(kStage, {.name = "level2"})->add<level2>();
  const props::Kitchen kitchen = props::kitchen(level);
  // The cupcake is eaten: the card stands in the middle, and its confetti keeps off its words and the chef.
  ending::confettiBehindTheCard(*level);
  std::vector<int> byHandStages;
  const cupcake::ByHand byHand = [&byHandStages](const std::function<void()>& layOut) {
    byHandStages.push_back(world().buildLater(layOut));
  };
  byHand([&] {
    batter_stage::layOutBatter(*level, level->batter, [](Obj thing) { return cupcake::item(thing); }, kitchen,
                               {.milkX = 3.07F, .sugarX = 3.07F, .eggHeight = 2.3F});
  });
  cupcake::layOutCups(level, kitchen, byHand);
  cupcake::layOutCream(level, kitchen);
  cupcake::layOutBaking(level, kitchen);
  const int serving = world().buildLater([&] { cupcake::layOutServing(level, kitchen); });
  props::nearStageWhen(serving, [oven = level->oven.Oven] { return props::isOnStage(oven); });
  const int fruit = world().buildLater([&] { layOutFruit(level, kitchen.sounds); });
  world().nearStage(fruit);
  props::leaveStageWhen(fruit, [level] { return props::isOnStage(level->syringes.hanger); });
  for (const int stage : cupsByHand ? byHandStages : std::vector<int>{}) {
    world().nearStage(stage);
    props::leaveStageWhen(stage, [board = level->cutting.CuttingTray] { return props::isOnStage(board); });
  }
  // The oven is there too: its gauge comes to her corner as soon as the tray is in, and she is gone by then.
  const std::array onTheLeft{level->cutting.CuttingTray, level->syringes.hanger,     level->oven.barOven,
                             level->oven.Oven,           level->syringes.hangerCone, level->decoration.gridBtns,
                             level->cupCakeEat};
  // She steps away while the paper cups are filled beside her too, so that their cheers never cover her face.
  props::chef(*level, [onTheLeft, level] {
    return std::ranges::any_of(onTheLeft, props::isOnStage) || std::ranges::any_of(level->cups, cupcake::isSeen) ||
           std::ranges::any_of(level->itemP, props::isOnStage);
  });
  return level;
}

}  // namespace

void buildCupcake() {
  layOutRecipe(true);
}

void buildCupcakeShapes() {
  const Ref<level2> level = layOutRecipe(false);
  cupcake::layOutShapePress(level);
  level->openWith(&level2::shapesCome);
}

}  // namespace scenes
