// Five fruits on their tray, the board they are cut on, and the four juices: a stretch that several recipes share. The
// level's fields keep the names that the recipes give them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "art/kitchen.h"
#include "art/ui.h"
#include "game/recipe/stages/juice.h"
#include "scenes/props/appliances.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/decoration.h"
#include "scenes/props/effects.h"
#include "scenes/props/fruits.h"
#include "scenes/props/hand.h"
#include "scenes/props/lying_tool.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "sound/voice.h"

namespace scenes::fruit_stage {

using props::kParked;

// Where the tray of whole fruit waits, in the level's grid, and where the tray lies in its place there.
struct TrayPlaces {
  Vec2 grid;
  Vec2 tray;
};
// The level brings the grid to a little beside the trays' usual place, which the tray makes up for.
inline constexpr TrayPlaces kTrayBesideTheGrid{props::kTrayPlace + Vec2{13, 0.5F}, {-0.59F, -0.5F}};

inline void layOutTray(CuttingStage& cutting, Obj (*item)(Obj), const TrayPlaces& places = kTrayBesideTheGrid) {
  cutting.gridFruit = group(kStage, {.name = "gridFruit", .at = places.grid, .order = 20});
  const Obj tray = sprite(cutting.gridFruit, art::kitchen::tray, {.at = places.tray});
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

// The plate on the cutting board that the cut fruit is laid on, and where on it each fruit lies.
struct BoardPlate {
  Vec2 at;
  float size;
  std::array<Vec2, CuttingStage::kFruits> fruits;
};
// Wide enough for five cut fruits, which keep inside its rim.
inline constexpr BoardPlate kWidePlate{
    {-5.6F, -0.8F}, 1.1F, {{{-0.95F, 0.05F}, {-0.6F, 0.5F}, {0, -0.05F}, {0.95F, 0.1F}, {0.6F, 0.55F}}}};

// Where the knife lies between its cuts, from the board's place: along the front of the board, below the fruit.
inline constexpr Vec2 kKnifeOnTheBoard{-0.41F, -1.63F};

inline void layOutBoard(CuttingStage& cutting, Obj (*item)(Obj), const BoardPlate& plate = kWidePlate) {
  const CuttingStage::Places& places = cutting.places();
  cutting.CuttingTray = props::cuttingBoard(kStage, {.name = "cuttingBoard", .at = {places.board.x, kParked}});
  props::plate(cutting.CuttingTray, {.at = plate.at, .scale = plate.size});
  for (int i = 0; i < CuttingStage::kFruits; ++i) {
    const Obj fruit =
        props::fruitToCut(cutting.CuttingTray, props::kFruits[i], {}, places.asides[i], plate.at + plate.fruits[i]);
    fruit->hide();
    cutting.FruitList.push_back(fruit);
  }
  cutting.knife = item(props::knife(kStage, {.name = "fruitKnife", .at = {places.knife.x, kParked}}));
  // Between its cuts the knife lies along the front of the board, below the fruit and clear of the plate; after the
  // last one, right of the board, where the tray of fruit was.
  props::knifeLiesFlat(cutting.knife, {{places.knife.xy(), places.board.xy() + kKnifeOnTheBoard - places.knife.xy()},
                                       {CuttingStage::kKnifeRest.xy(), {0.5F, -0.3F}}});
  cutting.whiteArrow = art::kitchen::arrowWhite;
  cutting.YellowArrow = art::kitchen::arrowYellow;
}

// The juicer's jug, its plate of fruit, the masher and the four bowls. `granderSOund` is the whisk's, which the masher
// shares.
inline void layOutJuices(RecipeLevel& level, JuiceStage& juices, Obj (*item)(Obj), Ref<AudioSource> granderSOund) {
  constexpr Vec2 kForward{0, -0.85F};  // from the steps' places to the middle of the counter
  const JuiceStage::Places& places = juices.places();
  const struct {
    std::vector<props::Fruit> fruits;
    Color color;
  } kinds[JuiceStage::kJuices] = {{{props::kWatermelon, props::kStrawberry, props::kStrawberry}, rgb(0xff7890)},
                                  {{props::kOrange}, rgb(0xffb445)},
                                  {{props::kKiwi}, rgb(0x9fe35f)},
                                  {{props::kPlum}, rgb(0xbf82ee)}};

  const Obj table = group(kStage, {.name = "juices", .at = kForward});
  const props::Pitcher pitcher = props::pitcher(table, {.name = "juicer", .at = {places.juicer.x, kParked}});
  juices.juicer = item(pitcher.jug);
  juices.juice = pitcher.juice;
  juices.juiceSprites = art::kitchen::pitcherJuice;
  juices.jugJuicer = group(pitcher.jug, {.name = "jugJuicer"});
  box(juices.jugJuicer, {3, 4.4F}, {0, 0.5F}, Starts::off);
  juices.juicerParticle = props::splashes(pitcher.jug, rgb(0xffe9b8), 1.8F, {.at = {0, 0.5F}, .lift = 3});
  juices.granderSOund = granderSOund;
  props::handClip(level.handIndi, "handIndiJuicerJug", {places.juicer.xy() + kForward + Vec2{0, 1.2F}});

  juices.plate2 =
      item(props::plate(table, {.name = "plate2", .at = {places.plate.x, kParked}, .order = props::kToolOrder}));
  box(juices.plate2, {4, 2.4F}, {0, 0.3F}, Starts::off);
  const Obj servings = juices.plate2->child(0);
  servings->setLocalPosition({-0.38F, 0.05F});

  for (int i = 0; i < JuiceStage::kJuices; ++i) {
    const auto& [fruits, color] = kinds[i];
    juices.fruitsPlate.push_back(props::slices(servings, fruits, {{-0.78F, -0.3F}, {0.78F, -0.3F}},
                                               {.at = places.onPlate.xy(), .scale = 1.1F, .hidden = true}));
    juices.fruitsJug.push_back(
        props::slices(pitcher.contents, fruits, {{-0.62F, -0.8F}, {0.62F, -0.8F}}, {.at = {0, 0.05F}, .hidden = true}));
    const Obj bowl =
        props::glassBowl(table, art::kitchen::glassBowlJuice[i],
                         {.name = "juiceBowl", .tag = JuiceStage::kBowlTag, .at = {places.bowl.x, kParked}});
    juices.injectionBowl.push_back(bowl);
    juices.juiceFall.push_back(props::stream(pitcher.jug, props::Pitcher::kSpout, {props::Flow::liquid, color, 1.1F}));
    props::aim(juices.juiceFall.back(), props::intoGlassBowl(bowl));
  }
  animate(level.tableItems, props::tipping(places.tipping, {.plate = juices.plate2,
                                                            .servings = juices.fruitsPlate,
                                                            .jug = pitcher.jug,
                                                            .mouth = 1.3F,
                                                            .pieces = juices.fruitsJug}));

  juices.grander2 = item(props::handBlender(table, {.name = "grander2", .at = {places.masher.x, kParked}}));
  props::dipInto(juices.grander2, pitcher.jug, Rect::around({0, -0.1F}, {1.3F, 0.8F}));
  animate(level.tableItems, props::stirring("granderAniJ", juices.grander2));
}

// After the kitchen, the batter and the decoration are built. `item` makes a prop one of the level's items.
template <class Level>
void layOutFruit(Level& level, Obj sounds, Obj (*item)(Obj)) {
  layOutTray(level.cutting, item);
  layOutBoard(level.cutting, item);
  level.cutting.gridPos2 = level.decoration.gridPos2;
  layOutJuices(level, level.juices, item, level.batter.granderSOund);
  level.cutting.cutFruit = audio(sounds, sound::voice::fruitCutWell);
  level.juices.mixJuiceInbowl = audio(sounds, sound::voice::juiceIntoBowl);
}

}  // namespace scenes::fruit_stage
