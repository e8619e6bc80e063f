#include "scenes/sweets/cake_steps/cake_steps.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/covered_cake.h"
#include "art/cupcake.h"
#include "art/doll_cake.h"
#include "art/fruit.h"
#include "art/kitchen.h"
#include "art/oven.h"
#include "art/shelf.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/oven.h"
#include "scenes/props/piping_cone.h"
#include "scenes/props/pourers.h"
#include "scenes/props/racks.h"
#include "scenes/props/shelf.h"
#include "scenes/props/staging.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/batter_stage.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::cake {
namespace {

// Batter poured into the silver tin is its own colour from the first drop: rather than fading in over the metal, which
// reads as grey under a yellow stream, it spreads from the middle of the tin as the bowl empties.
class PoolsInTheTin final : public Component {
 public:
  void onLateFrame() override {
    constexpr float kShown = 0.97F;  // below full, so that what waits on the full tin still waits
    constexpr float kFirst = 0.4F;   // the size of the first pool
    constexpr float kPoured = 0.9F;  // how far the pour goes before it is done
    const Obj batter = object();
    const float poured = batter->alpha();
    if (poured <= 0 || poured >= 1) {
      if (spread_ != 1) batter->setScale({1, 1, 1});
      spread_ = 1;
      return;
    }
    if (poured != kShown) spread_ = kFirst + ((1 - kFirst) * std::min(1.0F, poured / kPoured));
    batter->setAlpha(kShown);
    batter->setScale({spread_, spread_, 1});
  }

 private:
  float spread_ = 1;
};

using props::kParked;

constexpr int kShelfItemOrder = 40;
constexpr float kLeastGrip = 1.7F;  // well over the smallest press at 1280 x 720, however the thing is tilted
constexpr float kPlateScale = 0.8F;
// The tin stands lower than the steps' places, on the counter and in the oven.
constexpr Vec2 kTinLowered{0, -0.74F};
// The cheese's pieces in the bowl: over the milk, and under the bowl's front.
constexpr int kOverTheMilk = 2;
constexpr Vec3 kOnTheSurface{0.45F, 0.3F};

// The column waits aside, where it would still be in view: it shows only on its way to its place.
class ShownNearHome final : public Component {
 public:
  Obj home;
  void onLateFrame() override {
    const bool near = object()->position().x < home->position().x + DecorationStage::kAside.x / 2;
    for (const Obj button : object()->children()) button->setActive(near);
  }
};

// On the card after a burn, the fruit that went into the oven on the batter is burnt on the cake too.
class BurntLikeTheTin final : public Component {
 public:
  Obj fruit;  // on the batter in the tin
  void onLateFrame() override {
    const Sprite put = fruit->shown() ? fruit->sprite() : Sprite{};
    if (put && object()->sprite() != put) object()->setSprite(put);
    object()->setAlpha(put ? 1.0F : 0.0F);
  }
};

void burntFruitOnTheCard(Obj panel, Obj fruit) {
  constexpr Color kBurnt = rgb(0x6e4a3a);
  // A dish without a fruit picture there (the pizza's plate holds its slices at that place) has none to burn.
  if (!fruit->get<SpriteRenderer>()) return;
  for (const Obj card : panel->children()) {
    for (const Obj dish : card->children()) {
      if (dish->name != "burnt") continue;  // the burnt cake's picture
      const Obj burnt =
          image(dish, fruit->sprite(), {.name = "burntFruit", .at = {0, 40}, .scale = 0.8F, .color = kBurnt});
      burnt->add<BurntLikeTheTin>()->fruit = fruit;
    }
  }
}

}  // namespace

// The cream is chosen from a column, and the fruit from plates around the tin: the outer ones further back on the
// counter and the inner ones to the front, so that no plate covers another and the outer ones stay clear of the
// screen's edges.
FruitPlates cutFruitPlates() {
  return {.fruits = art::doll_cake::topping,
          .places = {{{-6.2F, -1.6F}, {-3.35F, -3.0F}, {3.35F, -3.0F}, {6.2F, -1.6F}}},
          .at = {0, -0.35F},
          .scale = 0.86F};
}

void layOutChoice(Ref<CakeLevel> level, const Kit& kit, const props::Kitchen& kitchen, List<Sprite> finishedLooks,
                  const FruitPlates& plates) {
  level->cream.gridCream = props::choiceColumn(level->decoration, "gridCream", art::doll_cake::cream,
                                               callback(level, [](CakeLevel& cake) { cake.cream.creamApply(); }));
  level->cream.gridCream->add<ShownNearHome>()->home = level->decoration.gridPos1;
  level->cream.finalCakeSprites = std::move(finishedLooks);
  level->cream.fSprites = art::doll_cake::topping;
  level->cream.tickBtn =
      props::tickButton(kitchen.hud, "tickBtn", callback(level, [](CakeLevel& cake) { cake.cream.tickCreamPress(); }))
          ->object();
  level->tickBtn2 =
      props::tickButton(kitchen.hud, "tickBtn2", callback(level, [](CakeLevel& cake) { cake.cream.tickFruitsPress(); }))
          ->object();

  level->cream.platesF = group(kStage, {.name = "platesF", .at = {0, kParked}, .order = 30});
  for (std::size_t i = 0; i < plates.fruits.size(); ++i) {
    const Obj plate =
        sprite(level->cream.platesF, art::kitchen::plate, {.at = plates.places.at(i), .scale = kPlateScale});
    const Obj fruit = sprite(plate, plates.fruits.at(i),
                             {.name = std::to_string(i),
                              .tag = CreamChoiceStage::kFruitTag,
                              .at = plates.at,
                              .scale = plates.scale,
                              .lift = 1});
    // A low kiwi still takes presses on a square a finger can find.
    const auto shape = boxAround(fruit);
    const float leastGrip = kLeastGrip / (kPlateScale * plates.scale);
    shape->grip = {std::max(shape->size.x, leastGrip), std::max(shape->size.y, leastGrip)};
    kit.pressable(fruit);
  }
  props::soundCue(
      kitchen.sounds, [batter = level->tray->child(CakeLevel::kTrayBatter)] { return batter->alpha() >= 1; },
      sound::voice::pickACream);
  props::soundCue(
      kitchen.sounds, [plates = level->cream.platesF] { return plates->localPosition().y > -0.5F; },
      sound::voice::pickAFruit);
}

void layOutShelf(ShelfStage& stage, const Kit& kit, const Shelf& shelf) {
  const props::Shelf made = props::shelf(kStage, {0, -0.3F}, shelf.things, shelf.places);
  stage.fridgeItems = made.board;
  stage.itemsShadow = made.outlines;
  for (std::size_t i = 0; i < shelf.things.size(); ++i) {
    const Vec3 strewn = shelf.strewn.at(i);
    const Obj thing = sprite(kStage, shelf.things[i],
                             {.name = std::to_string(i),
                              .tag = ShelfStage::kShelfTag,
                              .at = {strewn.x, strewn.y},
                              .angle = strewn.z,
                              .order = kShelfItemOrder + static_cast<int>(i)});
    // A flat tin or a slim bottle still takes presses on a square a finger can find; its contacts keep its outline.
    const auto shape = boxAround(thing, Starts::off);
    shape->grip = {std::max(shape->size.x, kLeastGrip), std::max(shape->size.y, kLeastGrip)};
    stage.itemP.push_back(kit.item(thing, {.frozen = false}));
  }
  props::soundCue(
      made.board, [first = stage.itemP[0]] { return first->get<Shape>()->enabled(); }, sound::voice::tidyUp);
}

void layOutBatter(RecipeLevel& frame, BatterStage& batter, const Kit& kit, const props::Kitchen& kitchen,
                  Sprite thirdLayer, bool heapsUp, const props::Ingredient* secondPowder) {
  batter_stage::layOutBatter(frame, batter, [&kit](Obj thing) { return kit.item(thing, {}); }, kitchen,
                             {.thirdLayer = thirdLayer,
                              .heapsUp = heapsUp,
                              .secondPowder = secondPowder ? *secondPowder : props::kCustardPowder,
                              .powderTilt = -70,
                              .milkTilt = -60,
                              .whiskClips = {"granderAni", "granderAni7"}});
}

void layOutCheese(BatterStage& batter, const Kit& kit, const Cheese& cheese) {
  batter.plateCheez =
      sprite(cheese.parent, cheese.plate, {.name = "plateCheez", .at = {4.41F, kParked}, .order = cheese.plateOrder});
  batter.cheez = sprite(batter.plateCheez, cheese.cheese, {.name = "cheez", .at = {0, cheese.onPlate}, .order = 39});
  boxAround(batter.cheez, Starts::off);
  kit.item(batter.cheez, {});
  const Obj inBowl = batter.bowl->child(BatterStage::kPowder2Layer);
  inBowl->setSprite(cheese.inBowl);
  inBowl->setAlpha(1);
  if (cheese.floats) {
    inBowl->setLift(kOverTheMilk);
    inBowl->setLocalPosition(kOnTheSurface);
  }
  inBowl->hide();
}

void layOutTin(CakeSteps& level, const Kit& kit, const List<Sprite>& creams) {
  const Obj lowered = group(kStage, {.name = "tinPlace", .at = kTinLowered});
  const Obj tin = sprite(lowered, art::doll_cake::tin, {.name = "tray", .at = {4.26F, kParked}, .order = 20});
  sprite(tin, art::doll_cake::batter, {.name = "batter", .alpha = 0, .lift = 1})->add<PoolsInTheTin>();
  // The chosen cream is spread low and flat over the batter, inside the rim, not heaped above the tin.
  sprite(tin, creams[0], {.name = "cream", .at = {0, -0.05F}, .scale = {0.85F, 0.6F}, .lift = 4, .hidden = true});
  // The fruit lies low on the batter, spread in one layer across it and inside the rim, so that it sits in the tin,
  // not heaped over its back, and in the oven stays clear of the heat under the oven's roof.
  sprite(tin, art::doll_cake::topping[0],
         {.name = "fruit", .at = {0, 0.15F}, .scale = {0.8F, 0.55F}, .lift = 5, .hidden = true});
  sprite(tin, art::doll_cake::baked[1], {.name = "burnt", .alpha = 0, .lift = 3});
  sprite(tin, art::doll_cake::baked[0], {.name = "baked", .alpha = 0, .lift = 2});
  box(tin, {3.2F, 2.2F}, {0, 0.2F}, Starts::off);
  level.tray = kit.item(tin, {});
  props::aim(props::streamOf(level.batter.bowl),
             {.targets = {tin}, .at = {0, 0.45F}, .width = 1.6F, .clearance = 1.7F, .endsCleanly = true});
}

void layOutOven(CakeSteps& level, const Kit& kit, const props::Kitchen& kitchen, bool withGauge) {
  OvenBake& bake = level.oven;
  const props::Oven oven = props::oven(group(kStage, {.name = "ovenPlace", .at = kTinLowered}), {14.08F, 0});
  bake.Oven = oven.body;
  bake.OvenDoor = oven.door;
  bake.btnOven = kit.pressable(oven.button);
  bake.OvenParticle = oven.heat;
  bake.OvenSound = loopingAudio(kitchen.sounds, sound::fx::oven);
  // Only the tin takes part in contacts with the oven; the oven itself needs nothing but its shape.
  if (withGauge) {
    const props::HeatGauge gauge = props::heatGauge(kStage, {-3.2F, -2.3F});
    bake.barOven = gauge.dial;
    bake.pointer = gauge.needle;
    bake.holdText = gauge.holdPrompt;
    bake.releaseText = gauge.releasePrompt;
  } else {
    bake.barOven = group(kStage, {.name = "barOven", .hidden = true});
    bake.pointer = group(bake.barOven, {.name = "pointer", .at = {OvenBake::kCold, 0}});
    bake.holdText = group(bake.barOven, {.name = "holdText"});
    bake.releaseText = group(bake.barOven, {.name = "releaseText", .hidden = true});
  }
  props::soundCue(
      kitchen.sounds,
      [baked = level.tray->child(CakeLevel::kTrayBaked), door = oven.door] {
        return baked->alpha() >= 1 && door->scale().y < 0;
      },
      sound::voice::ovenDone);
  bake.burntPanel = props::burntPanel(
      art::doll_cake::burnt, [steps = &level] { steps->oven.retry(); }, [steps = &level] { steps->oven.skip(); });
  burntFruitOnTheCard(bake.burntPanel, level.tray->child(CakeLevel::kTrayFruit));
}

props::Stove layOutStove(CakeSteps& level, const Kit& kit, const props::Kitchen& kitchen, const StoveCorner& layout) {
  const Obj corner = layout.corner;
  const StoveCorner::Melt melt = layout.melt.value_or(StoveCorner::Melt{
      art::covered_cake::chocJar, kChocolate, art::covered_cake::melted, art::covered_cake::spoonful, {-0.94F, 1.14F}});
  const props::Stove stove = props::stove(layout.place, {.name = "stove", .at = level.stoveStage.places().parked.xy()});
  level.stoveStage.stove = kit.pressable(stove.body);
  level.stoveStage.stoveSound = loopingAudio(kitchen.sounds, sound::fx::fire);

  const Vec2 inPan = level.stoveStage.places().chips.xy();
  const Obj pan = group(stove.contents, {.name = "pan", .at = Vec2{0, 0.45F} - inPan});
  level.stoveStage.choclateChip = sprite(
      pan, layout.pieces,
      {.name = "choclateChip", .tag = StoveStage::kPanTag, .at = inPan, .alpha = 0, .order = props::kOnStoveOrder + 2});
  box(level.stoveStage.choclateChip, {2.2F, 0.9F}, {0, -0.2F}, Starts::off);
  sprite(level.stoveStage.choclateChip, art::covered_cake::oilLayer, {.alpha = 0, .lift = 1});
  sprite(pan, melt.melted, {.at = inPan, .alpha = 0, .order = props::kOnStoveOrder + 4});
  sprite(pan, art::covered_cake::pan, {.at = inPan, .order = props::kOnStoveOrder});

  const props::Landing intoPan{.targets = {level.stoveStage.stove}, .at = {0, 0.5F}, .width = 1.4F};
  const auto tool = [&](const char* name, const props::Ingredient& ingredient) {
    return kit.item(props::pourer(corner, ingredient, intoPan, {.name = name, .at = {4.35F, kParked}}), {});
  };
  level.stoveStage.powder3 = tool("powder3", {melt.jar, melt.mouth, {props::Flow::chunks, melt.color}});
  level.stoveStage.oil =
      tool("oil", melt.liquid.value_or(props::Ingredient{
                      art::covered_cake::oil, {-0.76F, 1.68F}, {props::Flow::liquid, rgb(0xffe27a)}}));

  const auto spoon = [&](Pose pose, std::optional<Sprite> full) {
    pose.order = props::kToolOrder;
    const Obj made = group(corner, pose);
    if (full) sprite(made, *full, {.at = {0, -StoveStage::kSpoonBowl}, .lift = 1});
    sprite(made, art::shelf::item[8], {.at = {0, 1.05F}, .angle = 180});
    box(made, {1, 2.2F}, {0, 0.3F}, Starts::off);
    return kit.item(made, {});
  };
  level.stoveStage.spoonD = spoon({.name = "spoonD", .at = {4.17F, kParked}, .angle = -36}, {});
  const Obj tip = group(level.stoveStage.spoonD, {.name = "spoonDCollider", .at = {0, -0.4F}});
  tip->setSiblingIndex(0);
  box(tip, {0.8F, 0.7F}, {}, Starts::off);
  kit.hears(tip);
  level.stoveStage.spoonD2 = spoon(
      {.name = "spoonD2", .at = level.stoveStage.places().spoonful.xy(), .angle = 30, .hidden = true}, melt.spoonful);

  level.Cone = kit.item(props::pipingCone(corner, melt.color, {.at = {4.95F, kParked}, .order = 60}), {});
  props::coneGlass(level.Cone, StoveStage::kConeWaits.xy(), layout.glassFades);
  kit.hears(level.Cone->child(0));
  return stove;
}

Backdrops backdrops(CakeSteps& level) {
  const auto wall = [](int variant, const char* name) {
    return sprite(kStage, art::doll_cake::wall[variant],
                  {.name = name, .at = {0, 0.4F}, .layer = Layer::backdrop, .lift = 1 + variant, .hidden = true});
  };
  Backdrops made{wall(0, "bgMix"), wall(1, "bgFruits"), wall(2, "bgDec")};
  level.bgMix = made.mix;
  level.bgFruits = made.fruits;
  level.bgDec = made.decoration;
  return made;
}

// The helper rocks now and then, and stands still in between, since she is large to draw again.
Obj helper(ShelfStage& shelf) {
  const Obj child = sprite(kStage, art::kitchen::child[1], {.name = "helper", .at = {6.9F, -2.2F}, .scale = 0.9F});
  props::declare(child, props::StagingKind::face, props::kChildsFace);
  animate(child, Clip("wave").angle(child, {{0, 0}, {1, 3}, {2, 0}}).lasting(7).looping())->playOnShow = true;
  shelf.girls.push_back(child);
  return child;
}

void LooksLike::onLateFrame() {
  std::vector<Obj> showing;
  for (const Obj& source : sources) {
    if (source->shown() && source->alpha() >= 0.5F) showing.push_back(source);
  }
  // What was shown stays, when its source is put away or covered.
  if (showing.empty()) return;
  const auto picture = object()->get<SpriteRenderer>();
  const Obj shown = showing[std::min<std::size_t>(static_cast<std::size_t>(nth), showing.size() - 1)];
  const Sprite look = shown->sprite();
  for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
    if (look && from[i] && look->name == from[i]->name) {
      object()->setSprite(to[i]);
      picture->setEnabled(true);
      return;
    }
  }
  picture->setEnabled(false);
}

Ref<LooksLike> looksLike(Obj picture, std::vector<Obj> sources, List<Sprite> from, List<Sprite> to, int nth) {
  const auto likeness = picture->add<LooksLike>();
  likeness->sources = std::move(sources);
  likeness->nth = nth;
  likeness->from = std::move(from);
  likeness->to = std::move(to);
  picture->disable<SpriteRenderer>();
  return likeness;
}

void layOutDecoration(Ref<CakeLevel> level, const Kit& kit, Obj cake, const std::array<Topping, 3>& toppings,
                      std::vector<Vec2> stampArea, std::optional<Callback> tick, float stampScale, float tileScale,
                      int stampLift) {
  props::decoration(level->decoration,
                    {.toppings = {toppings[0].faces, toppings[1].faces, toppings[2].faces},
                     .stamps = art::cupcake::stamp,
                     .stampScale = stampScale,
                     .stampLift = stampLift,  // over the sauce and the crown, since they are stamped after
                     .tileScale = tileScale},
                    {.openGrid = props::onDecoration<&DecorationStage::decgridIn1>(level),
                     .choose = {props::onDecoration<&DecorationStage::changeDec1>(level),
                                props::onDecoration<&DecorationStage::changeDec2>(level),
                                props::onDecoration<&DecorationStage::changeDec3>(level),
                                props::onDecoration<&DecorationStage::SelectIngredient>(level)},
                     .tick = tick ? *tick : props::onDecoration<&DecorationStage::tickBtndecPress>(level)});
  audio(level->decoration.gridBtns, sound::voice::decorate)->playOnShow = true;
  placeToppings(*level, kit, cake, toppings, std::move(stampArea));
}

void placeToppings(CakeSteps& level, const Kit& kit, Obj cake, const std::array<Topping, 3>& toppings,
                   std::vector<Vec2> stampArea) {
  DecorationStage& fields = level.decoration;
  const auto topping = [cake](const Topping& topping, int lift) {
    return sprite(cake, {},
                  {.name = "topping",
                   .at = topping.at,
                   .scale = topping.scale,
                   .lift = topping.lift != 0 ? topping.lift : lift,
                   .hidden = true});
  };
  fields.dec1 = topping(toppings[0], 7);
  fields.decSprites1 = toppings[0].pictures;
  fields.dec2 = topping(toppings[1], 5);
  fields.decSprites2 = toppings[1].pictures;
  fields.dec3 = topping(toppings[2], 6);
  fields.decSprites3 = toppings[2].pictures;

  level.cupCake = cake;
  level.decoration.scope = group(cake, {.name = "scope"});
  polygon(level.decoration.scope, std::move(stampArea), Starts::off);
  kit.pressable(level.decoration.scope);
}

}  // namespace scenes::cake
