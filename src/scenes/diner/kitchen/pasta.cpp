// The pasta: a pot on a little stove of its own, three jars of sauce and three handfuls of dry pasta, and the mixer;
// then the vegetables cut on their board, the pan with its oil, three plates of cut vegetables, three shakers and two
// portions of cooked pasta, fried together, served on two plates and eaten.
#include <iterator>
#include <string>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "art/pasta.h"
#include "art/pizza.h"
#include "scenes/builders.h"
#include "scenes/diner/kitchen/bowl_and_board.h"
#include "scenes/diner/kitchen/kitchen_room.h"
#include "scenes/diner/kitchen/serving_plate.h"
#include "scenes/diner/kitchen/stove_and_pan.h"
#include "scenes/props/counter.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
#include "scenes/props/fruits.h"
#include "scenes/props/frying_pan.h"
#include "scenes/props/pourers.h"
#include "scenes/props/stove.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"

namespace scenes {
namespace {

using game::kitchen::Pasta;
using game::kitchen::Salad;
using game::kitchen::Serving;
using props::kParked;

constexpr Vec2 kTreat{0, -1.2F};  // where the prompt to eat points
constexpr const Pasta::Places& kPlaces = Pasta::kPlaces;

constexpr props::Vegetable kVegetables[]{{art::pizza::tomato, art::pizza::tomatoSlice},
                                         {art::pizza::pepper, art::pizza::pepperRing},
                                         {art::pizza::mushroom, art::pizza::mushroomSlice}};
constexpr Color kSauces[]{rgb(0xff5a4a), rgb(0x7fcf5a), rgb(0xfff3d6)};
constexpr float kPotScale = 0.72F;
constexpr Vec2 kHolderSlots[]{{-0.7F, 0.2F}, {0, 0.35F}, {0.7F, 0.2F}};  // the portions on their holder
constexpr Vec2 kInPot[]{{-0.6F, 0.55F}, {0, 0.7F}, {0.6F, 0.55F}};       // the dry pasta, in the pot
constexpr Vec2 kCookedInPan[]{{-0.7F, 0.05F}, {0.7F, 0.05F}};
constexpr int kBitesEach = 5;
constexpr Vec2 kPortionGrip{2.4F, 1.8F};  // a fingertip's size, on the small holder
// Where each vegetable's three pieces lie in the pan, in the space of its left place: across the oil, side by side.
constexpr Vec2 kInPan[]{{-0.6F, -0.25F}, {0.9F, 0.3F}, {2.3F, -0.3F}};
constexpr Color kSeasoningTints[]{rgb(0xffffff), rgb(0xffffff), rgb(0x3a2a22)};  // as the shakers' grains

// A heap of cooked pasta that is tipped as it is carried to the pan: the heap itself stays level, as soft pasta
// slumps in a scoop, rather than standing on its edge like a card.
class HeapStaysLevel final : public Component {
 public:
  void onLateFrame() override {
    const Obj heap = object()->child(0);
    if (heap->angle() != 0) heap->setAngle(0);
  }
};

// The cut vegetables, fried with the pasta, on a heap of it.
List<Obj> withVegetables(Obj heap) {
  // Half of the nine pieces that went into the pan lie on each plate.
  constexpr Vec2 kOnTop[]{{-0.5F, 0.05F}, {0.1F, 0.22F}, {0.55F, -0.02F}, {-0.2F, -0.22F}, {0.35F, -0.3F}};
  const Sprite kinds[]{art::pizza::tomatoSlice, art::pizza::pepperRing, art::pizza::mushroomSlice};
  List<Obj> pieces;
  for (std::size_t i = 0; i < std::size(kOnTop); ++i) {
    pieces.push_back(sprite(heap, kinds[i % 3],
                            {.at = kOnTop[i], .scale = 0.4F, .angle = static_cast<float>(i % 3) * 18 - 18, .lift = 1}));
  }
  return pieces;
}

// The pot's children, in the order that the steps count them: three layers of sauce, three handfuls of dry pasta,
// the cooked pasta that the mixing makes, and its splashes.
void layOutPot(levelFries& level) {
  const Obj pot = sprite(kStage, art::pasta::potBack,
                         {.name = "bowl5", .at = {kPlaces.pot.x, kParked}, .scale = kPotScale, .order = 46});
  // The tomato fills the pot; the pesto and the cream lie on it in smaller pools, so that each stays in sight until
  // the mixing stirs them into one red sauce.
  constexpr Vec2 kPools[]{{0, 0.55F}, {-0.42F, 0.5F}, {0.5F, 0.52F}};
  constexpr float kPoolSizes[]{1, 0.55F, 0.4F};
  for (int i = 0; i < 3; ++i) {
    sprite(pot, art::pasta::potLayer[i], {.at = kPools[i], .scale = kPoolSizes[i], .alpha = 0, .lift = 1 + i});
  }
  for (const Vec2 at : kInPot) sprite(pot, art::pasta::dryPasta, {.at = at, .scale = 0.9F, .lift = 4, .hidden = true});
  sprite(pot, art::pasta::cookedPasta, {.name = "cooked", .at = {0, 0.6F}, .scale = 1.3F, .alpha = 0, .lift = 5});
  props::splashes(pot, rgb(0xff7a52), 2.6F, {.at = {0, 1}});
  sprite(pot, art::pasta::potFront, {.name = "front", .lift = props::kVesselDepth + 4});
  box(pot, {4.2F, 3.7F}, {0, 0.4F}, Starts::off);
  pot->add<Body>();
  level.pours.bowl5 = pot;

  // The little stove: its flame as child 0 and its knob as child 1, as the steps want them.
  const props::Stove stove = props::stove(kStage, {.name = "stove2", .at = {kPlaces.stove2.x, kParked}});
  const Obj flames = stove.flames->object();
  flames->setParent(stove.body);
  flames->setSiblingIndex(0);
  stove.knobPicture->setSiblingIndex(1);
  kitchen::kitchenItem(stove.body, {.pulses = false});
  level.pasta.stove2 = stove.body;

  const props::Landing intoPot{.targets = {pot}, .at = {0, 0.6F}, .width = 2, .clearance = 1.2F, .needsContact = true};
  for (int i = 0; i < 3; ++i) {
    const Obj jar = group(kStage, {.name = "paste", .at = {kPlaces.paste.x, kParked}, .order = props::kToolOrder});
    props::aim(props::stream(jar, {-0.5F, 0.9F}, {props::Flow::cream, kSauces[i], 0.9F}), intoPot);
    sprite(jar, art::pasta::paste[i]);
    box(jar, {1.6F, 2}, {}, Starts::off);
    level.pours.paste.push_back(kitchen::kitchenItem(jar));
  }

  const Obj holder = props::plate(kStage, {.name = "pastaBowls", .at = {kPlaces.pastaBowls.x, kParked}, .scale = 0.7F});
  level.pasta.pastaBowls = holder;
  for (const Vec2 at : kHolderSlots) {
    const Obj dry = sprite(holder, art::pasta::dryPasta, {.name = "pastaB", .at = at + Vec2{0, 0.6F}, .lift = 2});
    box(dry, kPortionGrip, {}, Starts::off);
    level.pasta.pastaB.push_back(kitchen::kitchenItem(dry));
  }
  // The pasta is stirred into its sauce with a wooden spoon, as a pot of pasta is at home.
  level.stirring.mixer3 =
      kitchen::handMixerFor(kitchen::kitchenItem(props::woodenSpoon(
                                kStage, {.name = "mixer3", .at = {kPlaces.mixer3.x, kParked}, .scale = 0.85F})),
                            pot);
}

// The pan's further children: three layers of seasoning (4 to 6), and the cooked pasta's two portions (7 and 8), each a
// heap whose sauced look fades in as it fries. The vegetables lie in its left place, over the pasta, tossed through it.
void layOutPan(levelFries& level) {
  const kitchen::StoveAndPan stove = kitchen::stoveAndPan(level, kPlaces.pastaBowlsZ.xy(), [&level](Obj pan) {
    // The stirring fades every layer of the pan under the pasta, its places and its rim too, which show nothing.
    for (const int place :
         {game::kitchen::Frying::kFirstSlot, game::kitchen::Frying::kSecondSlot, game::kitchen::Frying::kRim}) {
      pan->child(place)->add<SpriteRenderer>();
    }
    // Each shaker leaves its own grains on the oil: salt, more salt the other way round, and pepper.
    float flip = 1;
    for (const Color tint : kSeasoningTints) {
      sprite(
          pan, art::kitchen::bowlSpecks,
          {.name = "seasoning", .at = {0, -0.5F}, .scale = {0.8F * flip, 0.8F}, .color = tint, .alpha = 0, .lift = 1});
      flip = -flip;
    }
    for (const Vec2 at : kCookedInPan) {
      const Obj portion = group(pan, {.name = "pasta", .at = at, .lift = 3, .hidden = true});
      const Obj plain = sprite(portion, art::pasta::cookedPasta, {.scale = 0.6F, .color = rgb(0xfff0c0)});
      sprite(plain, art::pasta::cookedPasta, {.alpha = 0, .lift = 1});
      level.cutsParent.push_back(portion);
    }
  });
  withVegetables(sprite(stove.spoonLoad, art::pasta::cookedPasta, {.scale = 0.5F}));

  Salad& salad = level.salad;
  const Obj inPan = stove.pan->child(game::kitchen::Frying::kFirstSlot);
  const Sprite kinds[]{art::pizza::tomatoSlice, art::pizza::pepperRing, art::pizza::mushroomSlice};
  for (int i = 0; i < Salad::kPortions; ++i) {
    const Obj plate = props::plate(
        kStage, {.name = "plateP" + std::to_string(i), .at = {Salad::kSidePlateIn.x, kParked}, .scale = 0.72F});
    // Each plate brings the three pieces that the board cut of one vegetable, and all three land in the pan.
    const Obj portion = kitchen::threePieces(
        plate, kinds[i],
        {.name = "saladP", .tag = Salad::kPastaPortionTag, .at = {-0.67F, 0.3F}, .scale = 1.6F, .lift = 2});
    box(portion, {3, 2.6F}, {0.52F, 0.05F}, Starts::off);  // a fingertip wide, over the plate
    salad.platesVegeP.push_back(plate);
    salad.saladP.push_back(kitchen::kitchenItem(portion, {.pulses = false}));
    salad.saldF.push_back(kitchen::threePieces(
        inPan, kinds[i], {.at = kInPan[i], .angle = 20.0F * static_cast<float>(i - 1), .lift = 4, .hidden = true}));
  }

  // Three of the shakers season the pan.
  const List<Obj> shakers = kitchen::shakers(kPlaces.saltZ.xy(), stove.pan);
  for (int i = 0; i < 3; ++i) {
    shakers[i]->name = "saltZ";
    level.pours.saltsZ.push_back(shakers[i]);
  }

  const Obj cooked =
      props::plate(kStage, {.name = "pastaBowlsZ", .at = {kPlaces.pastaBowlsZ.x, kParked}, .scale = 0.7F});
  level.pasta.pastaBowlsZ = cooked;
  for (int i = 0; i < Pasta::kCookedPortions; ++i) {
    const Obj portion = group(cooked, {.name = "pastaZ", .at = kHolderSlots[i * 2] + Vec2{0, 0.6F}, .lift = 2});
    sprite(portion, art::pasta::cookedPasta, {.color = rgb(0xfff0c0)});
    portion->add<HeapStaysLevel>();
    box(portion, kPortionGrip, {}, Starts::off);
    level.pasta.pastaZ.push_back(kitchen::kitchenItem(portion));
  }
}

// Child 0 of each plate is the pasta served on it, which the bites take away.
Obj servingPlate(float x) {
  return kitchen::servingPlate(
      x, {.tag = "ribbon", .count = kBitesEach, .first = {-0.8F, 0.4F}, .apart = 0.4F}, [](Obj plate) {
        const Obj food = sprite(plate, art::pasta::cookedPasta,
                                {.name = "pasta", .at = {0, 0.45F}, .scale = 1.6F, .lift = 2, .hidden = true});
        food->get<SpriteRenderer>()->masking = Masking::outside;
        // The vegetables that were fried with it lie on top, and are eaten with it.
        for (const Obj piece : withVegetables(food)) piece->get<SpriteRenderer>()->masking = Masking::outside;
      });
}

}  // namespace

void buildPasta() {
  const kitchen::Room room = kitchen::kitchenRoom();
  levelFries& level = *room.level;
  layOutPot(level);
  kitchen::vegetableBoard(level, kVegetables);
  layOutPan(level);
  level.eating.eatText = props::eatPrompt(kStage, kTreat);
  for (const Vec3 place : Serving::kPasta.whileServing) level.cones.push_back(servingPlate(place.x));
}

}  // namespace scenes
