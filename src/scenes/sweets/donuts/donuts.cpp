// The donut scene: the whole recipe, from the trolley of ingredients to the last donut.
#include "scenes/sweets/donuts/donuts.h"
#include <algorithm>
#include <memory>
#include <utility>

#include "scenes/builders.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/sweets/beside_the_card.h"

namespace scenes {
namespace donuts {

void sayWhenOffered(Obj item, AudioClip line, std::function<bool()> again) {
  props::soundCue(
      item,
      [item, again = std::move(again), said = std::make_shared<bool>(false)] {
        if (!item->get<Shape>()->enabled() || item->get<DragTool>()->isStop) return false;
        return !std::exchange(*said, true) || (again && again());
      },
      line);
}

}  // namespace donuts

void buildDonuts() {
  const auto level = group(kStage, {.name = "level4"})->add<level4>();
  const props::Kitchen kitchen = props::kitchen(level);
  // The last donut is eaten: the card stands in the middle, and its confetti keeps off its words and the chef.
  ending::confettiBehindTheCard(*level);
  // A finished step's burst is a handful of sparkles round the work, not a cloud over the donuts and the faces beside.
  for (const Ref<ParticleSystem>& burst : level->explosion) {
    burst->emitter.burst = std::min(burst->emitter.burst, 18);
    burst->emitter.speed = {1.5F, 6};
    burst->emitter.size = {0.35F, 0.7F};
  }
  const Obj table = group(level->tableItems, {.name = "table"});
  donuts::layOutBatter(*level, table, kitchen);
  donuts::layOutDough(*level, table, kitchen);
  donuts::layOutFrying(*level, table, kitchen);
  donuts::layOutGlazing(level, kitchen);
  donuts::layOutServing(level, kitchen);
  props::chef(*level, [level] {
    using props::isOnStage;
    return isOnStage(level->tableF) || isOnStage(level->bowl33) || isOnStage(level->decoration.gridBtns);
  });
}

}  // namespace scenes
