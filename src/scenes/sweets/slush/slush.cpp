#include "scenes/sweets/slush/slush.h"

#include "art/kitchen.h"
#include "scenes/builders.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/props/kitchen.h"
#include "scenes/sweets/slush/parts.h"

namespace scenes {

Ref<level1> layOutSlush(props::CardPlace card) {
  const auto level = group(kStage, {.name = "level1"})->add<level1>();
  props::kitchen(level, art::kitchen::backdrop, card);
  slush::layOutBowls(*level);
  slush::layOutMachine(*level);
  slush::layOutTreat(*level);
  if (card != props::CardPlace::middle) slush::makeRoomForTheCard(*level);
  props::chef(*level, [level] {
    using props::isOnStage;
    const bool mixing = isOnStage(level->creamBowl[0]) && !isOnStage(level->hanger3);
    return isOnStage(level->cutting.CuttingTray) || isOnStage(level->ice.hammer) || mixing ||
           isOnStage(level->decoration.gridBtns) || isOnStage(level->iceCreamEat);
  });
  return level;
}

void buildSlush() {
  layOutSlush();
}

}  // namespace scenes
