// The two cupcake scenes: the whole recipe, and a shorter one that starts with the shape press.
#include "scenes/sweets/cupcake/cupcake.h"

#include <algorithm>
#include <array>

#include "scenes/builders.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/sweets/batter_stage.h"
#include "scenes/sweets/beside_the_card.h"
#include "scenes/sweets/cupcake/fruit.h"

namespace scenes {
namespace {

// With the shape press, the batter, its dough and the paper cups filled by hand are never seen.
Ref<level2> layOutRecipe(bool cupsByHand) {
  const auto level = group(kStage, {.name = "level2"})->add<level2>();
  const props::Kitchen kitchen = props::kitchen(level);
  // The cupcake is eaten: the card stands in the middle, and its confetti keeps off its words and the chef.
  ending::confettiBehindTheCard(*level);
  const cupcake::ByHand byHand = [cupsByHand](const std::function<void()>& layOut) {
    if (cupsByHand) {
      layOut();
    } else {
      world().buildLater(layOut);
    }
  };
  byHand([&] {
    batter_stage::layOutBatter(*level, level->batter, [](Obj thing) { return cupcake::item(thing); }, kitchen,
                               {.milkX = 3.07F, .sugarX = 3.07F, .eggHeight = 2.3F});
  });
  cupcake::layOutCups(level, kitchen, byHand);
  cupcake::layOutCream(level, kitchen);
  cupcake::layOutBaking(level, kitchen);
  cupcake::layOutServing(level, kitchen);
  layOutFruit(level, kitchen.sounds);
  // The oven is there too: its gauge comes to her corner as soon as the tray is in, and she is gone by then.
  const std::array onTheLeft{level->cutting.CuttingTray, level->syringes.hanger,     level->oven.barOven,
                             level->oven.Oven,           level->syringes.hangerCone, level->decoration.gridBtns,
                             level->cupCakeEat};
  // She steps away while the paper cups are filled beside her too, so that their cheers never cover her face.
  props::chef(*level, [onTheLeft, level] {
    return std::ranges::any_of(onTheLeft, props::isOnStage) || std::ranges::any_of(level->cups, props::isOnStage) ||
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
