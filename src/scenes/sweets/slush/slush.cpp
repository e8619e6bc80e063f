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
  if (card != props::CardPlace::middle) {
    slush::makeRoomForTheCard(*level);
  } else {
    slush::endInTheMiddle(*level);
  }
  props::chef(*level, [level] {
    using props::isOnStage;
    const bool mixing = isOnStage(level->creamBowl[0]) && !isOnStage(level->hanger3);
    return isOnStage(level->cutting.CuttingTray) || isOnStage(level->ice.hammer) || mixing ||
           isOnStage(level->decoration.gridBtns) || isOnStage(level->iceCreamEat);
  });
  return level;
}

// The card stands aside, so that the glass drunk to the last drop is seen beside it.
void buildSlush() {
  const Ref<level1> level = layOutSlush();
  // The machine's tanks stand high, under the coins: a finished step's stars fly out sideways and fall, never up.
  for (const Ref<ParticleSystem>& burst : level->explosion) {
    burst->emitter.direction = -90;
    burst->emitter.spread = 180;
    burst->emitter.speed = {2, 8};
  }
}

}  // namespace scenes
