// The batter's bowl and all that goes into it, for every recipe that runs the batter stage: the bowl with its layers,
// the sieve, the tools and the egg, and the whisk. The tools wait below the counter until the stage brings them up.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "art/cupcake.h"
#include "art/kitchen.h"
#include "game/recipe/stages/batter.h"
#include "scenes/props/bowls.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/pourers.h"

namespace scenes::batter_stage {

// The steps place the batter's things around the middle of the stage; this brings them forward on the counter.
inline constexpr Vec2 kForward{0, -0.7F};

// How one recipe's batter looks before it starts.
struct Look {
  Sprite thirdLayer = art::kitchen::bowlCustard;  // the second powder in the bowl, or what is dropped in whole
  bool heapsUp = true;                            // the third layer heaps up, as a powder does
  // The first powder, sieved in, and its heap in the bowl.
  props::Ingredient firstPowder = props::kFlour;
  props::Filling firstLayer{art::kitchen::bowlFlour};
  props::Ingredient secondPowder = props::kCustardPowder;
  // The batter once it is whisked, and the colour of its splashes.
  props::Filling batter{art::cupcake::bowlBatter};
  Color batterColor = rgb(0xffe19a);
  // Across, where the milk and the sugar wait below the counter; the powders and the jug wait at x 4.
  float milkX = 4;
  float sugarX = 4;
  // How the flour and the milk lie before they are picked up.
  float powderTilt = 0;
  float milkTilt = 0;
  std::vector<std::string_view> whiskClips{"granderAni"};
  float eggHeight = 2.9F;  // where the egg cracks, over the bowl's middle
};

// Lays out the bowl in the frame's table items; `item` makes a thing draggable for the level.
void layOutBatter(RecipeLevel& frame, BatterStage& batter, const std::function<Obj(Obj)>& item,
                  const props::Kitchen& kitchen, const Look& look);

}  // namespace scenes::batter_stage
