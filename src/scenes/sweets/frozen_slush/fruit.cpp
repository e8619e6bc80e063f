// Five fruits on a tray, the board they are cut on, and the knife.
#include <string>

#include "art/kitchen.h"
#include "art/ui.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/fruits.h"
#include "scenes/props/hand.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::frozen {
namespace {

using props::kParked;

constexpr Vec2 kPlate{-6.2F, -0.75F};
// Close together, so that the cut pieces, which lie a little apart, stay on the plate.
constexpr std::array<Vec2, 5> kOnPlate{{{-0.5F, 0.3F}, {-0.3F, 0.8F}, {0.1F, 0.1F}, {0.55F, 0.35F}, {0.35F, 0.8F}}};

void layOutTray(level5& level) {
  CuttingStage& cutting = level.cutting;
  level.gridPos2 = group(kStage, {.name = "gridPos2", .at = kGridPlace});
  cutting.gridPos2 = level.gridPos2;
  const Vec2 gridOffset = cutting.places().crate->xy();
  cutting.gridFruit = group(kStage, {.name = "gridFruit", .at = kGridPlace + gridOffset + Vec2{13, 0}, .order = 20});
  const Obj tray = sprite(cutting.gridFruit, art::kitchen::tray, {.at = Vec2{0.7F, 0.4F} - gridOffset});
  for (int i = 0; i < CuttingStage::kFruits; ++i) {
    const Vec2 cell = i < 4 ? props::kTrayCells[i] : Vec2{0, props::kTrayCells[i].y};
    sprite(tray, art::ui::tile, {.at = cell});
    const Obj fruit =
        group(tray, {.name = std::to_string(i), .tag = CuttingStage::kWholeFruitTag, .at = cell, .order = 62});
    sprite(fruit, props::kFruits[i].whole, {.at = {0, -0.04F}, .scale = 0.43F});
    box(fruit, {1.64F, 1.64F}, {}, Starts::off);
    cutting.fruitG.push_back(item(fruit));
  }
}

void layOutBoard(level5& level) {
  CuttingStage& cutting = level.cutting;
  const CuttingStage::Places& places = cutting.places();
  cutting.CuttingTray = props::cuttingBoard(kStage, {.name = "cuttingBoard", .at = {places.board.x, kParked}});
  props::plate(cutting.CuttingTray, {.at = kPlate, .scale = 0.92F});
  for (int i = 0; i < CuttingStage::kFruits; ++i) {
    const Obj fruit =
        props::fruitToCut(cutting.CuttingTray, props::kFruits[i], {}, places.asides[i], kPlate + kOnPlate[i]);
    fruit->hide();
    cutting.FruitList.push_back(fruit);
  }
  cutting.knife = item(props::knife(kStage, {.name = "fruitKnife", .at = {places.knife.x, kParked}}));
  cutting.whiteArrow = art::kitchen::arrowWhite;
  cutting.YellowArrow = art::kitchen::arrowYellow;
}

}  // namespace

void showWhenArmed(Obj watcher, Obj thing) {
  props::cue(
      watcher, [thing] { return thing->get<Shape>()->enabled(); }, showing(thing));
}

void layOutFruit(level5& level, const props::Kitchen& kitchen) {
  layOutTray(level);
  layOutBoard(level);
  level.cutting.cutFruit = audio(kitchen.sounds, sound::voice::cutTheFruit);
  level.cutting.selectFruit = audio(kitchen.sounds, sound::fx::ding);
}

}  // namespace scenes::frozen
