// The pizza's things: the dough and its rolling pin, the vegetables cut on the board, and the plate that it is
// topped, baked and served on.
#include "scenes/sweets/bakery/bakery.h"

#include <algorithm>

#include "art/bakery.h"
#include "art/covered_cake.h"
#include "art/cupcake.h"
#include "art/dishes.h"
#include "art/doll_cake.h"
#include "art/kitchen.h"
#include "art/makeup.h"
#include "art/pizza.h"
#include "art/shelf.h"
#include "art/ui.h"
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
#include "scenes/props/kitchen.h"
#include "scenes/props/lying_tool.h"
#include "scenes/props/piping_cone.h"
#include "scenes/props/pourers.h"
#include "scenes/props/shelf.h"
#include "scenes/props/stove.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "scenes/props/vegetables.h"
#include "scenes/sweets/cake_steps/cake_steps.h"
#include "scenes/sweets/fruit_stage.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::bakery {

using props::kParked;

// Tipped out onto the mat, the dough is kneaded: pushed flat and folded back three times, with a puff of flour at
// each push, and it is a smooth ball again, at its own size, well before the rolling pin comes.
void kneadedOnTheMat(Obj dough, Obj corner) {
  constexpr float kRest = 0.8F;  // the dough's own scale
  constexpr Vec3 kPushed{1.02F, 0.6F, 1};
  constexpr Vec3 kFolded{0.74F, 0.9F, 1};
  constexpr float kBeat = 0.22F;
  const Ref<ParticleSystem> flour =
      props::splashes(corner, rgb(0xfffdf7), 1.8F, {.at = dough->localPosition().xy() + Vec2{0, 0.3F}});
  flour->object()->setOrder(15);
  Keys<Vec3> squash{{0, Vec3::all(kRest)}};
  Clip knead("knead");
  for (int push = 0; push < 3; ++push) {
    const float at = kBeat * static_cast<float>(2 * push);
    squash.push_back({at + kBeat, kPushed, Ease::easeInQuad});
    squash.push_back({at + (2 * kBeat), kFolded, Ease::easeOutQuad});
    knead.event(at + kBeat, [flour] { flour->play(); });
    knead.event(at + (1.5F * kBeat), [flour] { flour->stop(); });
  }
  squash.push_back({7 * kBeat, Vec3::all(kRest), Ease::easeOutBack});
  animate(dough, knead.scale(dough, std::move(squash)));
  props::cue(
      dough, [dough] { return dough->get<SpriteRenderer>()->enabled(); },
      [dough] { dough->get<Animation>()->play("knead"); });
}

namespace {

// The dough gathers as it is whisked: while the flour, the water and the egg fade, its ball grows from a small lump
// on the bowl's floor to its round size, so that the ball is the whisk's work and never appears in one go.
class Gathering final : public Component {
 public:
  Obj dough;

  void onLateFrame() override {
    constexpr float kLump = 0.3F;
    const float mixed = std::clamp(dough->alpha(), 0.0F, 1.0F);
    const float size = kLump + ((1 - kLump) * mixed);
    dough->setScale(Vec3{size, size, 1});
  }
};

}  // namespace

// The dough bowl, the dough that is tipped out of it, and the rolling pin.
void layOutDough(level9& level, const props::Kitchen& kitchen) {
  namespace pictures = art::pizza;
  const Obj whisked = level.batter.bowlItems[BatterStage::kBatterLayer];
  whisked->add<Gathering>()->dough = whisked;
  const Obj corner = group(kStage, {.name = "doughCorner"});
  level.bowl2 = sprite(corner, art::kitchen::bowlBack, {.name = "bowl2", .at = {-0.4F, -1.18F}, .order = 24});
  level.bowl2->disable<SpriteRenderer>();
  sprite(level.bowl2, pictures::doughBall, {.at = {0, 0.35F}, .lift = 1, .hidden = true});
  sprite(level.bowl2, art::kitchen::bowlFront, {.lift = 2, .hidden = true});
  box(level.bowl2, {2.6F, 1.6F}, {0, 0.2F}, Starts::off);
  kKit.item(level.bowl2, {});

  level.dough = sprite(corner, pictures::dough, {.name = "dough", .at = {-0.2F, -1.5F}, .scale = 0.8F, .order = 14});
  level.dough->disable<SpriteRenderer>();
  // Rolled out, the dough is a wide round base that fills the mat, ready for the board.
  sprite(level.dough, pictures::sheet, {.name = "sheet", .at = {0, 0.1F}, .scale = {1.35F, 1.5F}})
      ->disable<SpriteRenderer>();
  box(level.dough, {2.6F, 1.4F}, {}, Starts::off);
  kKit.hears(level.dough);
  kneadedOnTheMat(level.dough, corner);
  level.roller = kKit.item(props::rollingPin(corner, {.name = "roller", .at = {0.07F, kParked}}), {});
  level.rubSound = audio(kitchen.sounds, sound::fx::rub);
}

// Three vegetables come to the board one by one, each with the arrow along which it is cut.
void layOutCutting(level9& level, const props::Kitchen& kitchen) {
  namespace pictures = art::pizza;
  VegetableBoardStage& board = level.vegetableBoard;
  constexpr VegetableBoardStage::Places kPlaces = VegetableBoardStage::kPlaces;
  board.cuttingBoard =
      props::cuttingBoard(kStage, {.name = "cuttingBoard", .at = {kPlaces.board.x, kParked}, .order = 12});
  board.knife = kKit.item(props::knife(kStage, {.name = "knife", .at = {kPlaces.knife.x, kParked}}), {});
  // On its side on the counter beside the board between cuts, with its shadow, clear of the wall behind.
  props::knifeLiesFlat(board.knife, {{kPlaces.knife.xy(), {0.75F, -1.5F}}});
  level.knifeSound = audio(kitchen.sounds, sound::fx::knife);
  constexpr props::Vegetable kKinds[]{{pictures::tomato, pictures::tomatoSlice},
                                      {pictures::pepper, pictures::pepperRing},
                                      {pictures::mushroom, pictures::mushroomSlice}};
  board.vegetables =
      props::vegetablesOnBoard(board.cuttingBoard, kKinds, {pictures::cutLine, pictures::cutDone}, 30, kKit.hears);
}

// The plate: the raw pizza with its cheese, the baked pizza, twelve slices that a bite masks, the pizza that takes the
// stamps, an unseen place, and the crusher that the cheese is grated on.
void layOutPlate(level9& level, const props::Kitchen& kitchen) {
  namespace pictures = art::pizza;
  const Obj lowered = group(kStage, {.name = "platePlace", .at = {0, -0.74F}});
  const Obj plate =
      sprite(lowered, pictures::board, {.name = "plate", .at = {0.55F, kParked}, .scale = 0.8F, .order = 20});
  const Obj raw = sprite(plate, pictures::raw, {.name = "raw", .lift = 1});
  const Obj cheese = group(raw, {.name = "cheese"});
  const Vec2 bits[] = {{-1, 0.6F}, {0.2F, 1.1F}, {1, 0.4F}, {-0.6F, -0.3F}, {0.5F, -0.4F}, {-0.2F, -1.1F}, {0, 0.2F}};
  for (const Vec2 at : bits)
    sprite(cheese, pictures::cheeseBits, {.at = at, .angle = at.x * 30, .alpha = 0, .lift = 2});
  sprite(raw, pictures::sauce, {.name = "sauce", .lift = 1});
  const Obj baked = sprite(plate, pictures::baked, {.name = "baked", .alpha = 0, .lift = 2});
  baked->get<SpriteRenderer>()->masking = Masking::outside;
  const Obj slices = group(plate, {.name = "slices"});
  for (int i = 0; i < level9::kBites; ++i) {
    const Obj slice =
        group(slices, {.name = std::to_string(i), .tag = level9::kSliceTag, .angle = 15.0F + (30.0F * i)});
    slice->add<SpriteMask>()->sprite = pictures::slice;
    slice->disable<SpriteMask>();
    // A fingertip is wider than a slice, so each takes presses from a fingertip's width round its middle; where two
    // reach, the bite is taken from one beside the finger.
    circle(slice, 0.5F, {1.3F, 0}, Starts::off)->grip = {1.55F, 1.55F};
    kKit.pressable(slice);
  }
  level.pizza = group(plate, {.name = "pizza", .order = 26});
  std::vector<Vec2> round;
  for (int i = 0; i < 16; ++i) {
    const float angle = static_cast<float>(i) * 0.3927F;
    round.push_back({1.9F * std::cos(angle), 1.9F * std::sin(angle)});
  }
  polygon(level.pizza, std::move(round), Starts::off);
  kKit.pressable(level.pizza);
  sprite(plate, pictures::slice, {.name = "unseen", .alpha = 0});
  box(plate, {4.4F, 4.4F}, {}, Starts::off);
  level.plate = kKit.item(plate, {});

  level.crusher2 =
      sprite(plate, art::bakery::crusher, {.name = "crusher2", .at = {0.4F, 2.1F}, .angle = -8, .lift = 8});
  box(level.crusher2, {1.1F, 1.2F}, {0, 0.1F}, Starts::off);
  props::stream(level.crusher2, {0, -0.6F}, {props::Flow::chunks, rgb(0xffe066), 0.6F});
  // The sauce is squeezed onto the crust from a bottle that comes in from the right, mouth down over the middle.
  const Obj sauceBottle = sprite(plate, art::kitchen::ketchup,
                                 {.name = "sauceBottle", .at = {9, 1.6F}, .scale = 0.75F, .lift = 8, .hidden = true});
  props::stream(sauceBottle, {0, 1.5F}, {props::Flow::liquid, rgb(0xe0392b), 0.7F});
  const Obj block = sprite(kStage, art::covered_cake::cheese,
                           {.name = "cheezN", .at = {3.57F, kParked}, .scale = 1.4F, .order = props::kToolOrder});
  boxAround(block, Starts::off);
  level.cheezN = kKit.item(block, {});

  // The toppings, on a tray beside the plate, two by two, each dish wider than a fingertip.
  level.plateVeg =
      sprite(kStage, pictures::toppingTray, {.name = "plateVeg", .at = {6.3F, kParked}, .scale = 1.3F, .order = 40});
  level.AppliedIng3 = {pictures::tomatoSlice, pictures::pepperRing, pictures::mushroomSlice, pictures::olive};
  for (int i = 0; i < level.AppliedIng3.count(); ++i) {
    const Vec3 at{i % 2 == 0 ? -0.7F : 0.7F, i < 2 ? 0.7F : -0.7F};
    const Obj button = sprite(level.plateVeg, pictures::dish,
                              {.name = std::to_string(i), .tag = level9::kToppingTag, .at = at, .lift = 1});
    sprite(button, level.AppliedIng3[i], {.scale = 0.9F, .lift = 1});
    box(button, {1.3F, 1.3F}, {}, Starts::on);
    kKit.pressable(button);
  }
  DecorationStage& stamps = level.decoration;
  stamps.IngredientPrefabe = sprite(kStage, pictures::olive, {.name = "topping", .order = 27, .hidden = true});
  stamps.circle2 = sprite(kStage, art::kitchen::categoryRing, {.name = "circle2", .order = 45, .hidden = true});
  stamps.clickEffect = props::touchSparkle(kStage);
  stamps.decApplySound = audio(kitchen.sounds, sound::fx::apply);
  level.decoParticle = props::touchSparkle(kStage);
  level.tickBtn2 =
      props::tickButton(kitchen.hud, "tickBtn2", callback(Ref<level9>(&level), &level9::tickPress2))->object();
  // Between the pizza and the topping tray, clear of both.
  level.tickBtn2->setLocalPosition({250, -215, 0});
}

}  // namespace scenes::bakery
