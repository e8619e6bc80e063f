#include "scenes/sweets/slush/slush.h"

#include "scenes/builders.h"
#include "scenes/props/kitchen.h"
#include "scenes/sweets/slush/parts.h"

namespace scenes {

Ref<level1> layOutSlush() {
  const auto level = group(kStage, {.name = "level1"})->add<level1>();
  props::kitchen(level);
  slush::layOutBowls(*level);
  slush::layOutMachine(*level);
  slush::layOutTreat(*level);
  return level;
}

void buildSlush() {
  layOutSlush();
}

}  // namespace scenes
