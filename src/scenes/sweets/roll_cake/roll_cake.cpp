// The chocolate roll cake scene: the whole recipe, from the shop to the last bite.
#include "scenes/sweets/roll_cake/roll_cake.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/frame/heart_beat.h"
#include "scenes/builders.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/sweets/beside_the_card.h"

namespace scenes {
namespace roll_cake {

Obj counterOf(Ref<level3> level) {
  const Obj existing = level->object()->find("counter");
  return existing ? existing : group(level->object(), {.name = "counter", .at = kOnTheCounter});
}

// Each beat is followed by a pause: several things beat at once on the shelf, and each is large to draw again.
void addHeartbeat(Obj object, float pause) {
  const auto beat = object->add<HeartBeatAnimationEffect>();
  beat->intensity = 1.08F;
  beat->animSpeed = 0.8F;
  beat->delay = pause;
  beat->setEnabled(false);
}

// Left of this, a thing stands in the chef's corner.
constexpr float kCornerEdge = -3.5F;

// This kitchen celebrates every finished step with one and the same burst, never one drawn at random.
void keepOneBurst(level3& level) {
  for (std::size_t i = 1; i < level.explosion.size(); ++i) level.explosion[i]->object()->destroy();
  level.explosion.resize(1);
  // Near the work and no further, so that it stays off the faces of the chef and the children.
  level.explosion[0]->emitter.speed = {1.5F, 4.5F};
  level.explosion[0]->emitter.burst = 30;
  // Its stars fan upwards and fade where they fly: none rains down on to the children who come to eat.
  level.explosion[0]->emitter.gravity = 0;
  level.explosion[0]->emitter.direction = 90;
  level.explosion[0]->emitter.spread = 180;
}

}  // namespace roll_cake

namespace roll_cake {

void StageLayout::operator()(RecipeStage stage, const std::function<void()>& layOut) const {
  if (shows_.contains(stage)) {
    layOut();
  } else {
    world().buildLater(layOut);
  }
}

Ref<level3> layOutRecipe(const std::function<void(Ref<level3>, const props::Kitchen&)>& more,
                         const RecipeStages& shows) {
  const auto level = group(kStage, {.name = "level3"})->add<level3>();
  const props::Kitchen kitchen = props::kitchen(level);
  keepOneBurst(*level);
  // The rolls are eaten by the end: the card stands in the middle with the chef, in front of the confetti.
  ending::confettiBehindTheCard(*level);
  // The chef cheers a little smaller and further to the left here, so that her raised hand stays off the card and she
  // stands in front of the first child alone, leaving the face of the one beside free.
  if (const Obj chef = level->levelUp->find("chef")) {
    constexpr Vec3 kBesideTheCard{-512, -385, 0};
    constexpr float kChefSize = 0.95F;
    chef->setLocalPosition(kBesideTheCard);
    chef->setScale({kChefSize, kChefSize, 1});
  }
  // It starts just under the banner, so that none of it is seen over the banner.
  level->explosion1->object()->setLocalPosition({0, 4.2F});
  // A picture of a stage that play never comes to waits for it: the roll cakes' second set alone is large.
  const StageLayout stages(shows);
  const auto stage = [&](RecipeStage which, void (*layOut)(Ref<level3>, const props::Kitchen&)) {
    stages(which, [&] { layOut(level, kitchen); });
  };
  stage(RecipeStage::shop, roll_cake::layOutShop);
  stage(RecipeStage::chocolate, roll_cake::layOutChocolate);
  roll_cake::layOutBatter(level, kitchen, stages);
  roll_cake::layOutFridge(level, kitchen, stages);
  stage(RecipeStage::toppings, roll_cake::layOutToppings);
  stage(RecipeStage::baking, roll_cake::layOutBaking);
  stage(RecipeStage::rolling, roll_cake::layOutRolling);
  stage(RecipeStage::glaze, roll_cake::layOutGlaze);
  stage(RecipeStage::serving, roll_cake::layOutServing);
  if (more) more(level, kitchen);
  // The glass's decorations have their column of categories there too, and the children who come to eat stand there.
  // The second set's spoon rests there between stirs, its cutting board reaches across and its cupboard of glasses
  // stands there; the bowl of chocolate and the jars of juice wait there at times. Those are asked for as play goes,
  // as some are built only once it comes.
  props::chef(*level, [level] {
    const std::array onTheLeft{level->shopping.shelf,
                               level->batter.milk,
                               level->batter.sugar,
                               level->batter.powder2,
                               level->bowl3,
                               level->machine3,
                               level->secondSet.glassDecoration.gridBtns,
                               level->cakeEat,
                               level->secondSet.spoon,
                               level->secondSet.cutting.CuttingTray,
                               level->secondSet.slushMachine.gridWaffles};
    const auto inTheCorner = [](Obj thing) { return props::isOnStage(thing) && thing->position().x < kCornerEdge; };
    return std::ranges::any_of(onTheLeft, props::isOnStage) || inTheCorner(level->bowl2) ||
           std::ranges::any_of(level->secondSet.jars, inTheCorner);
  });
  return level;
}

}  // namespace roll_cake

void buildRollCake() {
  roll_cake::layOutRecipe();
}

}  // namespace scenes
