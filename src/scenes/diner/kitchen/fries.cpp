// The fries: three dirty potatoes washed under the tap, peeled patch by patch on the board and pushed through the
// cutting machine; the fries fried in oil on the stove, stirred, served into two paper cones with the slotted spoon,
// salted from four shakers and eaten in front of the diners.
#include <array>
#include <string>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "scenes/builders.h"
#include "scenes/diner/kitchen/cutting_machine.h"
#include "scenes/diner/kitchen/sink.h"
#include "scenes/diner/kitchen/stove_and_pan.h"
#include "scenes/props/counter.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
#include "scenes/props/fruits.h"
#include "scenes/props/streams.h"

namespace scenes {
namespace {

using game::kitchen::CuttingMachine;
using game::kitchen::FriesRoad;
using game::kitchen::Peeling;
using game::kitchen::Pours;
using game::kitchen::Serving;
using props::kParked;

constexpr int kPotatoes = 3;
constexpr int kFriesInPortion = 6;
constexpr int kSaltLayers = 4;
constexpr int kBitesEach = 3;
constexpr float kPeeledScale = 0.6F;
constexpr int kFriesOrder = 41;
constexpr int kConeOrder = 60;
constexpr Vec2 kServingsShift{-2.4F, 0.4F};
// Where the prompt to eat stands: right of the cones, so that the hand pointing at a fry leaves its word clear.
constexpr Vec2 kTreat{1.4F, -0.6F};
constexpr Vec2 kShakersShift{1.35F, 0.8F};

// Where each peeled potato is set aside on the board, and the patches of skin that the peeler takes off.
constexpr std::array<Vec3, kPotatoes> kAside{{{-2.3F, 0.45F}, {-2.3F, -0.45F}, {1.85F, 0.1F}}};
constexpr Vec2 kPatches[]{{-0.6F, 0.3F},   {0.03F, 0.4F},   {0.6F, 0.24F},
                          {-0.57F, -0.3F}, {0.05F, -0.38F}, {0.62F, -0.27F}};
constexpr Vec2 kOffTheBoard{10.5F, 0.21F};  // where the potatoes to peel wait, on the board's line

// A potato to peel: its flesh, the skin over it as child 0, and the patches that open holes in the skin under child 1.
Obj potatoToPeel(Obj board, Ref<ParticleSystem> curls) {
  const Obj potato = sprite(board, art::kitchen::potatoPeeled,
                            {.name = "potatoP", .tag = CuttingMachine::kPieceTag, .at = kOffTheBoard, .lift = 2});
  const Obj skin = sprite(potato, art::kitchen::potatoSkin, {.name = "skin", .lift = 1});
  skin->get<SpriteRenderer>()->masking = Masking::outside;
  const Obj patches = group(potato, {.name = "patches"});
  for (const Vec2 at : kPatches) {
    const Obj patch =
        group(patches, {.name = "patch", .tag = Peeling::kPotatoPatchTag, .at = at, .scale = 1.7F, .hidden = true});
    const auto mask = patch->add<SpriteMask>();
    mask->sprite = art::kitchen::peelPatch;
    mask->scope = skin;
    patch->disable<SpriteMask>();
    circle(patch, 0.28F, {}, Starts::off);
    patch->add<Body>();
    kitchen::curlsWhenPeeled(potato, patch, curls);
  }
  box(potato, {2.3F, 2.1F}, {}, Starts::off);
  return kitchen::kitchenItem(potato);
}

void layOutPeeling(levelFries& level) {
  Peeling& peeling = level.peeling;
  level.cuttingBoard = sprite(kStage, art::kitchen::cuttingBoard,
                              {.name = "cuttingBoard", .at = {FriesRoad::kPlaces.board.x, kParked}, .order = 20});
  const auto curls = props::peelCurls(kStage, rgb(0xc98a4a));
  for (int i = 0; i < kPotatoes; ++i) {
    peeling.potatosP.push_back(potatoToPeel(level.cuttingBoard, curls));
    peeling.potatosPPos.push_back(kAside[i]);
  }
  // Held by its handle, with its blade at the bottom: the blade is child 0, through which it touches the patches.
  const Obj peeler =
      group(kStage, {.name = "peeler", .at = {Peeling::kPeelerRest.x, kParked}, .order = props::kToolOrder});
  const Obj blade = group(peeler, {.name = "peelCollider", .at = {0, -1.35F}});
  box(blade, {0.8F, 0.5F}, {}, Starts::off);
  kitchen::kitchenItem(blade, {.pulses = false, .frozen = false});
  sprite(peeler, art::kitchen::peeler, {.at = {0, 0.45F}, .angle = 180});
  box(peeler, {1.7F, 3}, {0, 0.1F}, Starts::off);
  peeling.peeler = kitchen::kitchenItem(peeler);
}

// How the fries of a portion lie, as they fall from the machine: heaped on their sides, crossing a little, the last
// ones on top. The angle is in degrees from standing.
constexpr Vec3 kFriesInHeap[kFriesInPortion]{{-0.18F, -0.16F, 86}, {0.16F, -0.2F, 95}, {0.02F, -0.07F, 101},
                                             {-0.14F, 0.03F, 77},  {0.2F, 0.02F, 89},  {0.02F, 0.13F, 82}};

// A portion of fries, tagged for the pan, each fry with its golden look as child 0.
Obj friesPortion() {
  const Obj portion = group(kStage, {.name = "fries", .tag = "circle1", .at = {0, kParked}, .hidden = true});
  for (const Vec3 lies : kFriesInHeap) {
    const Obj fry = sprite(portion, art::kitchen::fry,
                           {.at = {lies.x, lies.y}, .scale = 0.7F, .angle = lies.z, .order = kFriesOrder});
    sprite(fry, art::kitchen::fryGolden, {.alpha = 0, .lift = 1});
  }
  box(portion, {1.7F, 1.5F}, {}, Starts::off);
  return kitchen::kitchenItem(portion, {.pulses = false});
}

void layOutFries(levelFries& level) {
  for (int i = 0; i < kPotatoes; ++i) level.cutsParent.push_back(friesPortion());
  kitchen::cuttingMachine(level, art::kitchen::potatoPeeled, kPeeledScale);
  level.fries.plateF = props::plate(kStage, {.name = "plateF",
                                             .at = {FriesRoad::kPlaces.plate.x, kParked},
                                             .scale = 0.6F,
                                             .order = kFriesOrder - 2,
                                             .hidden = true});
}

// A paper cone, named "cone" as every serving is: child 0 the fries, 1 to 4 their salt, 5 the bites, which take away
// what lies under them, then the cone's back and front.
Obj friesCone(Obj servings) {
  const Obj cone =
      group(servings, {.name = "cone", .at = {13, Serving::kFries.whileServing[0].y}, .order = kConeOrder});
  const Obj fries =
      sprite(cone, art::kitchen::friesInCone, {.name = "fries", .at = {0, 0.55F}, .lift = 1, .hidden = true});
  fries->get<SpriteRenderer>()->masking = Masking::outside;
  for (int i = 0; i < kSaltLayers; ++i) {
    const float side = (i % 2 == 0) ? -1.0F : 1.0F;
    const Obj salt =
        sprite(cone, art::kitchen::friesSalt,
               {.name = "salt", .at = {0.08F * side, 0.5F + (0.06F * i)}, .angle = 6 * side, .alpha = 0, .lift = 2});
    salt->get<SpriteRenderer>()->masking = Masking::outside;
  }
  const Obj bites = group(cone, {.name = "bites", .lift = 5});
  for (int i = 0; i < kBitesEach; ++i) {
    const Vec2 at{-0.38F + (0.38F * static_cast<float>(i)), (i == 1) ? 1.75F : 1.35F};
    const Obj bite = group(bites, {.name = std::to_string(i), .tag = "circle2", .at = at, .scale = 1.4F});
    bite->add<SpriteMask>()->sprite = art::bakery::bite;
    bite->disable<SpriteMask>();
    circle(bite, 0.4F, {}, Starts::off);
    kitchen::kitchenItem(bite, {.pulses = false});
  }
  sprite(cone, art::kitchen::friesConeBack, {.name = "holder", .lift = 0});
  sprite(cone, art::kitchen::friesCone, {.name = "holder", .lift = 3});
  box(cone, {1.8F, 2.6F}, {0, 0.3F}, Starts::off);
  cone->add<Body>();
  return cone;
}

void layOutSalt(levelFries& level) {
  Pours& pours = level.pours;
  // The shakers wait a little to the right of their place, clear of the diners.
  const Obj shakers = group(kStage, {.name = "shakers", .at = kShakersShift});
  for (int i = 0; i < 4; ++i) {
    const Obj shaker =
        group(shakers,
              {.name = "salt", .at = {Pours::kPlaces.saltRest.x, kParked}, .scale = 0.85F, .order = props::kToolOrder});
    const auto stream = props::stream(shaker, {0, 0.9F}, {props::Flow::grains, rgb(0xffffff), 0.7F});
    props::aim(stream, {.targets = level.cones, .at = {0, 1.6F}, .width = 1, .clearance = 1.1F, .needsContact = true});
    sprite(shaker, art::kitchen::saltShaker[i]);
    box(shaker, {1.7F, 2.1F}, {}, Starts::off);
    pours.salts.push_back(kitchen::kitchenItem(shaker));
  }
}

}  // namespace

void buildFries() {
  const auto room = kitchen::kitchenRoom();
  levelFries& level = *room.level;

  kitchen::washingSink(level, kPotatoes);
  layOutPeeling(level);
  layOutFries(level);
  const kitchen::StoveAndPan stove = kitchen::stoveAndPan(level, FriesRoad::kPlaces.firstPortion.xy() + Vec2{0, 0.4F});
  sprite(stove.spoonLoad, art::kitchen::spoonFries, {.scale = 0.7F});
  // The cones stand a little to the left of their places, so that the diners do not hide them.
  const Obj servings = group(kStage, {.name = "servings", .at = kServingsShift});
  level.cones = {friesCone(servings), friesCone(servings)};
  layOutSalt(level);
  level.eating.eatText = props::eatPrompt(kStage, kTreat);
}

}  // namespace scenes
