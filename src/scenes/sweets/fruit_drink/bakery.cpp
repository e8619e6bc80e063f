// The fruit drink's kitchen can also bake. These scenes open it further on, at a bakery step, and play on to its end:
// berries melted on the stove are piped as a syrup into a glass of milk; cones of berry cream fill bowls before a
// cupcake comes; or a shape press cuts hearts and stars from a berry jelly, which wait in the glass for the drink made
// after them.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "art/berry_cake.h"
#include "art/cupcake.h"
#include "art/doll_cake.h"
#include "art/drink.h"
#include "art/kitchen.h"
#include "art/makeup.h"
#include "art/play_kitchen.h"
#include "game/levels/fruit_drink/fruit_drink.h"
#include "scenes/builders.h"
#include "scenes/props/bowls.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/doll.h"
#include "scenes/props/drinks.h"
#include "scenes/props/hand.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/racks.h"
#include "scenes/props/stove.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/beside_the_card.h"
#include "scenes/sweets/cake_steps/cake_steps.h"
#include "scenes/sweets/fruit_drink/at_the_stove.h"
#include "scenes/sweets/fruit_drink/fruit_drink.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

using namespace cake;
using props::kParked;

const Kit kKit = kitFor<level8DragTool, level8Collider>();

constexpr Color kBerry = rgb(0xe0507f);
// The tin stands lower than the steps' places.
constexpr Vec2 kTinLowered{0, -0.74F};
// The tall glass stands higher than the tin, with its foot on the counter; served, it comes back to the same place.
constexpr Vec2 kGlassRaised{0, 0.29F};
constexpr Vec2 kServedOffset{-1.5F, 1.07F};
constexpr int kServedFront = 6;  // the served glass's front: over the straw, under the rim and the garnish

struct Scene {
  Ref<level8> level;
  props::Kitchen kitchen;
};

Scene bakeryKitchen() {
  const auto level = group(kStage, {.name = "level8"})->add<level8>();
  return {level, ending::kitchenWithCardAside(level, art::kitchen::backdrop)};
}

// The tin with its layers in the order that the steps know them, a baked cake in it; over the cake a glaze that shows
// only in the spots that the cone has visited.
Obj layOutTin(level8& level) {
  const Obj lowered = group(kStage, {.name = "tinPlace", .at = kTinLowered});
  const Obj tin = sprite(lowered, art::doll_cake::tin, {.name = "tray", .at = {4.26F, kParked}, .order = 20});
  sprite(tin, art::doll_cake::batter, {.name = "batter", .alpha = 0, .lift = 1});
  sprite(tin, art::doll_cake::batterShapes, {.name = "shaped", .lift = 4, .hidden = true});
  sprite(tin, art::doll_cake::topping[0], {.name = "fruit", .at = {0, 0.5F}, .lift = 5, .hidden = true});
  sprite(tin, art::doll_cake::baked[1], {.name = "burnt", .alpha = 0, .lift = 3});
  sprite(tin, art::doll_cake::baked[0], {.name = "baked", .alpha = 0, .lift = 2});
  const Obj coat = sprite(tin, art::berry_cake::coat, {.name = "coat", .at = {0, 0.05F}, .lift = 6});
  coat->get<SpriteRenderer>()->masking = Masking::inside;
  props::pipingSpots(
      group(coat, {.name = "spots"}),
      {{0, 1.05F}, {-0.8F, 0.75F}, {0.8F, 0.75F}, {-1.2F, 0.25F}, {0, 0.4F}, {1.2F, 0.25F}, {-0.6F, 0}, {0.6F, 0}},
      0.55F);
  box(tin, {3.2F, 2.2F}, {0, 0.2F}, Starts::off);
  level.bakery.tray = kKit.item(tin, {});
  return tin;
}

// The dish that is decorated, with the three toppings on it, and the area that takes the stamps.
void layOutDecoration(level8& level, Obj dish, const std::array<Topping, 3>& toppings, std::vector<Vec2> stampArea) {
  props::decoration(Ref(&level), {.toppings = {toppings[0].faces, toppings[1].faces, toppings[2].faces},
                                  .stamps = art::cupcake::stamp,
                                  .stampScale = 1.2F,
                                  .stampLift = 6});
  audio(level.decoration.gridBtns, sound::voice::decorate)->playOnShow = true;
  placeToppings(level.bakery, kKit, dish, toppings, std::move(stampArea));
}

// The hearts and stars pressed from the jelly are carried to the glass: as soon as they are cut, the glass comes to
// the tin, each shape hops out of the jelly over the glass's mouth and drops in, and the glass goes to wait for the
// juice, which is poured over them. They float with the stamps and sink with the drink when it is tasted.
void layOutJellyInTheGlass(level8& level, Obj tin) {
  constexpr std::array<Vec2, 4> kPlaces{{{-0.45F, -1.45F}, {0.4F, -1.5F}, {-0.05F, -1.05F}, {0.5F, -0.8F}}};
  // Where each shape lies in the jelly, in the tin's space, and where the glass stands while they drop in.
  constexpr std::array<Vec2, 4> kInTheTin{{{-0.8F, 0.3F}, {0, 0.42F}, {0.8F, 0.3F}, {-0.36F, 0.12F}}};
  constexpr Vec2 kGlassVisits{1.3F, -1.08F};
  constexpr float kGlassIn = 0.35F;
  constexpr float kHop = 0.45F;  // a shape's flight, from the jelly to the bottom of the glass
  constexpr float kNextHop = 0.15F;
  constexpr float kGlassOut = 1.5F;
  const Obj glass = level.glass;
  const Vec2 parked = glass->localPosition().xy();
  const Vec2 tinAt = tin->position().xy();
  Clip hops("jellyToTheGlass");
  hops.position(glass, {{0, Vec3{parked}},
                        {kGlassIn, Vec3{kGlassVisits}, Ease::easeOutCubic},
                        {kGlassOut, Vec3{kGlassVisits}},
                        {kGlassOut + 0.5F, Vec3{parked}, Ease::easeInCubic}});
  // The tin's jelly is left without its shapes as they hop out.
  hops.active(tin->child(CakeSteps::kTrayBatter), {{0, true}})
      .alpha(tin->child(CakeSteps::kTrayCream), {{kGlassIn, 1}, {kGlassIn + 0.6F, 0}});
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    const Sprite picture = art::drink::jellyPiece[i % 2];
    const float angle = i % 2 == 0 ? -12.0F : 15.0F;
    const Obj inGlass = sprite(level.decoration.scope, picture,
                               {.name = "jelly", .at = kPlaces[i], .scale = 0.85F, .angle = angle, .lift = 2});
    inGlass->hide();
    const Obj flying = sprite(kStage, picture, {.name = "hoppingJelly", .scale = 0.85F, .angle = angle, .order = 60});
    flying->hide();
    const float from = kGlassIn + 0.05F + (kNextHop * static_cast<float>(i));
    const Vec2 start = tinAt + kInTheTin[i];
    const Vec2 overMouth = kGlassVisits + Vec2{kPlaces[i].x, props::TallGlass::kMouth + 0.5F};
    const Vec2 landed = kGlassVisits + kPlaces[i];
    hops.active(flying, {{0, false}, {from, true}, {from + kHop, false}})
        .active(inGlass, {{0, false}, {from + kHop, true}})
        .position(flying, {{from, Vec3{start}},
                           {from + (kHop * 0.55F), Vec3{overMouth}, Ease::easeOutQuad},
                           {from + kHop, Vec3{landed}, Ease::easeInQuad}});
  }
  const Obj hopper = group(kStage, {.name = "jellyHop"});
  animate(hopper, std::move(hops));
  props::cue(
      hopper, [cut = tin->child(CakeSteps::kTrayCream)] { return cut->shown(); },
      [hopper] { hopper->get<Animation>()->play("jellyToTheGlass"); });
}

// A tall glass of cold milk, with the layers in the order that the steps know a tin's; over the milk the berry syrup,
// which shows only in the spots that the cone has visited. It stands on the counter once it has come.
void layOutMilkGlass(level8& level) {
  const Obj raised = group(kStage, {.name = "glassPlace", .at = kGlassRaised});
  const Obj glass = sprite(raised, art::drink::tallGlassBack, {.name = "tray", .at = {4.26F, kParked}, .order = 20});
  sprite(glass, art::drink::milk, {.name = "batter", .lift = 1});
  for (const char* unused : {"shaped", "fruit", "burnt", "baked"}) sprite(glass, {}, {.name = unused, .hidden = true});
  const Obj syrup = sprite(glass, art::drink::syrup, {.name = "coat", .lift = 2});
  syrup->get<SpriteRenderer>()->masking = Masking::inside;
  props::pipingSpots(group(syrup, {.name = "spots"}),
                     {{-0.45F, 1.2F},
                      {0.45F, 1.2F},
                      {-0.5F, 0.3F},
                      {0.5F, 0.3F},
                      {-0.45F, -0.6F},
                      {0.45F, -0.6F},
                      {-0.35F, -1.4F},
                      {0.35F, -1.4F}},
                     0.55F);
  // In the milk the places still to be piped twinkle softly, rather than being ringed like a cake's.
  for (const Obj& spot : syrup->find("spots")->children()) spot->child(0)->setSprite(art::drink::syrupSpot);
  sprite(glass, art::drink::glassFront, {.name = "front", .lift = 4});
  props::shadow(glass, props::TallGlass::kFoot, 2.4F);
  box(glass, {2.6F, 4.4F}, {}, Starts::off);
  level.bakery.tray = kKit.item(glass, {});
}

// The same glass, served: the milk with its syrup, which is decorated like any drink of this kitchen. It comes where
// the piped glass stood.
struct DrinkGlass {
  Obj milk;
  Obj syrup;
};
DrinkGlass layOutServedGlass(level8& level) {
  constexpr int kFront = kServedFront;
  const Obj place = group(kStage, {.name = "servedPlace", .at = kServedOffset});
  const Obj glass = group(place, {.name = "finalCake", .at = {0.16F, kParked}, .order = 50});
  level.bakery.finalCake = glass;
  sprite(glass, art::drink::tallGlassBack, {});
  const DrinkGlass served{sprite(glass, art::drink::milk, {.name = "milk", .lift = 1}),
                          sprite(glass, art::drink::syrup, {.name = "syrup", .lift = 2})};
  sprite(glass, art::drink::glassFront, {.name = "front", .lift = kFront});
  props::shadow(glass, props::TallGlass::kFoot, 2.4F);

  props::decoration(Ref(&level), {.toppings = {art::drink::rimChoice, art::drink::strawChoice, art::drink::garnish},
                                  .stamps = art::drink::stamp,
                                  .stampLift = 3});
  audio(level.decoration.gridBtns, sound::voice::decorate)->playOnShow = true;
  const float mouth = props::TallGlass::kMouth;
  placeToppings(level.bakery, kKit, glass,
                {{{art::drink::rimChoice, art::drink::rim, {0, mouth}, 1},
                  // The straw stands on the glass's foot, so that it still reaches the bottom of the empty glass.
                  {art::drink::strawChoice, art::drink::straw, {0.4F, 0.6F}, 1.15F},
                  {art::drink::garnish, art::drink::garnish, {-0.98F, mouth}, 1}}},
                {{-0.95F, 1.6F}, {0.95F, 1.6F}, {0.8F, -1.7F}, {-0.8F, -1.7F}});
  level.decoration.dec2->setAngle(-12);
  level.decoration.dec3->setAngle(12);
  level.decoration.dec3->setLift(kFront + 2);
  level.decoration.dec1->setLift(kFront + 1);
  level.decoration.dec2->setLift(kFront - 1);
  return served;
}

void decorationWall(level8& level) {
  level.bakery.bgDec = sprite(kStage, art::doll_cake::wall[2],
                              {.name = "bgDec", .at = {0, 0.4F}, .layer = Layer::backdrop, .lift = 3, .hidden = true});
}

}  // namespace

// Dried berries and syrup go into the pan, the stove is lit with a tap, a spoon stirs them into a berry syrup, two
// spoonfuls fill the cone, and the cone pipes the syrup into a tall glass of cold milk, which is decorated and tasted.
void buildFruitDrinkStove() {
  const auto [level, kitchen] = bakeryKitchen();
  CakeSteps& bakery = level->bakery;
  // The milk is decorated where it was piped, in the same kitchen, with the chef still beside it: the decoration's
  // wall is left bare, so the kitchen and the chef stand on behind it.
  level->bakery.bgDec = sprite(kStage, {}, {.name = "bgDec", .layer = Layer::backdrop, .lift = 3, .hidden = true});
  layOutMilkGlass(*level);

  const Obj corner = group(kStage, {.name = "stoveCorner", .at = kForward});
  layOutStove(bakery, kKit, kitchen,
              {.corner = corner,
               .place = corner,
               .pieces = art::berry_cake::pieces,
               .melt = StoveCorner::Melt{
                   .jar = art::berry_cake::jar,
                   .color = kBerry,
                   .melted = art::berry_cake::melted,
                   .spoonful = art::berry_cake::spoonful,
                   .liquid = props::Ingredient{
                       art::play_kitchen::syrupBottle, {-0.3F, 0.9F}, {props::Flow::liquid, rgb(0xf2b24a)}}}});
  bakery.Cone->child(CakeSteps::kConeFilling)->setSprite(art::berry_cake::filling);
  // The tip pipes down in the milk, so the syrup shows only as a drop at the tip, sinking where it was piped, and
  // never as a trail of drops left hanging in the milk behind a moving cone.
  constexpr float kDropAtTheTip = 0.05F;
  const Obj syrupStream = bakery.Cone->find("stream");
  for (const Obj& strand : {syrupStream, syrupStream->find("strand")}) {
    if (strand) strand->get<ParticleSystem>()->emitter.life = {kDropAtTheTip, kDropAtTheTip};
  }
  bakery.rubSound = audio(kitchen.sounds, sound::fx::stir);
  props::soundCue(
      kitchen.sounds,
      [filling = bakery.Cone->child(CakeSteps::kConeFilling), spoon = bakery.stoveStage.spoonD2] {
        return filling->shown() && !spoon->get<Shape>()->enabled() && spoon->localPosition().y < 1.2F;
      },
      sound::voice::fillTheGlass);
  // The cone leaves its little glass for the tall one: the empty little glass slides away with the stove, rather
  // than waiting on the counter or vanishing.
  props::cue(
      corner, [glass = bakery.tray] { return props::isOnStage(glass) && glass->localPosition().x < 1.5F; },
      [held = corner->find("coneGlass")] {
        tween::moveTo(held, {.position = held->localPosition() - Vec3{0, 10, 0},
                             .time = 0.5F,
                             .ease = Ease::easeInCubic,
                             .local = true});
      });
  // Over the cone the spoon tips forward and its syrup runs down into the cone's mouth, rather than hanging over it.
  const Obj spoon = bakery.stoveStage.spoonD2;
  const Ref<ParticleSystem> drip =
      props::stream(spoon, {0.05F, -StoveStage::kSpoonBowl - 0.15F}, {props::Flow::liquid, kBerry, 0.8F});
  props::aim(drip, {.targets = {bakery.Cone}, .at = {0.06F, 1.5F}, .width = 0.2F, .clearance = 0});
  const auto overTheCone = [spoon] {
    return spoon->shown() && (spoon->localPosition() - StoveStage::kSpoonPours).xy().length() < 0.15F;
  };
  props::cue(corner, overTheCone, [spoon, drip] {
    tween::rotateTo(spoon, Vec3{0, 0, 62}, 0.2F);
    drip->play();
  });
  props::cue(
      corner, [overTheCone] { return !overTheCone(); },
      [spoon, drip] {
        if (!drip->isEmitting()) return;
        drip->stop();
        tween::rotateTo(spoon, Vec3{0, 0, 30}, 0.2F);
      });
  fruit_drink::stirInsideThePan(bakery.stoveStage);
  // The glass waits on the counter between the stove and the cone while its milk is poured, and is drawn up to the
  // cone from there.
  constexpr Vec2 kMilkWaits{1.75F, -0.25F};
  fruit_drink::pourTheMilk(bakery.tray, kMilkWaits,
                           [filling = bakery.Cone->child(CakeSteps::kConeFilling)] { return filling->shown(); });
  fruit_drink::blushWithTheSyrup(bakery.tray->find("coat"));
  // The jar lets round dried berries tumble into the pan.
  for (const Obj& part : bakery.stoveStage.powder3->children()) {
    if (const auto stream = part->get<ParticleSystem>()) stream->emitter.sprites = {art::drink::berryBit};
  }

  // Each spoonful taken out of the pan leaves less syrup in it.
  const Obj pan = bakery.stoveStage.choclateChip->parent();
  for (const Obj& layer : pan->children()) {
    if (layer->sprite() != Sprite(art::berry_cake::melted)) continue;
    auto taken = std::make_shared<int>(0);
    props::cue(
        pan, [spoon = bakery.stoveStage.spoonD2] { return spoon->shown() && !spoon->child(0)->shown(); },
        [layer, taken, berries = bakery.stoveStage.choclateChip] {
          constexpr std::array<float, 2> kLeft{0.78F, 0.56F};
          if (*taken >= static_cast<int>(kLeft.size())) return;
          berries->setAlpha(0);  // melted into the syrup, they do not show round its edge
          const float left = kLeft[static_cast<std::size_t>((*taken)++)];
          tween::scaleTo(layer, Vec3{left, left, 1}, 0.4F);
        });
  }

  const DrinkGlass served = layOutServedGlass(*level);
  // The cheers burst behind the glass and the stove, so that what was just done stays in sight and the stove's face
  // stays clear.
  for (const Ref<ParticleSystem>& burst : level->explosion) {
    burst->object()->setLayer(Layer::items);
    burst->object()->setOrder(std::min(bakery.finalCake->order(), bakery.stoveStage.stove->order()) - 1);
  }
  ending::endBesideTheDish(*level, {bakery.finalCake}, -1.5F);
  fruit_drink::tasteInSips(*level, bakery.finalCake, {served.milk, served.syrup}, level->decoration.scope,
                           {level->decoration.dec1, fruit_drink::floatingRims(), kServedFront - 1});
  // The chef keeps the child company at the stove, and steps aside only for the decoration's buttons.
  props::chef(*level, [level] { return props::isOnStage(level->decoration.gridBtns); });
  level->openWith(bakery.stoveStage, &StoveStage::stoveCome);
}

// The cake is baked. Cones of berry cream fill the bowls that come with their rack, as often as the child likes; then a
// cupcake comes to be decorated.
void buildFruitDrinkCones() {
  const auto [level, kitchen] = bakeryKitchen();
  CakeSteps& bakery = level->bakery;
  decorationWall(*level);
  layOutTin(*level);
  level->bakery.oven.finish();

  const Obj bowls = group(kStage, {.name = "creamBowls", .at = {0, -1.55F}});
  // Clear of the rack's cones and of the tin.
  for (const float x : {0.3F, 1.8F}) {
    bakery.syringes.creamBowl.push_back(
        props::glassBowlOfCreams(bowls, art::doll_cake::bowlCream[0], art::doll_cake::bowlCream[0],
                                 {.name = "creamBowl", .tag = SyringeStage::kBowlTag, .at = {x, 0}, .scale = 0.5F}));
  }
  layOutConeRack(bakery.syringes, kKit);
  bowls->setParent(bakery.syringes.hangerCone);
  bowls->setLocalPosition({-SyringeStage::kCupcakeRacks.cones.x, -0.9F});
  bakery.syringes.coneSprites = art::doll_cake::bowlCream;
  bakery.syringes.tickBtn4 =
      props::tickButton(kitchen.hud, "tickBtn4", [level] { level->bakery.syringes.tickPressCone(); })->object();
  props::handClip(level->handIndi, "handiNidsmallBowls", {{0.3F, -0.9F}, {1.8F, -0.9F}});

  // It stands on the counter, lower than the steps' place for it.
  const Obj onCounter = group(kStage, {.name = "cupCakePlace", .at = {0, -0.9F}});
  bakery.cupCake = group(onCounter, {.name = "cupCake", .at = {0.14F, kParked}, .scale = 1.3F, .order = 50});
  sprite(bakery.cupCake, art::berry_cake::cupcake, {});
  layOutDecoration(*level, bakery.cupCake,
                   {{{art::cupcake::sauceChoice, art::cupcake::sauce, {0, 1.2F}, 0.4F},
                     {art::cupcake::topper, art::cupcake::topper, {0.5F, 2.05F}, 0.6F},
                     {art::makeup::pickCrown, art::makeup::crown, {0, 2.75F}, 0.6F}}},
                   {{-1.25F, 0.75F}, {1.25F, 0.75F}, {1.1F, 1.7F}, {0, 2.5F}, {-1.1F, 1.7F}});
  ending::endBesideTheDish(*level, {bakery.cupCake}, -1.5F);
  props::chef(*level, [level] {
    return props::isOnStage(level->bakery.syringes.hangerCone) || props::isOnStage(level->decoration.gridBtns);
  });
  level->openWith(bakery.syringes, &SyringeStage::creamConeCome);
}

// A berry jelly waits in its tin for the shape press. Once hearts and stars are pressed out of it the tin goes, and the
// fruit for the drink is chosen and cut: the juice is poured over the jelly shapes in the glass, and the drink is made
// to its end.
void buildFruitDrinkShapes() {
  const auto [level, kitchen] = layOutFruitDrink();
  CakeSteps& bakery = level->bakery;
  const Obj tin = layOutTin(*level);
  // Under the middle of the press's plate, whose cutters then come down on the jelly and not beside the tin.
  tin->setLocalPosition({3.8F, -0.6F});
  // The tin holds a berry jelly; the press cuts hearts and stars out of it, and those wait in the glass for the juice.
  tin->child(CakeSteps::kTrayBatter)->setSprite(art::drink::jelly);
  tin->child(CakeSteps::kTrayBatter)->setAlpha(kOpaque);
  tin->child(CakeSteps::kTrayCream)->setSprite(art::drink::jellyShapes);
  tin->child(CakeSteps::kTrayCoat)->hide();
  layOutJellyInTheGlass(*level, tin);
  // Held while the press is, the tin opens the oven's door: the oven waits out of sight.
  layOutOven(bakery, kKit, kitchen, false);

  // No wider than the tin it presses.
  const Obj press =
      sprite(kStage, art::drink::shapePress, {.name = "shapes", .at = {-2.23F, kParked}, .scale = 0.86F, .order = 36});
  props::shadow(press, -0.55F, 3.6F);
  box(press, {3, 2}, {0, -0.4F}, Starts::off)->grip = {4, 3};
  bakery.shapes = kKit.item(press, {});
  props::soundCue(
      press, [press] { return pointer().held() == press; }, sound::voice::makeShapes);
  bakery.selectAnyFruit = audio(kitchen.sounds, sound::voice::pickAFruit);
  level->openWith(bakery, &CakeSteps::shapesCome);
}

}  // namespace scenes
