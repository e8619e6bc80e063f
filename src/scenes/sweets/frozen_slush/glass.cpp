// The slush machine that the rack brings back, the cabinet of glasses, and the glasses that its taps fill.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "art/ice.h"
#include "art/slush.h"
#include "art/ui.h"
#include "game/frame/extension_methods.h"
#include "game/stages/slush_glass.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/ice_cream.h"
#include "scenes/props/slush_machine.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::frozen {
namespace {

constexpr int kGlasses = 4;
// The rack's place while the glass is filled, and where the machine's foot stands then.
constexpr Vec2 kRackPlace = level5::kSlushPlaces.forGlass.xy();
constexpr Vec2 kMachineFoot{1.0F, -2.45F};
constexpr float kMachineSize = 0.92F;
constexpr float kUnderTap = props::kGlassUnderTap * kMachineSize / kGlassInner;
constexpr Vec2 kTrayMiddle = kMachineFoot + Vec2{0, props::kSpotHeight* kMachineSize};
constexpr std::array kSlushPictures{art::slush::slushTumbler, art::slush::slushTulip, art::slush::slushGlobe,
                                    art::slush::slushBubbles};

// A slot for a topping, unseen until one is chosen.
Obj slot(Obj glass, const char* name, Vec2 at, float angle, int lift) {
  return sprite(
      glass, {},
      {.name = name, .at = insideTheGlass(at), .scale = kGlassInner, .angle = angle, .lift = lift, .hidden = true});
}

// Children as the level knows them: 0 the topper, 1 the layers, 2 the back, 3 the front, 4 the crushed ice, 5 the
// cream, 6 the garnish, 7 the stick, which takes the stamps, 8 its sparkle and 9 the straw; then 10, what the child
// froze, set in the slush. A saucer for the machine's cones joins them once the crushed ice is on.
Obj glassToFill(Obj tray, int number) {
  using props::kGlassMouth;
  const Obj glass =
      group(tray, {.name = std::to_string(number), .tag = level5::kGlassTag, .scale = kUnderTap, .hidden = true});
  // The topper sits on the cream's peak, small enough to leave the cream under it in view.
  slot(glass, "topper", {0.1F, kGlassMouth + 2.05F}, 0, props::kToppingLift + 3)->setScale(kGlassInner * 0.75F);
  // The stage shrinks the layers of glass 1, and their parent makes up for it.
  group(glass, {.name = "layers", .scale = kGlassInner * (number == 1 ? 1 / 0.9F : 1), .lift = props::kSlushLift});
  sprite(glass, art::slush::glassBack[number], {.name = "back", .scale = kGlassInner, .lift = props::kGlassBackLift});
  sprite(glass, art::slush::glassFront[number],
         {.name = "front", .scale = kGlassInner, .lift = props::kGlassFrontLift});
  const Obj ice = group(glass, {.name = "ice",
                                .at = insideTheGlass({0, kGlassMouth - 0.1F}),
                                .scale = {0, 0, 0},
                                .lift = props::kToppingLift + 1});
  // A heap of chips on the slush that domes over the mouth, narrower than the rim, so that it reads as crushed ice
  // heaped on the slush with the slush showing round it, rather than a lid.
  sprite(ice, art::ice::crushedIce, {.name = "crushed", .at = {0, 0.75F}, .scale = {0.9F, 1.3F}});
  // The cream sits on the heap of ice, a little smaller than the glass's mouth, as a scoop is set on a sundae's bed of
  // crushed ice, and the topper crowns its peak.
  slot(glass, "cream", {0, kGlassMouth + 0.8F}, 0, props::kToppingLift + 2)->setScale(kGlassInner * 0.78F);
  // On the shoulder of the heap, inside the rim, a little smaller than the cones, so that it trims the sundae rather
  // than hiding it and rests on the ice rather than hanging past the glass.
  slot(glass, "garnish", {-0.8F, kGlassMouth + 0.5F}, 18, props::kToppingLift + 2)->setScale(kGlassInner * 0.8F);
  // The stick stands in the slush like the straw, seen through the glass and leaning out over the rim at the other
  // side, so that its top and the stamps on it show over the crown.
  const Obj stick = slot(glass, "scope", {1.3F, 1.85F}, -24, 0);
  stick->setScale(kGlassInner * 1.25F);
  box(stick, Toppings::kStickGrip, {0, Toppings::kStickGripMiddle}, Starts::off);
  pressable(stick);
  props::touchSparkle(glass)->object()->setLocalPosition(insideTheGlass({0, kGlassMouth}));
  // The straw stands in the slush, seen through the glass, and leans out over the rim.
  slot(glass, "straw", {-0.6F, kGlassMouth}, 14, 0);
  group(glass,
        {.name = "scoops", .at = insideTheGlass({0, kGlassMouth}), .scale = kGlassInner, .lift = props::kToppingLift});
  box(glass, Vec2{3.2F, 4.4F} * kGlassInner, Vec2{0, 0.2F} * kGlassInner, Starts::off);
  return glass;
}

void layOutCabinet(level5& level, Ref<DecoManager2> stage) {
  // A cabinet of two shelves, two glasses on each, so that no shelf stands empty and the glasses are large enough to
  // pick up.
  // It stands to the right of the place the grids come to, at the counter's right end, clear of the machine's last
  // tank.
  constexpr float kRightOfTheGrids = 0.66F;
  level.slushMachine.gridWaffles = group(kStage, {.name = "gridWaffles",
                                                  .at = kGridPlace + Vec2{13.7F, 0.4F},
                                                  .scale = 0.95F,
                                                  .order = props::kSlushMachineOrder,
                                                  .hidden = true});
  sprite(level.slushMachine.gridWaffles, art::slush::cabinetPair, {.name = "shelves", .at = {kRightOfTheGrids, 0}});
  level.glassSelect = audio(level.slushMachine.gridWaffles, sound::voice::chooseAGlass);
  for (int number = 0; number < kGlasses; ++number) {
    const Vec2 cubby{kRightOfTheGrids + (number % 2 == 0 ? -0.86F : 0.86F),
                     0.91F - 2.22F * static_cast<float>(number / 2)};
    const Obj glass = sprite(level.slushMachine.gridWaffles, art::slush::glassChoice[number],
                             {.name = std::to_string(number),
                              .tag = level5::kGlassChoiceTag,
                              .at = cubby,
                              .scale = 1.22F,
                              .order = props::kSlushGlassOrder + 5});
    // A fingertip wide, each glass filling its cubby.
    box(glass, {1.75F, 2.05F}, {}, Starts::off);
    level.slushMachine.waffles.push_back(item(glass));
  }
  props::chosenLeavesItsCubby(level.slushMachine.gridWaffles, level5::kGlassChoiceTag, *stage);
}

// Four unseen strips side by side over the machine, so that a glass dropped anywhere on it is chosen.
Obj layOutPlaces(level5& level) {
  constexpr float kStripWidth = 1.57F;
  const Obj places = group(kStage, {.name = "places", .at = {kMachineFoot.x, 0}});
  for (int number = 0; number < kGlasses; ++number) {
    const float x = kStripWidth * (static_cast<float>(number) - 1.5F);
    const Obj place =
        sprite(places, {}, {.name = std::to_string(number), .tag = level5::kMouldTag, .at = {x, 0}, .hidden = true});
    box(place, {kStripWidth, 6}, {}, Starts::off);
    level.slushMachine.wafflesShadow.push_back(place);
  }
  return places;
}

Obj layOutTick(level5& level, Ref<DecoManager2> stage, Obj places) {
  const Obj outline =
      sprite(level.slushMachine.wafflesShadow[0], art::slush::glassGhost, {.order = props::kSlushGlassOrder});
  outline->setPosition(kTrayMiddle);
  outline->setScale(kMachineSize / 0.82F);
  animateOnShow(outline, Clip("beckon").alpha(outline, {{0, 0}, {0.5F, 1}}));
  const Ref<Button> tick =
      button(canvas("glassChoice"), art::ui::buttonTick, {.name = "GridTickButton", .at = {-540, -30}, .hidden = true});
  const Obj face = tick->object();
  animateOnShow(face, Clip("beckon")
                          .active(outline, {{0, false}})
                          .uniformScale(face, {{0, 1.25F}, {0.5F, 1.4F}, {1, 1.25F}})
                          .looping());
  tick->onClick.add(stage, &DecoManager2::GridTickClick);
  // The cabinet fades as it slides away, so that none of it is left standing at the edge while the glass is filled.
  const Ref<CanvasGroup> look = level.slushMachine.gridWaffles->add<CanvasGroup>();
  tick->onClick.add([stage, places, look, cabinet = level.slushMachine.gridWaffles] {
    constexpr float kFade = 0.3F;
    places->hide();
    ExtensionMethods::ValueUpdate(cabinet, 1, 0, kFade, [look](float alpha) { look->alpha = alpha; });
    stage->after(0.5F, [cabinet, look] {
      cabinet->hide();
      look->alpha = 1;
    });
  });
  return face;
}

}  // namespace

void layOutGlass(level5& level, const props::Kitchen& kitchen) {
  const Obj machine = group(level.hanger3, {.name = "slushMachine", .hidden = true});
  const props::SlushMachine made = props::slushMachine(
      machine, art::slush::machine[0],
      {.tankTag = level5::kMouldTag,
       .tag = level5::kTapTag,
       .handled = [](Obj tap) { return props::draggable<level5DragTool>(tap, {.pulses = false, .frozen = false}); },
       .restAngle = 135},
      {.at = kMachineFoot - kRackPlace, .scale = kMachineSize});
  level.slushMachine.tap = made.taps;
  // The flower taps are drawn large enough for a small finger, nearly touching their neighbours.
  constexpr float kTapSize = 1.35F;
  for (const Obj tap : made.taps) tap->setScale(kTapSize);
  level.sludChoose = audio(kitchen.sounds, sound::voice::fillTheGlass);
  props::hintAtTapsLeft(level.handIndi, "handIndiPop2", kMachineFoot, kMachineSize, made.taps);

  const auto stage = group(kStage, {.name = "DecoManager2"})->add<DecoManager2>();
  props::connect(*stage, made);
  const Obj tray = group(kStage, {.name = "glasses", .at = kTrayMiddle, .order = props::kSlushGlassOrder});
  for (int number = 0; number < kGlasses; ++number) {
    stage->Glasses2.push_back(glassToFill(tray, number));
    props::layerTemplates(*stage, number, kSlushPictures[number]);
  }
  layOutCabinet(level, stage);
  crownWithTheIceCream(level, made.tanks);
  // When the rack comes back, it brings the machine in place of the moulds, and the frozen fruit of each mould lies
  // in the tank of its colour.
  const Obj rack = level.hanger3->find("mouldRack");
  props::cue(
      level.tableItems, [cabinet = level.slushMachine.gridWaffles] { return cabinet->shown(); },
      [rack, machine, moulds = level.basketCollider, tanks = made.tanks] {
        if (rack->shown()) fruitIntoTanks(moulds, tanks);
        rack->hide();
        machine->show();
      });
  // The bowl of crushed ice waits out of view beside the counter while the glass is chosen and filled, and slides in
  // along it into the chef's corner once the glass is full, rather than rising through the cabinet fronts or standing
  // there already, full, from nowhere.
  props::cue(
      level.tableItems, [cabinet = level.slushMachine.gridWaffles] { return cabinet->shown(); },
      [bowl = level.bowlIce2] {
        const bool away = bowl->position().y < -5 || bowl->position().x > 9;
        if (away && !tween::count(bowl)) bowl->setLocalPosition(kIceBowlWaits);
      });
  props::handClip(level.handIndi, "handIndiPop", {kTrayMiddle + Vec2{0, 0.6F}});
  stage->Grid = level.slushMachine.gridWaffles;
  stage->GridTickButton = layOutTick(level, stage, layOutPlaces(level));
}

void tickOpensTheLevelsTaps(level5& level) {
  const Ref<DecoManager2> stage = world().find("DecoManager2")->get<DecoManager2>();
  const Obj face = stage->GridTickButton;
  Event& click = face->get<Button>()->onClick;
  click.remove(callback(stage, &DecoManager2::GridTickClick));
  click.add(callback(Ref(&level), &level5::tickPress5));
  click.add([face] { face->hide(); });
}

}  // namespace scenes::frozen
