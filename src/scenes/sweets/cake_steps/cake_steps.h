// What the two layer cakes' scenes share: the shelf, the bowl and all that goes into it, the tin, the oven and the
// decoration. Each cake's own file adds the rest and says where things stand.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "art/fruit.h"
#include "game/levels/cake_steps/cake_level.h"
#include "scenes/props/item.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/pourers.h"
#include "scenes/props/stove.h"

namespace scenes::cake {

// Makes objects into one cake's items, with its own drag tool and collider.
struct Kit {
  Obj (*item)(Obj, props::Handling);
  Obj (*pressable)(Obj);
  void (*hears)(Obj);  // gives a part of an item the collider, so that its contacts count
};

template <class Tool, class Collider>
Kit kitFor() {
  return {[](Obj object, props::Handling handling) { return props::draggable<Tool, Collider>(object, handling); },
          [](Obj object) { return props::draggable<Tool>(object, {.pulses = false}); },
          [](Obj object) {
            object->add<Collider>();
            object->add<Body>();
          }};
}

// The steps place the batter's things around the middle of the stage; this brings them forward on the counter.
inline constexpr Vec2 kForward{0, -0.7F};

// The things of the shelf, and where each waits on the counter: x, y and a tilt.
struct Shelf {
  std::vector<Sprite> things;
  std::vector<Vec2> places;
  std::vector<Vec3> strewn;
};

struct Backdrops {
  Obj mix;
  Obj fruits;
  Obj decoration;
};

void layOutShelf(ShelfStage& stage, const Kit& kit, const Shelf& shelf);
// The bowl's third layer is the second powder's, which heaps up, or else what is dropped in whole.
// The second powder is the custard's, unless it is given.
void layOutBatter(RecipeLevel& frame, BatterStage& batter, const Kit& kit, const props::Kitchen& kitchen,
                  Sprite thirdLayer, bool heapsUp, const props::Ingredient* secondPowder = nullptr);
inline void layOutBatter(CakeLevel& level, const Kit& kit, const props::Kitchen& kitchen, Sprite thirdLayer,
                         bool heapsUp, const props::Ingredient* secondPowder = nullptr) {
  layOutBatter(level, level.batter, kit, kitchen, thirdLayer, heapsUp, secondPowder);
}
// The cheese on its plate, which slides to where the batter's tools wait, and the cheese as it lies in the bowl.
struct Cheese {
  Obj parent;  // of the plate
  Sprite plate, cheese, inBowl;
  float onPlate;  // how high the cheese sits on its plate
  int plateOrder = 38;
  // Its pieces float on what is in the bowl, in sight over the milk that follows, until the whisk mixes them in.
  bool floats = false;
};
void layOutCheese(BatterStage& batter, const Kit& kit, const Cheese& cheese);
// A tin with its five layers, over a parent that lowers it to the counter.
void layOutTin(CakeSteps& level, const Kit& kit, const List<Sprite>& creams);
// Syringes of cream fill four bowls that come with their rack, as often as the child likes, before the oven.
void layOutSyringes(Ref<CakeLevel> level, const Kit& kit, const props::Kitchen& kitchen);
// The rack of cones of cream, for the cakes' cones and the fruit drink's bakery: it fills from the cream bowls.
// `hop`: how high a cone put down rises over the rack on its way home.
void layOutConeRack(SyringeStage& syringes, const Kit& kit, float hop = 0);
// A rack of more cones than its picture was drawn for is drawn longer, and its cones a little smaller and closer, so
// that each stands in a slot of its own, clear of the rack's posts and of its neighbours.
struct ConeSlots {
  float rackLonger = 1;  // the rack's picture, across
  float coneSize = 1;
  float apart = 1.63F;  // from one cone's middle to the next
  float middle = 0.3F;  // of the rack, where the cones are centred
};
void giveEachConeItsSlot(SyringeStage& syringes, const ConeSlots& slots);
// Cones of cream fill bowls that come with their rack, as often as the child likes, before the cake is decorated.
void layOutCones(Ref<CakeLevel> level, const Kit& kit, const props::Kitchen& kitchen);
// The four plates of fruit to choose from, and what each shows: a whole fruit, or the fruit already cut as it will
// top the cake.
struct FruitPlates {
  std::array<Picture, 4> fruits{art::fruit::strawberry, art::fruit::kiwi, art::fruit::orange, art::fruit::plum};
  std::array<Vec2, 4> places{{{-5.4F, -1.9F}, {-3.3F, -3.2F}, {6.5F, -3.2F}, {5.3F, -1.5F}}};  // clear of the tick
  Vec2 at{0, 0.32F};  // of the fruit on its plate
  float scale = 0.8F;
};
// Cut as they top the cake, on four plates side by side, two each side of the tin.
FruitPlates cutFruitPlates();
// A column of creams, and plates of fruit around the tin. Each cream gives the finished cake a look of its own.
void layOutChoice(Ref<CakeLevel> level, const Kit& kit, const props::Kitchen& kitchen, List<Sprite> finishedLooks,
                  const FruitPlates& plates = {});
// Without the gauge, the oven only bakes: its gauge is unseen, and a burnt dish shows only on the panel.
void layOutOven(CakeSteps& level, const Kit& kit, const props::Kitchen& kitchen, bool withGauge = true);
inline void layOutOven(const Ref<CakeLevel>& level, const Kit& kit, const props::Kitchen& kitchen,
                       bool withGauge = true) {
  layOutOven(*level, kit, kitchen, withGauge);
}
// The chocolate's corner: the stove with a pan on it, the jar and the oil that pour into the pan, the spoon that stirs,
// the spoon that carries, and the chocolate cone. The pan holds `pieces` and, as its child 1, what they melt into.
struct StoveCorner {
  Obj corner;  // the parent of the tools
  Obj place;   // the stove's parent
  Sprite pieces;
  // What melts, if not chocolate: the jar it comes in, its colour, what it melts into and a spoonful of that, and where
  // on the jar the pieces pour out from.
  struct Melt {
    Picture jar;
    Color color;
    Picture melted;
    Picture spoonful;
    Vec2 mouth{-0.5F, 1.5F};
    // What is poured over the pieces, if not oil.
    std::optional<props::Ingredient> liquid{};
  };
  std::optional<Melt> melt;
  bool glassFades = false;  // the cone's glass fades while the cone is away piping, until it comes home
};
inline constexpr Color kChocolate = rgb(0x6e3a1c);
props::Stove layOutStove(CakeSteps& level, const Kit& kit, const props::Kitchen& kitchen, const StoveCorner& layout);
// One of the three toppings: how it looks in its grid and on the cake, and where it goes on the cake.
struct Topping {
  List<Sprite> faces;
  List<Sprite> pictures;
  Vec2 at;
  Scale scale = 1;  // a sauce may spread wider than it runs down
  int lift = 0;     // over the cake; none: the decoration's own, by the topping's place in the row
};

// The decoration, with its toppings placed on `cake`, which also takes stamps within the outline. Its tick ends the
// level, unless it is given another thing to do.
// `stampScale`: the stamps' size, smaller on a small cake so that a few stamps leave its toppings in view.
// `tileScale`: the grids' tiles, drawn a finger's width where the kitchen leaves them room. `stampLift`: how far over
// the cake the stamps stand, in front of the picks where those stand on the cake's face.
void layOutDecoration(Ref<CakeLevel> level, const Kit& kit, Obj cake, const std::array<Topping, 3>& toppings,
                      std::vector<Vec2> stampArea, std::optional<Callback> tick = std::nullopt, float stampScale = 1.2F,
                      float tileScale = 1, int stampLift = 9);
// The same, for the decoration's grids that a level has laid out already: the toppings' places and the stamps' area.
void placeToppings(CakeSteps& level, const Kit& kit, Obj cake, const std::array<Topping, 3>& toppings,
                   std::vector<Vec2> stampArea);
Backdrops backdrops(CakeSteps& level);

// For a kitchen whose end card stands aside: the dish steps to the left of the card, and the confetti falls on the wall
// behind them both, so that what the child made and the card's buttons stay in view and clear of the celebration. What
// the dish stands on goes with it, `by` world units along x.
void keepInViewAtTheEnd(RecipeLevel& level, Obj dish, std::vector<Obj> under = {}, float by = -1.5F);
// While the oven's door is let down it shows its inside, lying on the counter at the oven's foot, not the empty frame
// of its window.
void showTheDoorLaidDown(const OvenBake& oven);
// What tops the batter in the tin rises with the sponge while it bakes, each by its own distance, so that it ends on
// the baked dome.
void risesWithTheSponge(const CakeSteps& level, std::vector<std::pair<Obj, Vec2>> toppings);
// For a tall dish: the confetti falls only right of it, over the gap and behind the card, never behind the dish.
void confettiBesideTheDish(RecipeLevel& level);

// The helper who makes room once the shelf is tidy.
Obj helper(ShelfStage& shelf);

// A picture on the finished dish that shows what the child put somewhere before: the cream in a bowl, the fruit on
// the batter. Of the sources that show something, it takes the one at `nth` (or the last, if fewer show) and shows
// the picture that stands at the same place in `to` as the source's does in `from`. It shows nothing until a source
// does, and keeps what it showed when the sources are put away.
class LooksLike final : public Component {
 public:
  std::vector<Obj> sources;
  int nth = 0;
  List<Sprite> from;
  List<Sprite> to;

  void onLateFrame() override;
};
Ref<LooksLike> looksLike(Obj picture, std::vector<Obj> sources, List<Sprite> from, List<Sprite> to, int nth = 0);

}  // namespace scenes::cake
