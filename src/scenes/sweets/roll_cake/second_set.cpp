#include "scenes/sweets/roll_cake/second_set.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "art/effects.h"
#include "art/juice_bar.h"
#include "art/kitchen.h"
#include "art/roll_cake.h"
#include "art/slush.h"
#include "game/frame/heart_beat.h"
#include "game/frame/motion_helpers.h"
#include "game/stages/slush_glass.h"
#include "scenes/props/appliances.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/decoration.h"
#include "scenes/props/effects.h"
#include "scenes/props/fruits.h"
#include "scenes/props/hand.h"
#include "scenes/props/ice.h"
#include "scenes/props/item.h"
#include "scenes/props/mixer.h"
#include "scenes/props/pourers.h"
#include "scenes/props/slush_machine.h"
#include "scenes/props/staging.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/fruit_stage.h"
#include "scenes/sweets/ice_stage.h"
#include "scenes/sweets/juicer_stage.h"
#include "scenes/sweets/mixer_stage.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "sound/fx.h"
#include "sound/juice_bar.h"
#include "sound/voice.h"

namespace scenes::roll_cake {
namespace {

using props::kParked;

constexpr int kColours = SlushGlass::kColours;
// The four juices, which become the four colours of the slush: each in the colour of its fruit, its tank and its tap.
constexpr std::array<Color, kColours> kJuices = props::kSlushTints;
constexpr Color kCream = kMixerCream;
constexpr Vec2 kBelow{0, -10};

// A cell of the ice tray fills as the jug pours on it: its water is faint at the first drops and clear blue once the
// cell has grown full, so the tray is seen filling cell by cell rather than full at the first touch.
class FillsUp final : public Component {
 public:
  void onLateFrame() override {
    constexpr float kEmpty = 0.5F;  // the scale a cell starts at
    constexpr float kFull = 0.98F;
    const float filled = std::clamp((object()->scale().x - kEmpty) / (kFull - kEmpty), 0.0F, 1.0F);
    object()->setAlpha(0.15F + 0.85F * filled);
  }
};

Vec2 xy(Vec3 place) {
  return place.xy();
}

// The mixer, and the four layers that its buttons whip up.

void layOutMixer(level3& level) {
  constexpr std::array<Color, game::SecondSet::kMixerButtons> kLayers{rgb(0xfff0c2), rgb(0xffd9a8), rgb(0xffc2cf),
                                                                      kCream};
  MixerStage& stage = level.secondSet.mixer;
  const props::Mixer mixer = props::mixer(
      kStage,
      {.buttons = game::SecondSet::kMixerButtons,
       .mixture = rgb(0xc98a5c),
       .topping = rgb(0xfff6ea),
       .layers = kLayers},
      {.name = "machineM", .at = {stage.places().machine.x, kParked}, .scale = stage.places().machineScale});
  stage.machineM = mixer.machine;
  stage.machineM->child(props::Mixer::topping)->setAlpha(1);
  stage.bgBack = group(kStage, {.name = "bgBack", .hidden = true});
  mixer_stage::fitButtons(stage, mixer, 0, [](Obj button) { return pressable(button); }, {7, 7, 7, 0});
  // The base of a machine this size is too narrow for four buttons that a small finger can take: they stand in a row
  // along its front, as wide as the machine, half on the base and half below it, and each takes presses round about
  // it.
  constexpr float kButtonScale = 1.6F;
  constexpr float kButtonSpacing = 1.5F;
  constexpr float kButtonsDown = -0.8F;
  for (int i = 0; i < std::ssize(mixer.buttons); ++i) {
    const Obj button = mixer.buttons[i];
    button->setLocalPosition({(static_cast<float>(i) - 1.5F) * kButtonSpacing, kButtonsDown});
    button->setScale(kButtonScale);
    button->get<Shape>()->grip = {1.25F, 1.25F};
  }
  level.secondSet.machineSound2 = loopingAudio(stage.machineM, sound::juiceBar::mixer);
}

// The cream bowls. Children: 0 the cream, 1 the juice, 2 the blend (with the glitter that stays as its child),
// 3 the splashes of stirring, 4 the stream into a tank, 5 the front.
Obj creamBowl(int colour) {
  constexpr Vec2 kSurface{0, 0.52F};
  const Obj bowl = sprite(kStage, art::slush::bowlBack[colour],
                          {.name = std::to_string(colour),
                           .tag = level3::kCreamZoneTag,
                           .at = game::SecondSet::kCreamBowlRow[colour] + Vec3{kBelow},
                           .order = 40});
  sprite(bowl, art::juice_bar::creamFill, {.at = {0, -0.05F}, .scale = {0.05F, 0.03F}, .color = kCream, .lift = 1});
  sprite(bowl, art::slush::bowlCream[colour], {.at = kSurface, .alpha = 0, .lift = 2});
  const Obj blend = sprite(bowl, art::slush::bowlBlend[colour], {.at = {0.04F, 0.55F}, .alpha = 0, .lift = 3});
  sprite(blend, {}, {.name = "glitter", .at = {0, 0.05F}, .alpha = 0, .lift = 1});
  props::splashes(bowl, kJuices[colour], 1.3F, {.at = kSurface, .lift = 4});
  props::stream(bowl, {1.02F, 0.6F}, {props::Flow::liquid, kJuices[colour], 0.8F})->object()->setLift(6);
  sprite(bowl, art::slush::bowlFront[colour], {.lift = 5});
  // Narrow, so that a tool held over one bowl leaves its neighbours alone.
  box(bowl, {1, 3.2F}, {0, 0.6F}, Starts::off)->grip = {2.5F, 3.2F};
  return roll_cake::item(bowl);
}

void layOutCreamBowls(level3& level) {
  for (int colour = 0; colour < kColours; ++colour) {
    level.secondSet.creamBowl.push_back(creamBowl(colour));
    level.secondSet.mixParticlesS.push_back(streamOf(level.secondSet.creamBowl.back(), game::SecondSet::kStirSplashes));
  }
  level.tickBtn2 = group(kStage, {.name = "tickBtn2", .hidden = true});
  const Obj spoonRest = group(kStage, {.name = "spoonRest"});
  level.secondSet.spoon = item(
      sprite(spoonRest, art::slush::spoon,
             {.name = "spoon", .at = {game::SecondSet::kJuicerPlaces.spoon.x, kParked}, .angle = -36, .order = 51}));
  box(level.secondSet.spoon, {0.9F, 3}, {0, 0.6F}, Starts::off);
  props::handClip(
      level.handIndi, "handiNidsmallBowls",
      {xy(game::SecondSet::kCreamBowlRow[3]) + Vec2{0, 2}, xy(game::SecondSet::kCreamBowlRow[2]) + Vec2{0, 2},
       xy(game::SecondSet::kCreamBowlRow[1]) + Vec2{0, 2}, xy(game::SecondSet::kCreamBowlRow[0]) + Vec2{0, 2}});
}

// Five fruits on a tray, the board they are cut on, and the knife.

Obj fruitItem(Obj object) {
  return item(object);
}

void layOutFruit(level3& level, Obj sounds) {
  constexpr fruit_stage::BoardPlate kPlate{
      {-6.2F, -0.75F}, 0.92F, {{{-0.85F, 0.3F}, {-0.6F, 0.85F}, {0, 0.05F}, {0.85F, 0.35F}, {0.55F, 0.85F}}}};
  CuttingStage& cutting = level.secondSet.cutting;
  cutting.gridPos2 = level.toppings.gridPos2;
  fruit_stage::layOutTray(cutting, fruitItem, {{13, 0}, {-0.3F, -0.5F}});
  fruit_stage::layOutBoard(cutting, fruitItem, kPlate);
  cutting.cutFruit = audio(sounds, sound::voice::cutTheFruit);
}

// The juicer: a plate of each juice's fruit is tipped into its jug, and the jug pours into a cream bowl.
void layOutJuicer(level3& level, Obj sounds) {
  JuicerStage& juicing = level.secondSet.juicing;
  const JuicerStage::Places& places = juicing.places();
  const Vec2 juicerPlace = places.juicer.xy();
  const Vec2 bowlForJuice = places.bowl.xy();
  constexpr Vec2 kJugOnMotor{0, 2.2F};
  // Each plate's fruit makes the juice of its bowl and tank: strawberry pink, orange, kiwi green and plum purple.
  const juicer_stage::Plates plates{{{props::kStrawberry, props::kWatermelon},
                                     {props::kOrange, props::kOrange},
                                     {props::kKiwi, props::kKiwi},
                                     {props::kPlum, props::kPlum}}};

  const props::Juicer juicer = props::juicer(kStage, kJuices[0], {.name = "juicer", .at = {places.juicer.x, kParked}});
  juicing.juicer = pressable(juicer.machine);
  // The jug is carried off the motor by a handle of its own, whose first child bobs while the motor runs.
  juicing.jugJuicer =
      item(group(juicer.machine, {.name = "jugJuicer", .at = kJugOnMotor, .order = props::kVesselOrder}));
  const Obj bob = group(juicing.jugJuicer, {.name = "bob", .at = places.jugLidRest});
  juicer.jug->setParent(bob);
  juicer.jug->setLocalPosition(Vec3{} - places.jugLidRest);
  box(juicing.jugJuicer, {2.6F, 3.6F}, {0, 0.3F}, Starts::off);
  juicing.juice = juicer.jug->child(props::Juicer::juice);
  juicing.juiceSprites = art::juice_bar::juiceInJug;
  juicing.juice->setAlpha(0);  // the jug is empty until its fruit is juiced
  juicing.juicerParticle = juicer.whirl;
  juicing.juicerSound = loopingAudio(sounds, sound::fx::juicer);

  juicer_stage::layOutPlate(juicing, [](Obj plate) { return item(plate); }, level.tableItems, plates, juicer.jug,
                            juicer.jug->child(props::Juicer::fruit),
                            {.onPlate = 1.1F, .inJug = -0.3F, .mouth = 1.3F, .above = -0.25F});
  for (int i = 0; i < kColours; ++i) {
    const Color juice = plates[i].front().juice;
    const auto stream = props::stream(juicer.jug, {-1.15F, 1.02F}, {props::Flow::liquid, juice, 1.2F});
    props::aim(stream, {.targets = {level.secondSet.creamBowl[i]}, .at = {0, 0.5F}, .width = 0.5F, .clearance = 0});
    juicing.juiceFall.push_back(stream);
  }

  // The jug is lifted over the bowl that waits for the juice, tips and pours, and goes back onto its motor.
  const Obj jug = juicing.jugJuicer;
  const Vec3 home = jug->localPosition();
  const Vec3 over = Vec3{bowlForJuice} - Vec3{juicerPlace} + Vec3{2.1F, 2.2F};
  Clip pour("juicePour2");
  pour.position(jug, {{0, over}, {2.2F, over}, {2.6F, home}}).angle(jug, {{0, 0}, {0.4F, 52}, {2, 52}, {2.4F, 0}});
  // What the bowl gains, the jug loses.
  for (const Obj bowl : level.secondSet.creamBowl)
    pour.alpha(bowl->child(game::SecondSet::kJuiceLayer), {{0.3F, 0}, {2.2F, 1}});
  pour.alpha(juicing.juice, {{0.3F, 1}, {2.2F, 0}});
  animate(level.tableItems, pour);

  props::handClip(level.handIndi, "handIndiJuicerJug", {juicerPlace + kJugOnMotor + Vec2{0, 1}});
  props::handClip(level.handIndi, "handIndiJuicerBtn", {juicerPlace + Vec2{0, 0.4F}});
  props::handClip(level.handIndi, "handIndiJar", {bowlForJuice + Vec2{0, 1.6F}});
}

// Crushed ice: a tray of water cells and one of cubes, the hammer, and a bowl of crushed ice for the tanks.
void layOutIce(level3& level, Obj sounds) {
  const JarsStage::Places& jars = game::SecondSet::kJarsPlaces;
  const IceStage::Places& places = level.secondSet.ice.places();
  level.secondSet.trayIce = sprite(kStage, art::juice_bar::cellTray,
                                   {.name = "trayIce", .at = {jars.tray.x, kParked}, .order = props::kToolOrder - 4});
  List<Obj> cells;
  for (int cell = 0; cell < 8; ++cell) {
    const Vec2 at{-1.47F + 0.98F * static_cast<float>(cell % 4), cell < 4 ? 0.35F : -0.33F};
    const Obj water =
        sprite(level.secondSet.trayIce, art::juice_bar::waterCell,
               {.name = log::join("cell", cell), .tag = JarsStage::kCellTag, .at = at, .scale = 0.5F, .lift = 1});
    water->disable<SpriteRenderer>();
    water->add<FillsUp>();
    box(water, {0.9F, 0.6F}, {}, Starts::off);
    cells.push_back(water);
  }
  // The jug's stream lands on the tray as a whole, anywhere along its cells under the spout, so it stays one unbroken
  // pour as the jug is moved from cell to cell, not a rope that jumps to each new cell and leaves its tail behind. It
  // runs only while the jug is over a cell, which is when the cells fill.
  const Obj jug = props::pourer(
      kStage, props::kWater, {.targets = {level.secondSet.trayIce}, .at = {0, 0.35F}, .width = 3.4F, .clearance = 1.8F},
      {.name = "jug2", .at = {jars.jug.x, kParked}, .order = props::kToolOrder});
  box(jug, {1.8F, 2.6F}, {0, 0.4F}, Starts::off);
  level.secondSet.jarsStage.jug2 = item(jug);
  // The water lands in the tray as a whole, whichever cell it fills; and the tray is a thing of its own wherever it
  // is carried, not a part of what carries it.
  props::declareAlso(level.secondSet.trayIce, props::StagingKind::pourTarget);
  props::overruleClip(level.handIndi, [tray = level.secondSet.trayIce]() -> std::optional<Vec2> {
    const Obj held = pointer().held();
    if (held && held->name == "jug2") return tray->position().xy() + Vec2{0, 1.4F};
    return {};
  });

  level.secondSet.ice.trayIce2 = props::iceTray(kStage, {.name = "trayIce2", .at = {-4.6F, -1.4F}, .hidden = true});
  level.secondSet.bowlIce = item(props::iceBowl(kStage,
                                                {.targets = level.secondSet.slushMachine.icecreamBowls,
                                                 .at = {0, 0},
                                                 .width = 0.6F,
                                                 .clearance = 1.2F,
                                                 .needsContact = true},
                                                {.name = "bowlIce", .at = {places.iceBowl.x, kParked}, .scale = 0.9F}));
  level.secondSet.bowlIce->child(1)->show();
  level.secondSet.bowlIce->child(1)->setLocalPosition({0.05F, 0.1F});

  ice_stage::layOutHammer(level.secondSet.ice, kStage, [](Obj hammer) { return item(hammer); },
                          {.knock = 0.15F, .lies = true});
  level.secondSet.ice.hammerSound = loopingAudio(sounds, sound::fx::hammer);
  level.secondSet.slushMachine.iceDropSound = loopingAudio(sounds, sound::fx::ice);

  // The hammer knocks twice on the tray of cubes, and leaves below its place.
  const Obj hammer = level.secondSet.ice.hammer;
  const Vec3 over{-4.1F, -0.4F};
  const float rest = places.hammerRest;
  animate(level.tableItems,
          Clip("hammerAni")
              .position(hammer, {{0, over}, {2.3F, over}})
              .angle(hammer, {{0, rest}, {0.5F, rest}, {0.7F, 20}, {0.9F, rest}, {1.1F, 20}, {1.3F, rest}})
              .position(hammer, {{2.4F, Vec3{places.hammer.x, -11}}}));
}

// Glitter: four pots on a shelf of buttons, shaken over the cream bowls.
void layOutGlitter(level3& level, Obj sounds) {
  JarsStage& glitter = level.secondSet.jarsStage;
  glitter.hanger2 =
      sprite(kStage, art::juice_bar::glitterStand,
             {.name = "hanger2", .at = glitter.places().rackGone, .scale = 1.2F, .order = props::kToolOrder});
  for (int i = 0; i < kColours; ++i) {
    const Obj choice = group(glitter.hanger2, {.name = std::to_string(i),
                                               .tag = JarsStage::kBottleChoiceTag,
                                               .at = {-1.8F + 1.2F * static_cast<float>(i), 0}});
    sprite(choice, art::juice_bar::glitterPot[i], {.scale = 0.5F, .angle = 180, .lift = 1});
    box(choice, {1.1F, 1.1F}, {}, Starts::off);
    pressable(choice);

    const Obj pot = sprite(kStage, art::juice_bar::glitterPot[i],
                           {.name = std::to_string(i),
                            .tag = JarsStage::kBottleTag,
                            .at = glitter.places().bottleAway,
                            .angle = 180,
                            .order = 41});
    const auto sparkle = props::stream(pot, {0, -0.8F}, {props::Flow::grains, kJuices[i], 0.8F});
    sparkle->object()->setSiblingIndex(0);
    props::aim(sparkle, {.targets = level.secondSet.creamBowl,
                         .at = {0, 0.5F},
                         .width = 0.8F,
                         .clearance = 1.2F,
                         .needsContact = true});
    pot->add<HeartBeatAnimationEffect>()->setEnabled(false);
    box(pot, {1.3F, 1.7F}, {}, Starts::off);
    glitter.glitters.push_back(item(pot, {.pulses = false}));
  }
  glitter.glitterSprites = art::juice_bar::glitterTop;
  glitter.glitterSound = loopingAudio(sounds, sound::juiceBar::glitter);
}

// The fruit drawn on a jar's label, at the size that fills it.
struct JarLabel {
  Picture fruit;
  float scale;
};

// Whole, or cut where that shows the juice's colour; the fifth jar is a second red juice, of watermelon.
constexpr float kWholeOnLabel = 0.2F;
constexpr float kSliceOnLabel = 0.48F;
constexpr std::array kJarLabels{
    JarLabel{props::kStrawberry.whole, kWholeOnLabel}, JarLabel{props::kOrange.whole, kWholeOnLabel},
    JarLabel{props::kKiwi.slice, kSliceOnLabel}, JarLabel{props::kPlum.whole, kWholeOnLabel},
    JarLabel{props::kWatermelon.slice, kSliceOnLabel}};

// Jars of juice for the mixing bowl, and the layers they pour into it.
void layOutJars(level3& level, Obj sounds) {
  for (int i = 0; i < 5; ++i) {
    // An open jar: the lid is off and the juice goes down as it pours, tipped mouth down.
    const Obj jar = sprite(kStage, art::roll_cake::juiceJar,
                           {.name = std::to_string(i), .tag = JarsStage::kJarTag, .at = Vec2{0, -10}, .order = 41});
    const Obj juice = sprite(jar, art::roll_cake::juiceJarJuice[i % 4], {.name = "juice", .at = {0, -0.96F}});
    const auto stream = props::stream(jar, {-0.62F, 0.64F}, {props::Flow::liquid, kJarJuices.at(i % 4), 1});
    sprite(jar, art::roll_cake::juiceJarGlass);
    // The label shows whose juice it is, so that what the bowl turns is plainly that fruit's doing.
    const Obj label = sprite(jar, art::roll_cake::juiceJarLabel, {.name = "label", .at = {0, -0.12F}, .scale = 0.9F});
    sprite(label, kJarLabels.at(i).fruit, {.scale = kJarLabels.at(i).scale});
    const Obj lid = sprite(jar, art::roll_cake::juiceJarLid, {.name = "lid"});
    sprite(jar, art::effects::sparkle, {.name = "shine", .at = {0.28F, 0.52F}, .scale = 0.4F, .lift = 1});
    props::aim(stream, props::intoBowl(level.batter.bowl));
    props::tipWhilePouring(stream, 115);
    props::drains(jar, stream, juice, boundsOf(art::roll_cake::juiceJarJuice[i % 4]).max.y, lid);
    jar->add<HeartBeatAnimationEffect>()->setEnabled(false);
    box(jar, {1.4F, 2}, {}, Starts::off)->grip = {1.7F, 2};
    level.secondSet.jars.push_back(item(jar, {.pulses = false}));
  }
  // Each juice lies in a pool of its own on the chocolate, one to each quarter of it, so that two juices poured are
  // both seen, whichever lies on top where they meet in the middle.
  constexpr std::array kPools{Vec2{-0.55F, 0.9F}, Vec2{0.55F, 0.9F}, Vec2{-0.5F, 0.64F}, Vec2{0.5F, 0.64F}};
  constexpr float kPoolSize = 1.3F;
  for (int i = 0; i < 4; ++i) {
    level.secondSet.jarsStage.juiceBowl.push_back(
        sprite(level.batter.bowl, art::roll_cake::juicePool[i],
               {.name = log::join("juice", i), .at = kPools.at(i), .scale = kPoolSize, .alpha = 0, .lift = 2 + i}));
  }
  // The fifth jar is a second one of the first juice.
  List<Obj>& layers = level.secondSet.jarsStage.juiceBowl;
  layers.push_back(layers[0]);
  for (int i = 0; i < 4; ++i) level.bowlItems.push_back(layers[i]);
  level.bowlItems.push_back(sprite(level.batter.bowl, art::juice_bar::bowlJuice[5],
                                   {.name = "whisked", .at = {0, 0.72F}, .alpha = 0, .lift = 7}));
  level.secondSet.bowlCollider = level.batter.bowl;
  level.secondSet.granderSOund = loopingAudio(sounds, sound::fx::whisk);
  animate(level.tableItems, props::stirring("granderAni", level.grander));
}

// What is left of the fruit and the juices, which goes once the bowls are stirred.
void clearAfterStirring(level3& level) {
  level.secondSet.allBowlItems = {level.secondSet.juicing.juicer,       level.secondSet.juicing.plate2,
                                  level.secondSet.cutting.gridFruit,    level.secondSet.cutting.CuttingTray,
                                  level.secondSet.cutting.knife,        level.secondSet.cutting.FruitList[0],
                                  level.secondSet.cutting.FruitList[1], level.secondSet.cutting.FruitList[2]};
}

}  // namespace

SecondSet layOutSecondSet(Ref<level3> level, const props::Kitchen& kitchen, const SecondParts& comesTo,
                          const SecondParts& later) {
  SecondSet set;
  const auto part = [&](SecondPart which, const std::function<void()>& layOutPart) {
    if (!comesTo.contains(which)) {
      world().buildLater(layOutPart);
    } else if (later.contains(which)) {
      set.laterStages[which] = world().buildLater(layOutPart);
    } else {
      layOutPart();
    }
  };
  part(SecondPart::mixer, [&] { layOutMixer(*level); });
  part(SecondPart::creamBowls, [&] { layOutCreamBowls(*level); });
  part(SecondPart::fruit, [&] { layOutFruit(*level, kitchen.sounds); });
  part(SecondPart::juicer, [&] { layOutJuicer(*level, kitchen.sounds); });
  clearAfterStirring(*level);
  part(SecondPart::slush, [&] { layOutSlush(level, kitchen, set); });
  part(SecondPart::ice, [&] { layOutIce(*level, kitchen.sounds); });
  part(SecondPart::glitter, [&] { layOutGlitter(*level, kitchen.sounds); });
  part(SecondPart::jars, [&] { layOutJars(*level, kitchen.sounds); });
  return set;
}

}  // namespace scenes::roll_cake
