// The chocolate-covered cake: six things go back on the shelf, a batter with cheese in it is baked, chocolate melts on
// the stove, and a cone covers the cake with it.
#include <algorithm>
#include <optional>
#include <string>

#include "art/bakery.h"
#include "art/covered_cake.h"
#include "art/cupcake.h"
#include "art/doll_cake.h"
#include "art/kitchen.h"
#include "art/makeup.h"
#include "art/shelf.h"
#include "game/levels/covered_cake/covered_cake.h"
#include "scenes/builders.h"
#include "scenes/props/bowls.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/props/decoration.h"
#include "scenes/props/oven.h"
#include "scenes/props/pourers.h"
#include "scenes/props/shelf.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/cake_steps/cake_steps.h"
#include "scenes/sweets/covered_cake/chocolate.h"

namespace scenes {
namespace {

using namespace cake;

// The fruit's tick stands on the wall over the plates at the right, clear of every plate and of the tin.
constexpr Vec3 kFruitTick{540, 70};
using props::kParked;

const Kit kKit = kitFor<level7DragTool, level7Collider>();
// Over the sauce and beside the cherry, below the crown: the first thing the eye finds on the dome.
constexpr Vec2 kFruitOnTheDome{0, 0.95F};
constexpr float kFlourPours = 115;
constexpr int kPicks = 10;
constexpr int kStampsInFront = kPicks + 2;  // stuck on last, the stamps show in front of the picks

Shelf coveredShelf() {
  Shelf shelf;
  for (int i = 0; i < level7::kShelfItems; ++i) shelf.things.push_back(art::shelf::item[i]);
  for (const float x : {-2.6F, 0.0F, 2.6F}) shelf.places.push_back({x, props::kUpperBoard});
  for (const float x : {-1.7F, 0.0F, 1.7F}) shelf.places.push_back({x, props::kLowerBoard});
  shelf.strewn = {{-3.4F, -3.1F, 10},  {1.3F, -1.6F, -8}, {3.6F, -3.0F, 12},
                  {-1.1F, -2.4F, -12}, {4.5F, -1.5F, 8},  {-4.4F, -1.6F, -6}};
  return shelf;
}

}  // namespace

namespace {

// Once let go over the bowl the cheese drops into it: it is drawn inside the bowl, behind its front and in front of its
// back, and lower than where it is carried to, so that it ends in the milk, where its pieces float, not over the rim.
class DropsIn final : public Component {
 public:
  void onLateFrame() override {
    constexpr Vec3 kIntoTheMilk{0, -0.55F};
    constexpr int kInsideTheBowl = props::kVesselOrder + 2;
    const Ref<DragTool> tool = object()->get<DragTool>();
    const bool dropping = tool && tool->isStop && object()->shown();
    object()->flourish.position = dropping ? kIntoTheMilk : Vec3{};
    if (!order_) order_ = object()->order();
    object()->setOrder(dropping ? kInsideTheBowl : *order_);
  }

 private:
  std::optional<int> order_;
};

struct Scene {
  Ref<level7> level;
  props::Kitchen kitchen;
};

// Where the pick stands on the dome, on its right side clear of the crown, unless the dome wears the fruit of the
// batter on its top.
constexpr Vec2 kPickOnTheDome{1.3F, 0.53F};

// A scene that starts further on has nothing on the shelf. `pickAt`: where the pick stands on the dome; `crownAt`:
// how high the crown stands on its top.
Scene layOutCoveredCake(bool withShelf, Vec2 pickAt = kPickOnTheDome, float crownAt = 2.15F) {
  const auto level = group(kStage, {.name = "level7"})->add<level7>();
  const props::Kitchen kitchen = props::kitchen(level, art::kitchen::backdrop, props::CardPlace::aside);
  backdrops(*level);
  if (withShelf) {
    helper(level->shelf);
    layOutShelf(level->shelf, kKit, coveredShelf());
  }
  // Where the second powder comes in place of the cheese, it is a second bag of flour.
  layOutBatter(*level, kKit, kitchen, art::covered_cake::bowlCheese, false, &props::kFlour);
  // The hand holds the flour upright; it is drawn tipped mouth down over the sieve while it pours, so that the flour
  // is seen to fall.
  props::tipWhilePouring(level->batter.powder->child(0)->get<ParticleSystem>(), kFlourPours);
  // The second bag pours from well over the rim, so that the flour is seen to fall and the bag never dips into the
  // bowl.
  props::Landing overTheRim = props::intoBowl(level->batter.bowl);
  overTheRim.clearance = 2.2F;
  props::aim(level->batter.powder2->child(0)->get<ParticleSystem>(), overTheRim);
  layOutCheese(level->batter, kKit,
               {.parent = level->tableItems->child(0),
                .plate = art::kitchen::plate,
                // It waits already cut, so that pieces, not a whole wedge, go into the bowl and float there.
                .cheese = art::covered_cake::cheesePieces,
                .inBowl = art::covered_cake::bowlCheese,
                .onPlate = 0.25F,
                .floats = true});
  level->batter.cheez->add<DropsIn>();
  // This cake's batter has no mixing corner of its own to come: it is made where the shelf was tidied.
  level->bgMix->show();
  level->table = sprite(level->tableItems->child(0), art::cupcake::pastryMat,
                        {.name = "table", .at = {-0.4F, -0.9F}, .scale = 0.8F, .order = 8});
  layOutTin(*level, kKit, art::cupcake::bigCream);
  layOutCoat(*level);
  layOutChocolateStove(*level, kKit, kitchen);
  cheerAtTheTip(*level);

  level->finalCake = group(kStage, {.name = "finalCake", .at = {0.16F, kParked}, .order = 50});
  sprite(level->finalCake, art::covered_cake::final, {.at = {0, -0.4F}});
  keepInViewAtTheEnd(*level, level->finalCake, {level->table});
  confettiBesideTheDish(*level);
  layOutDecoration(level, kKit, level->finalCake,
                   // The sauce runs down the dome, as wide as its shoulders, under the pick and the crown, which stand
                   // well inside its outline. The stamps, stuck on last, show in front of them.
                   {{{art::cupcake::sauceChoice, art::covered_cake::sauce, {0, -0.26F}, {1.25F, 0.87F}, 5},
                     {art::cupcake::topper, art::cupcake::topper, pickAt, 1, kPicks},
                     {art::makeup::pickCrown, art::makeup::crown, {0, crownAt}, 1, kPicks + 1}}},
                   {{-2.4F, -0.3F}, {2.4F, -0.3F}, {1.9F, 1.03F}, {0, 1.94F}, {-1.9F, 1.03F}}, std::nullopt, 1.2F,
                   props::kRoomyTiles, kStampsInFront);
  layOutOven(level, kKit, kitchen);
  level->oven.openDoorScale = props::kOvenDoorLaidDown;  // the open door lies on the counter at its foot
  showTheDoorLaidDown(level->oven);
  props::chef(*level, [level] {
    return props::isOnStage(level->oven.barOven) || props::isOnStage(level->decoration.gridBtns) ||
           (level->shelf.itemP.count() > 0 && level->shelf.itemP[0]->shown()) ||
           props::isOnStage(level->cream.platesF) ||
           (level->cream.gridCream && level->cream.gridCream->child(0)->active());
  });
  return {level, kitchen};
}

}  // namespace

void buildCoveredCake() {
  layOutCoveredCake(true);
}

// The flour and the water are in the bowl, and a second bag of flour heaps more flour beside the first.
void buildCoveredCakeFlour() {
  const Ref<level7> level = layOutCoveredCake(false).level;
  level->batter.finishWater();
  const Obj third = level->batter.bowlItems[BatterStage::kPowder2Layer];
  third->setSprite(art::kitchen::bowlFlour);
  third->setLocalPosition({0.38F, 0.16F});  // heaped up beside the first flour, a second peak inside the rim
  third->setLift(1);
  third->setAlpha(0);
  third->show();
  level->openWith(level->batter, &BatterStage::powderCome2);
}

// Each cream's button shows a heap of the rosettes, in its colour, that it is piped as on the cake.
void offerCreamsAsPiped(Obj column) {
  constexpr float kRoom = 1.3F;  // across, in world units, as the buttons' other pictures
  int cream = 0;
  for (const Obj button : column->children()) {
    const Sprite rosettes = art::covered_cake::rosetteChoice[cream++];
    const Rect bounds = boundsOf(*rosettes);
    const float fit = kRoom / std::max(bounds.size().x, bounds.size().y);
    const Obj picture = button->child(0);
    picture->setSprite(rosettes);
    picture->get<Image>()->size = sizeOf(*rosettes) * kCanvasUnitsPerUnit;
    picture->setScale({fit, fit, 1});
    picture->setLocalPosition(Vec3{bounds.centre() * (-fit * kCanvasUnitsPerUnit)});
  }
}

// The batter is in the tin, and a cream and a fruit are chosen for it before it is baked.
void buildCoveredCakeTopping() {
  // The pick stands low on the dome's side, below the fruit and the cream on its top, not over them, and the crown
  // stands on the fruit's ring, not over the slices.
  constexpr Vec2 kPickBesideTheFruit{1.55F, -0.18F};
  constexpr float kCrownOverTheFruit = 2.4F;
  const auto [level, kitchen] = layOutCoveredCake(false, kPickBesideTheFruit, kCrownOverTheFruit);
  layOutChoice(level, kKit, kitchen, List<Sprite>(4, art::covered_cake::final), cutFruitPlates());
  offerCreamsAsPiped(level->cream.gridCream);
  level->tickBtn2->setLocalPosition(kFruitTick);
  // The cream and the fruit that topped the batter top the chocolate dome as they topped the batter: the cream piped
  // over its top, and the fruit in the middle of it, each in its own colours.
  const Obj fruit = sprite(level->finalCake, art::doll_cake::topping[0],
                           {.name = "coatedFruit", .at = kFruitOnTheDome, .scale = {1.3F, 0.9F}, .lift = 8});
  looksLike(fruit, {level->tray->child(CakeLevel::kTrayFruit)}, art::doll_cake::topping, art::doll_cake::topping);
  const Obj cream = sprite(level->finalCake, art::bakery::rosettes[0],
                           {.name = "creamRing", .at = {0, 0.32F}, .scale = 0.92F, .lift = 7});
  looksLike(cream, {level->tray->child(CakeLevel::kTrayCream)}, art::covered_cake::rosetteChoice,
            art::bakery::rosettes);
  // In the tin the chosen cream is piped as the same ring of rosettes, in its own colour, that the dome wears: it
  // rises with the sponge and comes out of the tin as it went in.
  const Obj inTheTin = level->tray->child(CakeLevel::kTrayCream);
  const Obj piped =
      sprite(inTheTin, art::bakery::rosettes[0], {.name = "pipedCream", .at = {0, -0.5F}, .scale = {0.72F, 1.05F}});
  looksLike(piped, {inTheTin}, art::covered_cake::rosetteChoice, art::bakery::rosettes);
  inTheTin->disable<SpriteRenderer>();
  level->batter.finish();
  level->openWith(&CreamChoiceStage::creamGridCome);
}

}  // namespace scenes
