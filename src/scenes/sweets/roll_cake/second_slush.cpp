// The slush machine of the second set, its glass and the glass's decoration; and a glass that a scene hands the
// level full.
#include <array>
#include <string>

#include "art/effects.h"
#include "art/kitchen.h"
#include "art/slush.h"
#include "game/stages/slush_glass.h"
#include "scenes/props/counter.h"
#include "scenes/props/decoration.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/item.h"
#include "scenes/props/later_stage.h"
#include "scenes/props/slush_machine.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "scenes/sweets/roll_cake/second_set.h"
#include "sound/voice.h"

namespace scenes::roll_cake {
namespace {

constexpr int kColours = SlushGlass::kColours;
constexpr std::array<Color, kColours> kJuices = props::kSlushTints;
constexpr Vec2 kBelow = game::SecondSet::kBelow.xy();

// The slush machine, whose four tanks are the ice-cream bowls. It rides on `hanger3`, which the steps move between
// three places: lower right while the bowls are poured into it, middle right for the glass, high up for the ice.
constexpr Vec2 kMachineRail{-1.58F, -4.05F};
constexpr float kMachineSize = 0.6F;
constexpr Vec2 kGlassStage = game::SecondSet::kSlushPlaces.forGlass.xy();  // where the glass is filled
constexpr float kTapClosed = game::SecondSet::kSlushRows.tapClosed;

// Children: 0 the back, 1 the layers, 2 the front, 3 to 6 kept free, 7 the ice on top (unseen, its shape off), 8 the
// chips of ice that the hammer knocks off, and 9 to 12 the places of the four kinds of decoration, hidden.
Obj glassToFill(Obj tray, int number) {
  const Obj glass = group(tray, {.name = std::to_string(number),
                                 .scale = props::kGlassUnderTap * kMachineSize,
                                 .order = props::kSlushGlassOrder,
                                 .hidden = true});
  sprite(glass, art::slush::glassBack[number], {.name = "back", .lift = props::kGlassBackLift});
  group(glass, {.name = "layers", .lift = props::kSlushLift});
  sprite(glass, art::slush::glassFront[number], {.name = "front", .lift = props::kGlassFrontLift});
  for (int spare = 3; spare < 7; ++spare) group(glass, {.name = log::join("spare", spare)});
  const Obj ice = sprite(
      glass, art::kitchen::iceCrushed,
      {.name = "ice", .at = {0, props::kGlassMouth - 0.1F}, .scale = 1.1F, .alpha = 0, .lift = props::kToppingLift});
  box(ice, {2.8F, 1.6F}, {}, Starts::off);
  particles(glass,
            {.sprites = {art::effects::crystal, art::effects::dot},
             .colors = {rgb(0xeafaff), rgb(0xbfe9ff)},
             .rate = 30,
             .loop = true,
             .area = {2.2F, 0.3F},
             .spread = 70,
             .life = {0.4F, 0.6F},
             .speed = {2.4F, 3.6F},
             .gravity = 10,
             .size = {0.3F, 0.6F},
             .spin = {-200, 200}},
            {.name = "chips", .at = {0, props::kGlassMouth}, .lift = props::kToppingLift + 1});
  sprite(glass, {},
         {.name = "cream", .at = {0, props::kGlassMouth + 0.03F}, .lift = props::kToppingLift, .hidden = true});
  sprite(glass, {}, {.name = "straw", .at = {0.62F, props::kGlassMouth}, .angle = -13, .hidden = true});
  sprite(glass, {},
         {.name = "garnish",
          .at = {-1.15F, props::kGlassMouth},
          .angle = 14,
          .lift = props::kToppingLift + 1,
          .hidden = true});
  sprite(glass, {},
         {.name = "sticker", .at = {0, -0.2F}, .scale = 0.8F, .lift = props::kGlassFrontLift + 1, .hidden = true});
  return glass;
}

constexpr std::array kSlushPictures{art::slush::slushTumbler, art::slush::slushTulip, art::slush::slushGlobe,
                                    art::slush::slushBubbles};

Ref<DecoManager> layOutGlasses(level3& level, const props::Kitchen& kitchen, const props::SlushMachine& machine,
                               GlassStages& glassStages) {
  const Vec2 foot = kMachineRail + kGlassStage;
  level.secondSet.slushMachine.gridWaffles =
      sprite(kStage, art::slush::cabinet,
             {.name = "gridWaffles", .at = {-4.6F, -0.15F}, .order = props::kSlushMachineOrder, .hidden = true});
  audio(level.secondSet.slushMachine.gridWaffles, sound::voice::chooseAGlass)->playOnShow = true;
  for (int number = 0; number < kColours; ++number) {
    const Vec2 cubby{number % 2 == 0 ? -0.9F : 0.9F, 1.94F - 2.06F * static_cast<float>(number / 2)};
    const Obj glass = sprite(level.secondSet.slushMachine.gridWaffles, art::slush::glassChoice[number],
                             {.name = std::to_string(number),
                              .tag = game::SecondSet::kGlassTag,
                              .at = cubby,
                              .order = props::kSlushGlassOrder + 5});
    box(glass, {1.7F, 1.9F}, {}, Starts::off);
    level.secondSet.slushMachine.waffles.push_back(item(glass));
  }
  // Unseen strips over the machine, one under each tap, so that a glass dropped anywhere on it is chosen.
  const Obj places = group(kStage, {.name = "places"});
  for (int number = 0; number < kColours; ++number) {
    const float x = foot.x + machine.spots[number]->localPosition().x * kMachineSize;
    const Obj place = sprite(places, {},
                             {.name = std::to_string(number),
                              .tag = game::SecondSet::kDropSpotTag,
                              .at = {x, foot.y + 1.6F},
                              .hidden = true});
    box(place, {1.1F, 4.4F}, {}, Starts::off);
    level.secondSet.slushMachine.wafflesShadow.push_back(place);
  }

  const auto stage = group(kStage, {.name = "DecoManager"})->add<DecoManager>();
  props::connect(*stage, machine);
  const Obj tray = group(kStage, {.name = "glasses", .at = foot + Vec2{0, props::kSpotHeight * kMachineSize}});
  // Only one glass is ever chosen: the pictures of each, with its slush in four colours, wait until it is picked up.
  for (int number = 0; number < kColours; ++number) {
    glassStages[number] = world().buildLater([&] {
      stage->Glasses2.push_back(glassToFill(tray, number));
      props::layerTemplates(*stage, number, kSlushPictures[number]);
    });
    const Obj choice = level.secondSet.slushMachine.waffles[number];
    props::nearStageWhen(glassStages[number],
                         [choice, rest = choice->localPosition()] { return choice->localPosition() != rest; });
  }
  stage->Grid = level.secondSet.slushMachine.gridWaffles;
  level.secondSet.slushMachine.tickBtn5 =
      props::tickButton(kitchen.hud, "tickBtn5", callback(Ref(&level), &level3::tickPress5))->object();
  stage->GridTickButton = level.secondSet.slushMachine.tickBtn5;
  props::handClip(level.handIndi, "handIndiPop", {foot + Vec2{0, 2.4F}});
  // The flower taps are drawn as large as a small finger, petal to petal; the hand goes to the next one not yet
  // poured.
  constexpr float kTapSize = 1.52F;
  for (const Obj tap : machine.taps) tap->setScale(kTapSize);
  props::hintAtTapsLeft(level.handIndi, "handIndiPop2", foot, kMachineSize, machine.taps);

  // The level's own glass, a cone, which only a step that no scene starts shows.
  level.secondSet.slushMachine.icecreamCone = sprite(
      kStage, art::slush::glassChoice[0], {.name = "icecreamCone", .order = props::kSlushGlassOrder, .hidden = true});
  for (int layer = 0; layer < 3; ++layer)
    sprite(level.secondSet.slushMachine.icecreamCone, {}, {.name = log::join("inner", layer)});
  group(level.secondSet.slushMachine.icecreamCone, {.name = "spare"});
  sprite(level.secondSet.slushMachine.icecreamCone, {}, {.name = "cap", .at = {0, 0.9F}});
  level.secondSet.slushMachine.wafflesSprite = art::slush::glassChoice;
  level.secondSet.slushMachine.capSprite = art::slush::cream;
  level.secondSet.slushMachine.innerSprite1 = art::slush::slushTumbler;
  level.secondSet.slushMachine.innerSprite2 = art::slush::slushTulip;
  level.secondSet.slushMachine.innerSprite3 = art::slush::slushGlobe;
  level.secondSet.slushMachine.innerSprite4 = art::slush::slushBubbles;
  return stage;
}

Ref<DecoManager> layOutSlushMachine(level3& level, const props::Kitchen& kitchen, GlassStages& glassStages) {
  const Obj rail = group(kStage, {.name = "machineRail", .at = kMachineRail});
  level.secondSet.hanger3 = group(rail, {.name = "hanger3", .at = SlushTanks::kMachinePlace.xy() + kBelow});
  const props::SlushMachine machine = props::slushMachine(level.secondSet.hanger3, art::slush::machine[0],
                                                          {.tankTag = game::SecondSet::kTankTag,
                                                           .tag = game::SecondSet::kTapTag,
                                                           .handled = roll_cake::pressable,
                                                           .restAngle = kTapClosed},
                                                          {.scale = kMachineSize});
  level.secondSet.slushMachine.icecreamBowls = machine.tanks;
  level.secondSet.slushMachine.mixIcecream = machine.slush;
  level.secondSet.slushMachine.tap = machine.taps;
  for (int colour = 0; colour < kColours; ++colour) {
    const Obj tank = machine.tanks[colour];
    props::heapsUp(machine.slush[colour], {0, -0.84F})->setAlpha(0);
    props::splashes(tank, kJuices[colour], 1.6F, {.name = "drips", .at = {0, -0.9F}, .lift = 2});
    level.secondSet.slushMachine.crushIceInBowl.push_back(
        sprite(tank, art::kitchen::iceCrushed, {.name = "crushedIce", .at = {0, 0.2F}, .alpha = 0, .lift = 3}));
    props::aim(streamOf(level.secondSet.creamBowl[colour], game::SecondSet::kBowlStream),
               {.targets = {tank}, .at = {0, -0.4F}, .width = 0.3F, .clearance = 0.85F, .needsContact = true});
  }
  return layOutGlasses(level, kitchen, machine, glassStages);
}

// Decorating the glass: cream, a straw, fruit and a sticker.
void layOutGlassDecoration(Ref<level3> level) {
  DecorationStage& fields = level->secondSet.glassDecoration;
  const auto on = [level](void (DecorationStage::*step)()) {
    return [level, step] {
      if (level) (level->secondSet.glassDecoration.*step)();
    };
  };
  props::decoration(
      fields,
      {.toppings = {art::slush::cream, art::slush::strawChoice, art::slush::garnish}, .stamps = art::slush::stamp},
      {.openGrid =
           [level] {
             level->secondSet.glassDecoration.current = pointer().selection->number();
             level->secondSet.glassDecoration.decgridIn1();
           },
       .choose = {on(&DecorationStage::changeDec1), on(&DecorationStage::changeDec2), on(&DecorationStage::changeDec3),
                  on(&DecorationStage::changeDec4)},
       .tick = on(&DecorationStage::tickBtndecPress)});
  fields.gridBtns->parent()->name = "glassDecoration";
  // The level only shows the categories, where they stand.
  fields.gridBtns->setLocalPosition(props::columnPlace() * kCanvasUnitsPerUnit);
  // The choices open further left here than the tick was placed for, so it waits under them, in full view.
  fields.tickBtnDec->setLocalPosition(Vec2{kGridAnchor.x * kCanvasUnitsPerUnit, -286});
  // The grids open where the level's other grids do.
  fields.gridPos1->destroy();
  fields.gridPos2->destroy();
  fields.gridPos2 = level->toppings.gridPos2;
  fields.IngredientPrefabe->destroy();
  fields.decSprites1 = art::slush::cream;
  fields.decSprites2 = art::slush::straw;
  fields.decSprites3 = art::slush::garnish;
  fields.decSprites4 = art::slush::stamp;
  audio(fields.gridBtns, sound::voice::decorate, "letsDecorate")->playOnShow = true;
}

}  // namespace

void layOutSlush(Ref<level3> level, const props::Kitchen& kitchen, SecondSet& set) {
  set.slushStage = layOutSlushMachine(*level, kitchen, set.glassStages);
  layOutGlassDecoration(level);
}

Obj presetGlass(Ref<level3> level, const SecondSet& set, int glass) {
  const Ref<DecoManager> stage = set.slushStage;
  world().nearStage(set.glassStages[glass]);
  const Obj chosen = stage->Glasses2[glass];
  stage->CurrentGlass = chosen;
  // A layer of each colour, filled to the top, the newest lowest.
  const List<SlushGlass::LayerSet> sets = stage->layerSets();
  for (int colour = 0; colour < kColours; ++colour) {
    const Obj layer = (*sets[glass][colour])->clone();
    layer->setParent(chosen->child(SlushGlass::kLayersChild));
    layer->setLocalPosition({});
    layer->setScale(1);
    layer->setSiblingIndex(0);
    layer->get<Image>()->fill = 1 - 0.2F * static_cast<float>(colour);
  }
  chosen->show();
  chosen->setParent({});
  chosen->setPosition(game::SecondSet::kSlushPlaces.served);
  chosen->setScale(1);
  chosen->child(7)->setAlpha(1);
  level->secondSet.CurrentGlass = chosen;
  return chosen;
}

}  // namespace scenes::roll_cake
