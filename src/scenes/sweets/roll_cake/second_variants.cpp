// The roll cake scenes that open at a step of the second set. Each lays out the whole recipe and the second set, sets
// the counter as that step finds it, and goes on from there to the end panel.
#include "game/levels/level3/level3.h"
#include "scenes/builders.h"
#include "scenes/props/mixer.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "scenes/sweets/roll_cake/second_set.h"

namespace scenes {
namespace {

struct Opened {
  Ref<level3> level;
  roll_cake::SecondSet set;
};

// As the shopping leaves it: the kitchen in place of the shop.
void leaveTheShop(level3& level) {
  level.basket->setLocalPosition({5.85F, -10.65F});
  level.shelf->hide();
  level.book->hide();
  for (const Obj bought : level.itemP1) bought->hide();
  level.table->parent()->child(1)->hide();
  level.table->parent()->child(0)->show();
  level.bgmixing->parent()->child(2)->hide();
  level.bgmixing->parent()->child(3)->hide();
}

Opened layOut() {
  Opened opened;
  opened.level = roll_cake::layOutRecipe([&opened](Ref<level3> level, const props::Kitchen& kitchen) {
    opened.set = roll_cake::layOutSecondSet(level, kitchen);
  });
  leaveTheShop(*opened.level);
  return opened;
}

// Once the slush is poured, the rolled cake comes on its plate for the cups, the sprinkles and the eating.
void cakeComesWithTheSlush(const Opened& opened) {
  const Obj plate = opened.level->plateRool;
  for (const Obj roll : opened.level->roolP) roll->show();
  opened.set.slushStage->handedOver.add([plate] { slide(plate, {-2.23F, 0.44F}, 0.7F); });
}

}  // namespace

// The batter goes into the mixer, whose cream is poured into four bowls, juiced, stirred and made into a slush.
void buildRollCakeMixer() {
  const auto [level, set] = layOut();
  const Obj batter = level->bowl->child(level3::kBatterLayer);
  batter->setAlpha(1);
  level->bowl->setLocalPosition({-1.23F, -8});
  props::aim(streamOf(level->bowl, level3::kBatterStream),
             {.targets = {level->machineM}, .at = props::mixerMouth(), .width = 1, .clearance = 0});
  level->crushedChoclate->setAlpha(1);
  props::aim(streamOf(level->bowl2, 1),
             {.targets = level->creamBowl, .at = {0, 0.6F}, .width = 0.5F, .clearance = 1.4F, .needsContact = true});
  cakeComesWithTheSlush({level, set});
  level->openWith(&level3::mixerCome);
}

}  // namespace scenes
