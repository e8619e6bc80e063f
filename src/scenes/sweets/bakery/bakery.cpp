// The bakery's dishes. Each begins with the batter in the bowl; the tray cake and the chocolate cake then bake it in a
// square tray, grate chocolate into a pan on the stove, melt it with oil, pour it over the sponge through the cone and
// decorate the cake. The batter alone goes on to the rainbow slush.
#include <algorithm>
#include <cmath>

#include "art/bakery.h"
#include "art/covered_cake.h"
#include "art/cupcake.h"
#include "art/dishes.h"
#include "art/doll_cake.h"
#include "art/kitchen.h"
#include "art/makeup.h"
#include "art/oven.h"
#include "art/pizza.h"
#include "art/shelf.h"
#include "art/ui.h"
#include "game/levels/bakery/bakery.h"
#include "scenes/builders.h"
#include "scenes/props/bowls.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/doll.h"
#include "scenes/props/dough.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
#include "scenes/props/fruits.h"
#include "scenes/props/hand.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/oven.h"
#include "scenes/props/piping_cone.h"
#include "scenes/props/pourers.h"
#include "scenes/props/shelf.h"
#include "scenes/props/stove.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/bakery/bakery.h"
#include "scenes/sweets/bakery/eaten_from_the_top.h"
#include "scenes/sweets/bakery/empties_into.h"
#include "scenes/sweets/bakery/out_of_the_tin.h"
#include "scenes/sweets/bakery/pipes_over_its_spots.h"
#include "scenes/sweets/bakery/tray_cake_staging.h"
#include "scenes/sweets/batter_stage.h"
#include "scenes/sweets/beside_the_card.h"
#include "scenes/sweets/cake_steps/cake_steps.h"
#include "scenes/sweets/fruit_stage.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

using namespace cake;
using props::kParked;

using bakery::buildBakery;
using bakery::Dish;
using bakery::kKit;
using bakery::Made;
using bakery::Room;
using bakery::Tick;

// How far the column of kinds of decoration stands out of the cook's corner, on the canvas.
constexpr float kColumnBesideTheCook = 250;

// At the end the dish steps left, out of the way of the card.
constexpr float kCakeStepsAside = -1.5F;

// The square tray: batter (with its shine), two unseen places, the burnt and the baked sponge (each with its top),
// and the chocolate coat that the cone reveals spot by spot.
void layOutTray(level9& level, Color sponge) {
  namespace pictures = art::bakery;
  const Obj lowered = group(kStage, {.name = "trayPlace", .at = {0, -0.74F}});
  // As large when the batter is poured into it as when it is out of the oven, on the mat.
  const Obj tray = sprite(lowered, pictures::tin,
                          {.name = "tray", .at = {4.26F, kParked}, .scale = bakery::kTinOutOfTheOven, .order = 20});
  const Obj batter = sprite(tray, pictures::tinBatter, {.name = "batter", .color = sponge, .alpha = 0, .lift = 1});
  sprite(batter, pictures::tinBatterShine, {.alpha = 0, .lift = 1});
  // A cream and a fruit, where a scene has them chosen, sit on top of the sponge and of its chocolate.
  sprite(tray, art::doll_cake::cream[0], {.name = "cream", .at = {0, 0.35F}, .scale = 0.6F, .lift = 9, .hidden = true});
  sprite(tray, art::doll_cake::topping[0],
         {.name = "fruit", .at = {-0.74F, 0.5F}, .scale = 0.4F, .lift = 10, .hidden = true});
  const Obj burnt = sprite(tray, pictures::burnt, {.name = "burnt", .alpha = 0, .lift = 3});
  sprite(burnt, pictures::burntTop, {.alpha = 0, .lift = 1});
  // A pale sponge bakes to a golden crust in the oven, so that the bake is seen through its door. It rises to a level,
  // square top over the rim, the top of the cake that is turned out of the tin.
  const Color crust = sponge == rgb(0xffffff) ? rgb(0xf7cf8a) : bakery::kCocoaBaked;
  const Obj baked = sprite(tray, pictures::bakedLevel, {.name = "baked", .color = crust, .alpha = 0, .lift = 4});
  sprite(baked, {}, {.alpha = 0, .lift = 1});
  tray->add<bakery::RisesInTheTin>()->baked = baked;
  box(tray, {3.6F, 2}, {0, 0.2F}, Starts::off);
  level.tray = kKit.item(tray, {});
  props::aim(props::streamOf(level.batter.bowl), {.targets = {tray}, .at = {0, 0.45F}, .width = 2, .clearance = 1.7F});

  // The glaze covers the whole of that top, as it does on the cake turned out.
  const Obj coat = sprite(tray, pictures::coatLevel, {.name = "coat", .lift = 8});
  coat->get<SpriteRenderer>()->masking = Masking::inside;
  // The spots lie on the sponge's top, where the coat is, so that the cone pipes onto the cake and not down the tin.
  props::pipingSpots(group(coat, {.name = "spots"}),
                     {{-0.95F, 1.08F}, {-0.32F, 1.1F}, {0.32F, 1.1F}, {0.95F, 1.08F}, {-0.7F, 0.88F}, {0.7F, 0.88F}},
                     0.62F);
  // The tin's mouth lies behind its front wall, under the batter poured into it.
  sprite(tray, pictures::tinInside, {.name = "mouth", .lift = -1});
}

// The diners who come to watch the dish eaten, and what they say when its last helping is gone.
void layOutMeal(level9& level, const props::Kitchen& kitchen, Obj dish, Obj lastHelping, Vec2 prompt) {
  level.characters = props::audience();
  level.table1 = level.table;
  level.table2 = group(kStage, {.name = "table2", .hidden = true});
  level.eatText = props::eatPrompt(kStage, prompt);
  level.eatParticle = props::starBurst(kStage);
  // Each bite's stars fly up off the dish, not out onto the children's faces beside it.
  level.eatParticle->emitter.direction = 90;
  level.eatParticle->emitter.spread = 100;
  level.eatParticle->emitter.speed = {2, 6};
  level.eatParticle->emitter.gravity = 1;
  level.eatSound = audio(kitchen.sounds, sound::fx::bite);
  props::praiseWhenEaten(dish, lastHelping);
}

}  // namespace

Made bakery::buildBakery(Dish dish, Tick tick, Room room) {
  const auto level = group(kStage, {.name = "level9"})->add<level9>();
  // A dish that is eaten leaves nothing to show beside the card.
  const bool eaten = dish == Dish::pizza || tick == Tick::eats;
  // The diner's batter is carried on into the slush, which is made in the sweets kitchen: the batter is mixed there
  // too, so that the room does not change under the child halfway through the dish.
  const bool dinerWall = room == Room::diner && dish != Dish::batter;
  const Sprite wall = dinerWall ? art::kitchen::dinerBackdrop : art::kitchen::backdrop;
  const props::Kitchen kitchen = eaten ? props::kitchen(level, wall) : ending::kitchenWithCardAside(level, wall);
  // The pizza's card keeps its confetti behind it, clear of the words and the stars.
  if (dish == Dish::pizza) {
    ending::confettiBehindTheCard(*level);
  } else if (eaten) {
    ending::confettiOverTheCard(*level);
  }
  const Backdrops walls = backdrops(*level);
  walls.mix->show();
  // In the diner the steps' walls are its own: the papered ones of the bakery never come in.
  if (room == Room::diner) {
    for (const Obj paper : {walls.mix, walls.fruits, walls.decoration}) paper->disable<SpriteRenderer>();
  }
  const bool chocolate = dish == Dish::cake && room == Room::diner;
  if (dish == Dish::batter || chocolate) {
    batter_stage::layOutBatter(
        *level, level->batter, [](Obj thing) { return kKit.item(thing, {}); }, kitchen,
        dish == Dish::batter ? bakery::berryBatter() : bakery::cocoaBatter());
    bakery::milkTipsToPour(level->batter);
  } else if (dish == Dish::pizza) {
    batter_stage::layOutBatter(
        *level, level->batter, [](Obj thing) { return kKit.item(thing, {}); }, kitchen, bakery::pizzaDough());
    bakery::milkTipsToPour(level->batter);
  } else {
    layOutBatter(*level, kKit, kitchen, art::kitchen::bowlCustard, true);
  }
  level->table = sprite(level->tableItems->child(0), art::cupcake::pastryMat,
                        {.name = "table", .at = {-0.4F, -0.9F}, .scale = 0.8F, .order = 8});
  if (dish == Dish::batter) {
    props::chef(*level, [] { return false; });
    return {level, kitchen};
  }
  if (dish == Dish::pizza) {
    bakery::layOutDough(*level, kitchen);
    bakery::layOutCutting(*level, kitchen);
    bakery::layOutPlate(*level, kitchen);
    layOutMeal(*level, kitchen, level->plate, level->plate->child(level9::kSlices)->child(level9::kBites - 1),
               {0.15F, -1.73F});
    level->tray = level->plate;  // until the confirm makes it the tray, the oven's cue watches its unseen place
    layOutOven(level, kKit, kitchen, false);
    level->tray = {};
    // She ducks as soon as the diners come to the table, so she never peeks out from behind them.
    props::chef(*level, [level] {
      return props::isOnStage(level->plateVeg) || level->eatText->shown() ||
             (!level->characters.empty() && level->characters[0]->shown());
    });
    return {level, kitchen};
  }

  // The chocolate cake's batter is the cocoa batter's colour in the tray, and it bakes to a chocolate-brown sponge,
  // from the oven to the bite.
  const Color spongeColour = chocolate ? bakery::kCocoaSponge : rgb(0xffffff);
  layOutTray(*level, spongeColour);
  if (room == Room::bakery) {
    const Obj coat = level->tray->child(CakeLevel::kTrayCoat);
    const auto runs = coat->add<bakery::ChocolateRunsTogether>();
    runs->coat = coat;
    runs->spots = coat->child(0);
  }
  bakery::layOutStove(*level, kitchen);
  bakery::pipesOverItsSpots(level->Cone, level->tray->child(CakeLevel::kTrayCoat)->child(0),
                            {.top = level->tray, .at = {0, 1.0F}, .width = 2.8F});
  const Obj standsAt = group(kStage, {.name = "cakePlace", .at = {-2, -0.3F}});
  const Obj cake = group(standsAt, {.name = "cupCake", .at = {2.05F, kParked}, .order = 50});
  // The cake, with the places for what the child makes before it: the cream inside it, the swirls of cream along its
  // glaze and the fruit on top. Each shows only in a scene where it is made.
  const Color baked = chocolate ? bakery::kCocoaBaked : rgb(0xffffff);
  const Obj sponge = sprite(cake, art::bakery::cake, {.name = "sponge", .at = {0, -0.4F}, .color = baked});
  sprite(sponge, art::bakery::filling[0], {.name = "filling", .lift = 1})->disable<SpriteRenderer>();
  sprite(sponge, art::bakery::rosettes[0], {.name = "rosettes", .lift = 2})->disable<SpriteRenderer>();
  sprite(sponge, art::doll_cake::topping[0], {.name = "fruit", .at = {-1.2F, 1.05F}, .scale = 0.62F, .lift = 3})
      ->disable<SpriteRenderer>();
  // The four juices, one in each quarter of the lower sponge.
  for (const Sprite juice : art::bakery::juice)
    sprite(sponge, juice, {.name = "juice", .lift = 1})->disable<SpriteRenderer>();
  layOutDecoration(level, kKit, cake,
                   {{{art::cupcake::sauceChoice, art::cupcake::sauce, {0, -0.1F}, 1.05F},
                     {art::cupcake::topper, art::cupcake::topper, {0.95F, 1.5F}, 1},
                     {art::makeup::pickCrown, art::makeup::crown, {0, 1.55F}, 1}}},
                   bakery::kStickersOnTheTop,
                   tick == Tick::eats ? std::optional(callback(level, &level9::tickPress)) : std::nullopt);
  // The crown sits on the flat top, behind the fruit, rather than hover over it.
  // The sauces are drawn to run down a cupcake's dome; on the flat top of this cake they lie spread out, and run over
  // its front with the glaze.
  level->decoration.dec1->setLocalPosition({0, 0.38F});
  level->decoration.dec1->setScale({1.12F, 0.42F, 1});
  // The topper stands a little in from the cake's right end, where it is eaten from: the first mouthful takes the cake
  // at the end, and the topper goes with the mouthful it stands in, after it.
  if (room == Room::diner) level->decoration.dec2->setLocalPosition({0.6F, 1.5F});
  // In the diner the column of kinds of decoration stands out of the cook's corner, between her and the mat, so that
  // she stays to watch the cake decorated.
  const float columnInHerCorner = level->decoration.gridBtns->child(0)->localPosition().x;
  if (room == Room::diner) bakery::columnBesideTheCook(*level);
  if (room == Room::bakery) {
    // The topper stands at the right of the crown and in front of it, whole, on the middle of the top rather than its
    // back edge, and at the size of a fruit beside a whole cake.
    level->decoration.dec2->setLocalPosition({0.8F, 1.22F});
    level->decoration.dec2->setScale(0.75F);
    level->decoration.dec2->setLift(8);
    // The trays of choices are a little larger, so that each choice is wide enough for a small finger, and they open
    // a little further in, whole within the screen.
    for (const Obj grid : level->decoration.decGrids) grid->setScale(1.11F);
    level->decoration.gridPos2->setLocalPosition(level->decoration.gridPos2->localPosition() - Vec3{0.28F, 0, 0});
    // The tick keeps clear of the larger tray of choices, below its left corner and off the cake's board.
    const Obj tick = level->decoration.tickBtnDec;
    tick->setLocalPosition(tick->localPosition() - Vec3{30, 40, 0});
    // A finished step's burst is a handful of stars around the work, not a cloud that hides it.
    for (const Ref<ParticleSystem>& burst : level->explosion) {
      burst->emitter.burst = std::min(burst->emitter.burst, 16);
      burst->emitter.size = {0.35F, 0.65F};
    }
  }
  // The glazed top takes stamps, and so does the sponge's front below it, like sprinkles scattered on the dish; the
  // two meet in the drips of the glaze.
  level->decoration.scope2 = group(cake, {.name = "scope2"});
  polygon(level->decoration.scope2, bakery::kStickersOnTheFront, Starts::off);
  kKit.pressable(level->decoration.scope2);
  layOutOven(level, kKit, kitchen, false);
  // The tin comes out of the oven at the size it has on the mat, where the cake it holds is decorated and eaten at the
  // size it had in the tin.
  level->oven.scaleOut = Vec3{bakery::kTinOutOfTheOven, bakery::kTinOutOfTheOven, 0};
  // The tin stands low in the oven, so that the risen sponge and what rides up on its top, such as a dollop of cream,
  // are seen whole through the window, under its frame.
  level->oven.trayInOven = Vec3{3.41F, -0.65F, 0};
  // Set in the oven, it takes its place and size there at once, and keeps them while the door is shut on it.
  level->oven.setInSeconds = 0.25F;
  // The open door comes down onto the counter in front of the oven, not below it over the cupboards.
  level->oven.openDoorScale = props::kOvenDoorLaidDown;
  // The board it stands on, apart from it and under it, so that what is eaten of the cake never takes the board.
  sprite(cake, art::bakery::cakeBoard, {.name = "board", .at = {0, -0.4F}, .lift = -1});
  const auto mouth = level->tray->add<bakery::MouthShowsOverTheTin>();
  mouth->mouth = level->tray->find("mouth");
  mouth->cake = cake;
  if (dish == Dish::cake) bakery::mittsLiftTheTin(*level);
  if (!eaten) {
    ending::endBesideTheDish(*level, {cake, level->table}, kCakeStepsAside);
    // The confetti starts below the buttons, the ad and the coins, and falls on the wall behind the cake alone.
    const Obj confetti = level->explosion1->object();
    confetti->setLocalPosition({-1.3F, 3.3F});
    level->explosion1->emitter.area = {5.2F, 0.3F};
    level->explosion1->emitter.spread = 16;
  }
  // The mat is where the dish is worked on. In the bakery it makes way while the tin stands beside it rather than on
  // it, and for the oven, the stove and the racks, which would otherwise stand across it or leave it lying empty
  // beside them; it comes back up under the tin once the tin is set down on it.
  if (room == Room::bakery) {
    props::comesUpWhile(level->table, [level] {
      constexpr float kOnIt = 1.5F;  // how far the tin's middle may be from the mat's and still stand on it
      const Obj tin = level->tray;
      const bool tinBeside = props::isOnStage(tin) && std::abs(tin->position().x - level->table->position().x) > kOnIt;
      // Once the cake stands free of its tin, it stays on the mat as the tin is taken away.
      if (props::isOnStage(level->cupCake)) return true;
      return !tinBeside && !props::isOnStage(level->oven.Oven) && !props::isOnStage(level->stoveStage.stove) &&
             !props::isOnStage(level->syringes.hanger) && !props::isOnStage(level->syringes.hangerCone);
    });
  }
  // She ducks while the fruit plates, the creams or a rack stand in her corner, too. The stove stands right of her
  // corner, so she stays to watch the chocolate melt.
  props::chef(
      *level,
      [level, columnInHerCorner] {
        const Obj column = level->decoration.gridBtns;
        const bool columnBeside = column->child(0)->localPosition().x > columnInHerCorner;
        return (!columnBeside && props::isOnStage(column)) || props::isOnStage(level->cream.platesF) ||
               (level->cream.gridCream && level->cream.gridCream->child(0)->active()) ||
               props::isOnStage(level->syringes.hanger) || props::isOnStage(level->syringes.hangerCone) ||
               (!level->characters.empty() && level->characters[0]->shown());
      },
      /*fromTheStart=*/dish == Dish::cake && room == Room::bakery);
  // The empty tin, once the cake is out of it, slides off along the counter behind her.
  constexpr int kInFrontOfTheTin = 30;
  props::chefInFrontWhile([level] { return props::isOnStage(level->cupCake) && props::isOnStage(level->tray); },
                          kInFrontOfTheTin);
  return {level, kitchen};
}

void bakery::columnBesideTheCook(level9& level) {
  for (const Obj kind : level.decoration.gridBtns->children())
    kind->setLocalPosition(kind->localPosition() + Vec3{kColumnBesideTheCook, 0, 0});
}

// The decorated cake is eaten in front of the children, a bite at a time from the top down.
void bakery::serveToTheChildren(level9& level, const props::Kitchen& kitchen) {
  // The tray cake is eaten from its right end in mouthfuls, each column from its top down, so that the cake keeps its
  // height and shows the round marks of the bites at its cut end, instead of being shaved down in flat layers.
  const Obj lastBite = layOutBites(level, /*fromTheEnd=*/true);
  layOutMeal(level, kitchen, level.cupCake, lastBite, {2.05F, -1.2F});
  // The hand points at the next mouthful, wherever the cake has been eaten down to.
  props::overruleClip(level.eatText->child(1),
                      [bites = level.cupCake->child(level9::kBiteSpots)] { return endBite(bites); });
  // Each bite sparkles a little over the cake, not in a cloud that hides it.
  Emitter& sparkles = level.eatParticle->emitter;
  sparkles.burst = std::min(sparkles.burst, 12);
  sparkles.speed = {1.2F, 3};
  sparkles.size = {0.3F, 0.6F};
  // The confetti falls on the wall, behind the card and the children, not over the card's words.
  level.explosion1->object()->setLayer(Layer::backdrop);
  level.explosion1->object()->setOrder(1);
  // The children go back down as the card comes, rather than showing dimmed through it on both sides.
  props::leaveForTheCard(level.characters, level.levelUp);
  // The chef who cheers beside the card stands a little smaller and further into her corner, so that her raised hands
  // stay clear of the card's corner as she dances.
  if (const Obj chef = level.levelUp->find("chef")) {
    chef->setLocalPosition({-507, -398});
    chef->setScale(0.94F);
  }
}

// The chocolate cake is decorated, then eaten by the diners.
void buildChocolateCake() {
  const auto [level, kitchen] = buildBakery(Dish::cake, Tick::eats, Room::diner);
  bakery::emptiesIntoTheTray(level->batter);
  bakery::cocoaHeapsBrown(level->batter);
  level->oven.openDoorScale = props::kOvenDoorLaidDown;
  // The tin bakes on a sheet on the oven's shelf, rather than stand on nothing in the middle of its window.
  sprite(level->oven.Oven, art::oven::tray,
         {.name = "ovenSheet", .at = {0.02F, -0.84F}, .scale = {0.6F, 0.32F, 1}, .order = props::kOvenOrder + 1});
  // The mat makes way for the stove, which would otherwise stand half on it.
  props::comesUpWhile(level->table, [stove = level->stoveStage.stove] { return !props::isOnStage(stove); });
  // Eaten from its right end in mouthfuls, as the tray cake is, so that each bite takes a piece a child can see go and
  // the cake keeps its height until the last slice.
  const Obj lastBite = bakery::layOutBites(*level, /*fromTheEnd=*/true);
  constexpr Vec2 kTreat{2.05F, -1.2F};
  layOutMeal(*level, kitchen, level->cupCake, lastBite, kTreat);
  // The hand points at the next mouthful, wherever the cake has been eaten down to.
  props::overruleClip(level->eatText->child(1),
                      [bites = level->cupCake->child(level9::kBiteSpots)] { return bakery::endBite(bites); });
  // The diner's shelf stands where the bubble would: it says "Eat!" below it, over the tiles beside the cake.
  level->eatText->child(0)->setLocalPosition({3.9F, 0.5F - kTreat.y});
  // Each bite sparkles a little over the cake, so that the last slices are seen going.
  Emitter& sparkles = level->eatParticle->emitter;
  sparkles.burst = std::min(sparkles.burst, 12);
  sparkles.speed = {1.2F, 3};
  sparkles.size = {0.3F, 0.6F};
  // The card's words and buttons stay clear: its confetti falls behind it and the chef, and the diners go back down.
  ending::confettiBehindTheCard(*level);
  props::leaveForTheCard(level->characters, level->levelUp);
}

void buildPizza() {
  const auto made = buildBakery(Dish::pizza, Tick::ends, Room::diner);
  // The door opens down onto the counter and lies there, seen from the front, the way the cake's does.
  made.level->oven.openDoorScale = props::kOvenDoorLaidDown;
  props::leaveForTheCard(made.level->characters, made.level->levelUp);
}

void buildBatter() {
  buildBakery(Dish::batter, Tick::ends, Room::diner);
}

}  // namespace scenes
