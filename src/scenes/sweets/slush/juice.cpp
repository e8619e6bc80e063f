// The rainbow slush from the very beginning: fruit is cut, blended with powder, water, sugar and ice, poured into the
// big bowl and cooled in the fridge. From there on it is the plain slush scene.
#include <algorithm>
#include <cmath>

#include "art/kitchen.h"
#include "art/slush.h"
#include "game/frame/motion_helpers.h"
#include "game/recipe/juicer.h"
#include "scenes/builders.h"
#include "scenes/props/appliances.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/fruits.h"
#include "scenes/props/item.h"
#include "scenes/props/lying_tool.h"
#include "scenes/props/pourers.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/ice_stage.h"
#include "scenes/sweets/slush/parts.h"
#include "scenes/sweets/slush/slush.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

using props::kParked;

constexpr Color kJuice = rgb(0xffc0da);
// The jug is carried in front of the big bowl, and what goes into it in front of the jug.
constexpr int kJugOrder = props::kToolOrder + props::kVesselDepth + 2;
constexpr int kOverJugOrder = kJugOrder + props::kVesselDepth + 3;

Obj item(Obj prop) {
  return slush::carriedItem(prop);
}

// The board's plate is wide enough for four cut fruits, which keep inside its rim; the last fruit stays on the board.
constexpr Vec2 kPlate{-5.8F, -0.9F};
constexpr float kPlateSize = 1.15F;
constexpr std::array<Vec2, CuttingStage::kFruits> kOnPlate{
    {{-0.7F, 0.5F}, {0.7F, 0.55F}, {-0.75F, 0.05F}, {0.75F, 0.1F}, {0, 0.15F}}};

void layOutBoard(level1& level) {
  constexpr float kFruitWaits = 11.5F;

  CuttingStage& cutting = level.cutting;
  const Vec2 onBoard = level1::kCuttingPlaces.onBoard.xy();
  cutting.CuttingTray = props::cuttingBoard(kStage, {.name = "cuttingBoard", .at = {0, kParked}});
  props::plate(cutting.CuttingTray, {.at = kPlate, .scale = kPlateSize});
  for (int i = 0; i < CuttingStage::kFruits; ++i) {
    const auto& asides = level1::kCuttingPlaces.asides;
    const auto aside = asides.hasIndex(i) ? asides[i] : CuttingStage::Aside{};
    const Obj fruit = props::fruitToCut(cutting.CuttingTray, props::kFruits[i], onBoard, aside, kPlate + kOnPlate[i]);
    // The next fruit waits off the right edge and comes in along the counter, rather than rising through the bar.
    if (i > 0) fruit->setLocalPosition({kFruitWaits, onBoard.y});
    cutting.FruitList.push_back(fruit);
  }
  cutting.knife = item(props::knife(kStage, {.name = "fruitKnife", .at = {level1::kCuttingPlaces.knife.x, kParked}}));
  // Between its cuts it lies on the counter right of the board, clear of its handle and of the fruit coming in.
  props::knifeLiesFlat(cutting.knife, {{CuttingStage::kKnifeRest.xy(), {0.9F, -0.55F}}});
  cutting.whiteArrow = art::kitchen::arrowWhite;
  cutting.YellowArrow = art::kitchen::arrowYellow;
}

// How far above the jug's floor the powder, the sugar and the ice lie, on the fruit that went in first.
// They make a lower heap than in an empty jug.
constexpr float kOnTheFruit = 0.42F;
constexpr float kHeapWidth = 0.9F;
constexpr float kHeapHeight = 0.6F;

void layOutPlate(level1& level) {
  // The level's place for the plate is at the back of the counter, where the fruit would rise in front of the tiles;
  // a lower parent brings it forward to stand beside the juicer.
  const Obj forward = group(kStage, {.name = "plateForward", .at = {0, -0.55F}});
  level.filling.plate2 =
      item(props::plate(forward, {.name = "plate2", .at = {-1.36F, kParked}, .order = kOverJugOrder}));
  box(level.filling.plate2, {4, 2.4F}, {0, 0.3F}, Starts::off);
  // The plate carries the very pieces that were cut, as they lay on the board's plate, and the same pieces land in
  // the jug, smaller, heaped from its floor.
  constexpr std::array<Vec2, CuttingStage::kFruits> kInJug{
      {{-0.4F, -1.1F}, {0.4F, -1.08F}, {-0.24F, -0.74F}, {0.26F, -0.72F}, {0, -1.12F}}};
  constexpr float kInJugSize = 0.26F;
  const Obj serving = group(level.filling.plate2->child(0), {.name = "cutFruit"});
  const Obj inJug = group(level.jugJuicer->child(props::Juicer::fruit), {.name = "cutFruit", .hidden = true});
  for (int i = 0; i < CuttingStage::kFruits; ++i) {
    const auto& asides = level1::kCuttingPlaces.asides;
    const Vec3 size = asides.hasIndex(i) ? asides[i].scale : CuttingStage::Aside{}.scale;
    props::cutPieces(serving, props::kFruits[i], {.at = kOnPlate[i], .scale = {size.x, size.y}});
    props::cutPieces(inJug, props::kFruits[i], {.at = kInJug[i], .scale = kInJugSize});
  }
  // What is poured in after the fruit lies on it, over it.
  for (const int layer : {props::Juicer::powder, props::Juicer::sugar}) {
    const Obj poured = level.jugJuicer->child(layer);
    poured->setLocalPosition(poured->localPosition() + Vec3{0, kOnTheFruit});
    poured->setScale({kHeapWidth, kHeapHeight, 1});
    poured->setLift(2);
  }
  const Obj ice = level.jugJuicer->child(props::Juicer::ice);
  ice->setLocalPosition(ice->localPosition() + Vec3{0, kOnTheFruit});
  ice->setLift(2);
  animate(level.tableItems, props::tipping("putFruit", {.plate = level.filling.plate2,
                                                        .servings = {serving},
                                                        .jug = level.jugJuicer,
                                                        .mouth = 1.05F,
                                                        .above = 0.5F,
                                                        .pieces = {inJug}})
                                .angle(level.jugJuicer->child(props::Juicer::lid), {{1.8F, -105}, {2.2F, 0}}));
}

void layOutIngredients(level1& level, Obj table) {
  const props::Landing jug = props::intoJug(level.jugJuicer);
  props::Landing lower = jug;  // the water's lip is high, and its handle would go behind the banner
  lower.clearance = 1.8F;
  const auto pourer = [table](const props::Ingredient& ingredient, const props::Landing& landing, const char* name) {
    return item(props::pourer(table, ingredient.tippedRight(), landing,
                              {.name = name, .at = {-2.75F, kParked}, .order = kOverJugOrder}));
  };
  level.filling.powder = pourer(props::kBerryPowder, jug, "powder");
  level.filling.jug = pourer(props::kWater, lower, "jug");
  level.filling.sugar = pourer(props::kSugar, jug, "sugar");
  level.wrapper = item(
      props::iceBag(table, jug, {.name = "wrapper", .at = {level1::kIceBagPlace.x, kParked}, .order = kOverJugOrder}));

  ice_stage::layOutHammer(
      level.ice, table, [](Obj hammer) { return item(hammer); },
      {.knock = 0.17F, .reach = 55, .ease = Ease::easeInQuad, .waitsUnderWayOut = true, .order = kOverJugOrder + 2});
}

// The jug floats over the bowl from wherever it met it, empties, and goes back onto its motor.
Clip juicePour(const props::Juicer& juicer, Obj bowl) {
  constexpr float kPours = 0.6F;
  constexpr float kEmpty = 2.3F;
  const Obj jug = juicer.jug;
  const Obj mixture = bowl->child(0);
  Clip clip("juicePour");
  clip.event(0.01F,
             [jug, bowl] {
               tween::moveTo(
                   jug, {.position = bowl->position() + Vec3{2.1F, 2.85F}, .time = 0.5F, .ease = Ease::easeOutSine});
             })
      .uniformScale(jug, {{0, 1}})
      .angle(jug, {{0.1F, 0}, {kPours, 62}, {kEmpty, 84}, {2.9F, 0}})
      .angle(jug->child(props::Juicer::lid), {{0, 0}, {0.4F, -30}, {2.4F, -30}, {2.9F, 0}})
      .event(kPours, callback(juicer.stream, &ParticleSystem::play))
      .event(kEmpty, callback(juicer.stream, &ParticleSystem::stop))
      .alpha(jug->child(props::Juicer::juice), {{kPours, 1}, {kEmpty, 0, Ease::easeInQuad}})
      .alpha(mixture, {{kPours + 0.2F, 0}, {1.5F, 1}})
      .event(2.45F, [jug, seat = jug->localPosition()] {
        tween::moveTo(jug, {.position = seat, .time = 0.55F, .ease = Ease::easeInOutSine, .local = true});
      });
  for (int part = props::Juicer::fruit; part < props::Juicer::juice; ++part)
    clip.active(jug->child(part), {{0, false}});
  return clip;
}

void layOutJuicer(level1& level) {
  const props::Juicer juicer = props::juicer(kStage, kJuice, {.name = "juicer", .at = {3.64F, kParked}});
  level.juicer = props::draggable<level1DragTool>(juicer.machine, {.pulses = false});
  juicer.jug->name = "jugJuicer";
  juicer.jug->setOrder(kJugOrder);
  level.jugJuicer = item(juicer.jug);
  // The lid opens far back, out past the rim: a bracket on the rim shows what it turns on.
  sprite(juicer.jug, art::kitchen::jugHinge,
         {.name = "hinge", .at = game::Juicing::kLidRest.xy(), .lift = props::kVesselDepth + 2});
  level.juicerParticle = juicer.whirl;

  level.bowl->child(0)->setAlpha(0);
  level.bowl->setLocalPosition({-2.93F, kParked});
  props::Landing bowl = props::intoBowl(level.bowl);
  bowl.clearance = 0;  // the clip carries the jug
  bowl.needsContact = false;
  props::aim(juicer.stream, bowl);
  juicer.stream->object()->setOrder(level.bowl->order() + props::kVesselDepth);
  animate(level.tableItems, juicePour(juicer, level.bowl));
}

// The big bowl is drawn small enough to stand on the fridge's shelf while it is inside, and grows back as it comes
// out: a cartoon fridge takes what is cooled in it.
class FitsTheFridge final : public Component {
 public:
  Obj fridge;

  void onLateFrame() override {
    constexpr float kInside = 0.52F;
    constexpr float kReach = 1.4F;  // how near the fridge's middle the bowl counts as in it
    constexpr float kEase = 0.2F;
    const Obj bowl = object();
    if (size_ == 0) size_ = bowl->scale().x;
    const bool in = fridge->shown() && std::abs(bowl->position().x - fridge->position().x) < kReach &&
                    std::abs(bowl->position().y - fridge->position().y) < kReach;
    const float target = in ? size_ * kInside : size_;
    const float now = bowl->scale().x;
    if (now != target) bowl->setScale(std::abs(now - target) < 0.01F ? target : now + (target - now) * kEase);
  }

 private:
  float size_ = 0;
};

// In the fridge the juice freezes: while the fridge runs, an icy, grainy surface comes over the juice in the bowl and
// stays, so that what comes out is slush. It rides on the juice, and goes down with it as it is poured.
class Freezes final : public Component {
 public:
  Ref<ParticleSystem> frost;
  Obj ice;

  void onLateFrame() override {
    constexpr float kStep = 0.015F;  // of its alpha, each frame that the fridge runs
    if (!frost->isEmitting() || ice->alpha() >= 1) return;
    ice->setAlpha(std::min(1.0F, ice->alpha() + kStep));
  }
};

void layOutFridge(level1& level, Obj table) {
  // A little smaller than the counter's other fridges, so that its top stays under the shelf and clear of the teapot.
  constexpr float kFridgeSize = 0.85F;
  const props::Fridge fridge = props::fridge(table, {.name = "fridge", .at = {4.25F, kParked}, .scale = kFridgeSize});
  fridge.cabinet->add<Body>();
  fridge.button->name = "btnFridge";
  level.fridge = fridge.cabinet;
  level.fridgeDoor = fridge.door;
  level.btnFridge = props::draggable<level1DragTool>(fridge.button, {.pulses = false, .frozen = false});
  level.fridgeParticle = fridge.frost;
  level.bowl->add<FitsTheFridge>()->fridge = fridge.cabinet;
  const auto freezes = level.bowl->add<Freezes>();
  freezes->frost = fridge.frost;
  freezes->ice = sprite(level.bowl->child(0), art::slush::bowlFrost, {.name = "frozen", .alpha = 0, .lift = 1});
}

void addSounds(level1& level) {
  const Obj sounds = group(kStage, {.name = "juiceSounds"});
  level.cutting.cutFruit = audio(sounds, sound::voice::cutTheFruit);
  level.grandFruit = audio(sounds, sound::voice::blendTheFruit);
  // Each time that the last tinkle has died away, while the ice runs.
  const Ref<AudioSource> tinkle = audio(sounds, sound::fx::ice);
  props::cue(
      sounds,
      [tinkle, ice = streamOf(level.wrapper, level1::kIceStream)] { return ice->isEmitting() && !tinkle->isPlaying(); },
      callback(tinkle, &AudioSource::play));
  level.ice.hammerSound = audio(sounds, sound::fx::hammer);
  level.juicerSound = loopingAudio(sounds, sound::fx::juicer);
  level.fridgeSound = loopingAudio(sounds, sound::fx::fridge);
}

}  // namespace

void buildSlushJuice() {
  const Ref<level1> level = layOutSlush();
  layOutBoard(*level);
  layOutJuicer(*level);
  layOutPlate(*level);
  const Obj table = group(kStage, {.name = "forward", .at = slush::kForward});
  layOutIngredients(*level, table);
  layOutFridge(*level, table);
  addSounds(*level);
  level->openWith(level->cutting, &CuttingStage::cuttingBoardCome);
}

}  // namespace scenes
