// Five fruits on a tray, the board they are cut on, and the knife, as the frozen slush lays them out.

#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/hand.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "scenes/sweets/fruit_stage.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::frozen {
namespace {

// Close together, so that the cut pieces, which lie a little apart, stay on the plate.
constexpr fruit_stage::BoardPlate kPlate{
    {-6.2F, -0.75F}, 0.92F, {{{-0.5F, 0.3F}, {-0.3F, 0.8F}, {0.1F, 0.1F}, {0.55F, 0.35F}, {0.35F, 0.8F}}}};

Obj fruitItem(Obj object) {
  return item(object);
}

void layOutTray(level5& level) {
  CuttingStage& cutting = level.cutting;
  level.gridPos2 = group(kStage, {.name = "gridPos2", .at = kGridPlace});
  cutting.gridPos2 = level.gridPos2;
  const Vec2 gridOffset = cutting.places().crate->xy();
  fruit_stage::layOutTray(cutting, fruitItem, {kGridPlace + gridOffset + Vec2{13, 0}, Vec2{0.7F, 0.4F} - gridOffset});
}

}  // namespace

void showWhenArmed(Obj watcher, Obj thing) {
  props::cue(
      watcher, [thing] { return thing->get<Shape>()->enabled(); }, showing(thing));
}

void layOutFruit(level5& level, const props::Kitchen& kitchen) {
  layOutTray(level);
  fruit_stage::layOutBoard(level.cutting, fruitItem, kPlate);
  level.cutting.cutFruit = audio(kitchen.sounds, sound::voice::cutTheFruit);
  level.cutting.selectFruit = audio(kitchen.sounds, sound::fx::ding);
}

}  // namespace scenes::frozen
