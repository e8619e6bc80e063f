// The stages of the chocolate roll cake, each laid out in a file of its own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>

#include "game/levels/roll_cake/roll_cake.h"
#include "scenes/props/item.h"
#include "scenes/props/kitchen.h"

namespace scenes::roll_cake {

// What pulses in this kitchen holds still for a while after each beat: its bowls and the shopping list are large, and
// a screen drawn in part costs what moves.
inline constexpr float kPulseRest = 2.0F;

// Something to carry to a target.
inline Obj item(Obj object, props::Handling handling = {}) {
  handling.rest = kPulseRest;
  return props::draggable<level3DragTool, level3Collider>(object, handling);
}

// Something that is only pressed.
inline Obj pressable(Obj object) {
  return props::draggable<level3DragTool>(object, {.pulses = false});
}

// A heartbeat that waits to be switched on, with a pause of `pause` seconds before each beat.
void addHeartbeat(Obj object, float pause = 1.8F);

// The creams of the four bottles, each the colour of its stripe on the sheet.
inline constexpr std::array kCreams{rgb(0xffffff), rgb(0xffb0d0), rgb(0x9c6540), rgb(0xaee9c9)};

// Where the racks, the grids and their tools wait and stand.
inline constexpr Vec2 kRackAnchor{1.8F, -3.5F};
inline constexpr Vec2 kGridAnchor{4.6F, 0};

// The tick of a step that uses the racks, on the canvas.
inline constexpr Vec2 kBesideTheRack{520, -230};

// The baking plate, the rolling pin and the serving plate move within this group, which brings them down onto the
// counter.
inline constexpr Vec2 kOnTheCounter{0, -0.9F};
Obj counterOf(Ref<level3> level);

// The dishes the rolls are served in, one of each colour; and where the dish stands under the rolls set in it.
inline constexpr int kRollDishes = 4;
inline constexpr Vec2 kDishOnPlate{-0.23F, -0.15F};
// The height of the log's middle in the dish, so its bottom rests on the dish's floor.
inline constexpr float kLogInDish = 0.42F;
// Wide enough that the log of three rolls sits within its rim.
inline constexpr float kDishScale = 1.05F;
// From one roll of the log to the next, and how far each is lifted: the one to the right lies over its neighbour's cut
// end, with room between for each roll's glaze, fruit and sprinkles.
inline constexpr float kLogSpacing = 1.0F;
inline constexpr std::array kRollLift{3, 7, 11};
// The lift of a dish's front, over the bottoms of every roll in it.
inline constexpr int kDishFrontLift = 15;
Obj rollDish(Obj parent, int colour, const Pose& pose);
// The eat prompt's bubble stands beside the served cake, over the tiles, below the shelf and its teapot.
inline constexpr Vec3 kPromptBelowTheShelf{0, -1.3F, 0};

// The stages of the recipe, in the order they are laid out. The stove's is the stove, what is poured into the mixing
// bowl, the whisk and the tin; the batter's is the mixing bowl; the baking plate's is the plate that the chilled
// chocolate is turned out on, with its spatula.
enum class RecipeStage : std::uint8_t {
  shop,
  chocolate,
  stove,
  batter,
  fridge,
  bakingPlate,
  toppings,
  baking,
  rolling,
  glaze,
  serving
};
using RecipeStages = std::set<RecipeStage>;
inline const RecipeStages kWholeRecipe{RecipeStage::shop,     RecipeStage::chocolate, RecipeStage::stove,
                                       RecipeStage::batter,   RecipeStage::fridge,    RecipeStage::bakingPlate,
                                       RecipeStage::toppings, RecipeStage::baking,    RecipeStage::rolling,
                                       RecipeStage::glaze,    RecipeStage::serving};

// Lays out what belongs to a stage of the recipe: at once if the scene shows that stage, or else with its pictures
// left for a stage that play never comes to.
class StageLayout {
 public:
  explicit StageLayout(RecipeStages shows) : shows_(std::move(shows)) {}
  void operator()(RecipeStage stage, const std::function<void()>& layOut) const;

 private:
  RecipeStages shows_;
};

// The kitchen and the whole recipe. A scene that starts elsewhere lays out its own things with `more`, before the chef
// is placed. One that shows only some of the recipe's stages, as one in which the cake comes baked and rolled, lays
// out the others all the same, for the level's sake, but never loads their pictures.
Ref<level3> layOutRecipe(const std::function<void(Ref<level3>, const props::Kitchen&)>& more = {},
                         const RecipeStages& shows = kWholeRecipe);

// In the order they are called: a stage may use what the ones before it have made.
void layOutShop(Ref<level3> level, const props::Kitchen& kitchen);
void layOutChocolate(Ref<level3> level, const props::Kitchen& kitchen);
void layOutBatter(Ref<level3> level, const props::Kitchen& kitchen, const StageLayout& stages);
void layOutFridge(Ref<level3> level, const props::Kitchen& kitchen, const StageLayout& stages);
void layOutToppings(Ref<level3> level, const props::Kitchen& kitchen);
void layOutBaking(Ref<level3> level, const props::Kitchen& kitchen);
void layOutRolling(Ref<level3> level, const props::Kitchen& kitchen);
void layOutGlaze(Ref<level3> level, const props::Kitchen& kitchen);
void layOutServing(Ref<level3> level, const props::Kitchen& kitchen);

// The jug's tray of water freezes in the fridge beside the tin, and its cubes are tipped into an ice bath round the
// tin.
void iceBathForTheTin(Ref<level3> level);

}  // namespace scenes::roll_cake
