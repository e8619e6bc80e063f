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
// A glass's pictures are drawn this much smaller than the glass, which the level grows to 1.3 once it is full.
constexpr float kInner = 0.615F;
constexpr float kUnderTap = props::kGlassUnderTap * kMachineSize / kInner;
constexpr Vec2 kTrayMiddle = kMachineFoot + Vec2{0, props::kSpotHeight* kMachineSize};
constexpr std::array kSlushPictures{art::slush::slushTumbler, art::slush::slushTulip, art::slush::slushGlobe,
                                    art::slush::slushBubbles};

Vec3 inner(Vec2 at) {
  return Vec3{at.x, at.y} * kInner;
}

// A slot for a topping, unseen until one is chosen.
Obj slot(Obj glass, const char* name, Vec2 at, float angle, int lift) {
  return sprite(glass, {},
                {.name = name, .at = inner(at), .scale = kInner, .angle = angle, .lift = lift, .hidden = true});
}

// Children as the level knows them: 0 the topper, 1 the layers, 2 the back, 3 the front, 4 the crushed ice, 5 the
// cream, 6 the garnish, 7 the stick, which takes the stamps, 8 its sparkle and 9 the straw; then 10, the scoops of
// ice cream from the machine's cups.
Obj glassToFill(Obj tray, int number) {
  using props::kGlassMouth;
  const Obj glass =
      group(tray, {.name = std::to_string(number), .tag = level5::kGlassTag, .scale = kUnderTap, .hidden = true});
  slot(glass, "topper", {0, kGlassMouth + 1.45F}, 0, props::kToppingLift + 2);
  // The stage shrinks the layers of glass 1, and their parent makes up for it.
  group(glass, {.name = "layers", .scale = kInner * (number == 1 ? 1 / 0.9F : 1), .lift = props::kSlushLift});
  sprite(glass, art::slush::glassBack[number], {.name = "back", .scale = kInner, .lift = props::kGlassBackLift});
  sprite(glass, art::slush::glassFront[number], {.name = "front", .scale = kInner, .lift = props::kGlassFrontLift});
  const Obj ice =
      group(glass,
            {.name = "ice", .at = inner({0, kGlassMouth - 0.1F}), .scale = {0, 0, 0}, .lift = props::kToppingLift + 1});
  // A heap of chips across the whole mouth, so that the spooned ice reads as crushed and shows between the fruit.
  sprite(ice, art::ice::crushedIce, {.name = "crushed", .at = {0, 0.1F}, .scale = {1.26F, 1.62F}});
  // The cream rises behind the cones, a little smaller than the glass's mouth, so that the ice cream the child made
  // stays in front of it and the topper crowns its peak.
  slot(glass, "cream", {0, kGlassMouth + 0.8F}, 0, props::kToppingLift)->setScale(kInner * 0.78F);
  // On the shoulder of the heap, inside the rim, a little smaller than the cones, so that it trims the sundae rather
  // than hiding it and rests on the ice rather than hanging past the glass.
  slot(glass, "garnish", {-0.8F, kGlassMouth + 0.5F}, 18, props::kToppingLift + 2)->setScale(kInner * 0.8F);
  // The stick stands in the slush like the straw, seen through the glass and leaning out over the rim at the other
  // side, so that its top and the stamps on it show over the crown.
  const Obj stick = slot(glass, "scope", {1.3F, 1.85F}, -24, 0);
  stick->setScale(kInner * 1.25F);
  box(stick, Toppings::kStickGrip, {0, Toppings::kStickGripMiddle}, Starts::off);
  pressable(stick);
  props::touchSparkle(glass)->object()->setLocalPosition(inner({0, kGlassMouth}));
  // The straw stands in the slush, seen through the glass, and leans out over the rim.
  slot(glass, "straw", {-0.6F, kGlassMouth}, 14, 0);
  group(glass, {.name = "scoops", .at = inner({0, kGlassMouth}), .scale = kInner, .lift = props::kToppingLift});
  box(glass, Vec2{3.2F, 4.4F} * kInner, Vec2{0, 0.2F} * kInner, Starts::off);
  return glass;
}

// Each frozen mould's fruit, on the slush of the tank of the mould's colour.
void fruitIntoTanks(const List<Obj>& moulds, const List<Obj>& tanks) {
  constexpr int kFrozen = 5;  // the mould's ice, which fades in as it freezes
  constexpr int kColour = 3;
  constexpr std::array<Vec2, 3> kOnTheSlush{{{-0.5F, 0.3F}, {0.05F, 0.45F}, {0.55F, 0.28F}}};
  constexpr float kPieceSize = 0.32F;
  constexpr float kLumpSize = 2.4F;      // an ice lump is drawn much smaller than a piece of fruit
  constexpr float kEncased = 0.9F;       // how much larger than its piece the ice around it is
  constexpr Color kIcy = rgb(0xe8f4ff);  // fruit frozen into ice is paled by it
  for (int mould = 0; mould < std::ssize(moulds); ++mould) {
    if (moulds[mould]->child(kFrozen)->alpha() < 0.5F) continue;
    int tank = mould;
    // The colour that settled in it, which the next pour leaves as it is.
    const Obj colour = moulds[mould]->child(kColour)->child(0);
    for (int k = 0; k < std::ssize(tanks); ++k) {
      if (colour->alpha() > 0 && colour->sprite() == art::ice::mouldColour[k]) tank = k;
    }
    if (tank >= std::ssize(tanks)) continue;
    // A mould of batter alone gives frozen slush of its colour, heaped up in the tank of that colour, higher with
    // each mould, so that the tank is seen to be filled with what the child froze.
    bool fruity = false;
    for (int piece = 0; piece < 3; ++piece) fruity = fruity || moulds[mould]->child(piece)->shown();
    if (!fruity) {
      const Obj front = tanks[tank]->child(1);
      const Obj slush = tanks[tank]->child(0);
      int heaps = 0;
      for (const Obj& part : tanks[tank]->children()) heaps += part->name == "frozenHeap" ? 1 : 0;
      constexpr float kHeapStep = 0.14F;
      const Obj heap = sprite(tanks[tank], slush->sprite(),
                              {.name = "frozenHeap",
                               .at = slush->localPosition().xy() + Vec2{0, kHeapStep * static_cast<float>(heaps + 1)},
                               .scale = {slush->scale().x * 0.92F, slush->scale().y}});
      heap->setSiblingIndex(front->siblingIndex());
      continue;
    }
    // Two moulds of one colour: the second goes to a tank that has none.
    for (int k = 0; k < std::ssize(tanks) && tanks[tank]->find("frozenFruit"); ++k) {
      if (!tanks[k]->find("frozenFruit")) tank = k;
    }
    const Obj front = tanks[tank]->child(1);
    // Each piece comes out of its mould frozen into a lump of the ice it set in, coloured by the mould's colour and
    // frosted over, so that the moulds the child filled and froze are what goes into the machine.
    const Color frost = moulds[mould]->child(kFrozen)->get<Graphic>()->color;
    for (int piece = 0; piece < 3; ++piece) {
      const Obj fruit = moulds[mould]->child(piece);
      if (!fruit->shown()) continue;
      const Vec2 at = kOnTheSlush[piece];
      const float angle = 20.0F * static_cast<float>(piece - 1);
      const auto iceAround = [&](float alpha) {
        const Obj lump = sprite(tanks[tank], art::ice::lump,
                                {.at = at, .scale = kPieceSize * kLumpSize * kEncased, .angle = angle + 35});
        constexpr float kWhite = 0.45F;  // ice pales the colour further where it is thick
        lump->get<Graphic>()->color = {frost.r + (1 - frost.r) * kWhite, frost.g + (1 - frost.g) * kWhite,
                                       frost.b + (1 - frost.b) * kWhite, 1};
        lump->setAlpha(alpha);
        lump->setSiblingIndex(front->siblingIndex());
      };
      iceAround(1);
      const Obj lying =
          sprite(tanks[tank], fruit->sprite(), {.name = "frozenFruit", .at = at, .scale = kPieceSize, .angle = angle});
      lying->get<Graphic>()->color = kIcy;
      lying->setSiblingIndex(front->siblingIndex());
      iceAround(0.4F);
    }
  }
}

// Where the scoops of ice cream sit on a glass's mouth, leaning out a little, and how large they are there. Each is
// set down into the slush within the mouth, so that none hangs past the rim.
struct ConePlace {
  Vec2 at;
  float angle;
};
constexpr std::array<ConePlace, 4> kConePlaces{
    {{{-0.36F, 0.05F}, 7}, {{0.36F, 0.05F}, -7}, {{-0.95F, -0.2F}, 18}, {{0.95F, -0.2F}, -18}}};
constexpr float kConeSize = 0.85F;

// The ice cream that the machine made crowns the full glass: four scoops of the cones the child filled, the creamed
// ones first, each with its sprinkles, set in the glass's mouth as the glass comes out from under the tap. The
// waffles stay behind, as a sundae is scooped rather than stood in cones. The cups are taken as they are laid out,
// since a side stage may later give the list to its own bowls. The frozen fruit of the lollies, which lay on the tanks'
// slush, comes down with it: a piece from each tank is set along the glass's slush under the scoops, seen through the
// glass, so that what the child cut and froze is on what is eaten.
void crownWithTheFrozenFruit(Obj scoops, const List<Obj>& tanks) {
  // Frozen into the top of the slush, below the rim and apart from each other, so that every piece reads on its own
  // through the glass and none props up the crown.
  constexpr std::array<Vec2, 4> kAlongTheMouth{{{0.75F, -0.95F}, {-0.75F, -1.0F}, {0.3F, -1.6F}, {-0.3F, -1.55F}}};
  constexpr float kPieceSize = 0.3F;
  // Drawn over the slush and the glass's front, but under the crown.
  constexpr int kInTheSlush = props::kGlassFrontLift - props::kToppingLift;
  constexpr float kOnTheTank = 0.32F;  // the size of a piece of fruit on a tank
  std::vector<List<Obj>> fruit;
  for (const Obj tank : tanks) {
    List<Obj> onIt;
    for (const Obj& part : tank->children()) {
      if (part->name == "frozenFruit") onIt.push_back(part);
    }
    // The middle piece first.
    if (onIt.count() > 2) std::swap(onIt[0], onIt[1]);
    fruit.push_back(onIt);
  }
  // A piece from each tank in turn, until the mouth has its four.
  std::size_t placed = 0;
  for (int round = 0; placed < kAlongTheMouth.size(); ++round) {
    bool any = false;
    for (const List<Obj>& onIt : fruit) {
      if (round >= onIt.count() || placed == kAlongTheMouth.size()) continue;
      any = true;
      const Obj piece = onIt[round];
      const Obj laid = sprite(scoops, piece->sprite(),
                              {.name = "frozenFruit",
                               .at = kAlongTheMouth[placed],
                               .scale = kPieceSize * piece->scale().x / kOnTheTank,
                               .angle = placed % 2 == 0 ? -20.0F : 15.0F,
                               .lift = kInTheSlush});
      laid->get<Graphic>()->color = piece->get<Graphic>()->color;
      ++placed;
    }
    if (!any) break;
  }
}

// The ice-cream machine comes back beside the full glass, and the scoops that crown it are lifted one by one from the
// cones they were made in onto the glass, so that the child sees where they come from; the machine then goes with
// what is left in it.
void bringTheScoops(level5& level, const std::vector<std::pair<Obj, Obj>>& crown) {
  constexpr Vec3 kBesideTheGlass{5.3F, -0.52F};
  constexpr float kComes = 0.5F;
  constexpr float kFlight = 0.5F;
  constexpr float kOneAfterAnother = 0.2F;
  if (crown.empty()) return;
  constexpr Vec3 kOffTheRight{12, kBesideTheGlass.y};
  const Obj machine = level.machines.machine4;
  const Vec3 away = machine->localPosition();
  // Along the counter from the right, rather than up through its front.
  machine->setPosition(kOffTheRight);
  slideInWorld(machine, kBesideTheGlass, kComes);
  const Ref<level5> self(level);
  for (std::size_t i = 0; i < crown.size(); ++i) {
    // A scoop on the glass, and the machine's cone that it was copied from.
    const auto& [cone, cup] = crown[i];
    const Vec3 target = cone->localPosition();
    const Vec3 size = cone->scale();
    cone->hide();
    level.after(kComes + kOneAfterAnother * static_cast<float>(i), [cone, cup, target, size] {
      const float ratio = cup->toWorld().xAxis.length() / std::max(cone->toWorld().xAxis.length(), 1e-4F);
      cone->setPosition(cup->position());
      cone->setScale(size * ratio);
      cone->show();
      cup->child(0)->hide();
      cup->child(3)->hide();
      tween::moveTo(cone, {.position = target, .time = kFlight, .ease = Ease::easeInOutCubic, .local = true});
      tween::scaleTo(cone, {.scale = size, .time = kFlight, .ease = Ease::easeInOutCubic});
    });
  }
  const float done = kComes + kOneAfterAnother * static_cast<float>(crown.size()) + kFlight + 0.3F;
  level.after(done, [machine] { slideInWorld(machine, kOffTheRight, kComes); });
  level.after(done + kComes + 0.1F, [machine, away] { machine->setLocalPosition(away); });
}

void crownWithTheIceCream(level5& level, const List<Obj>& tanks) {
  const Ref<level5> self(level);
  props::cue(
      level.tableItems, [self] { return self->CurrentGlass && self->CurrentGlass->shown(); },
      [self, machineCups = level.creamBowl, tanks] {
        const Obj scoops = self->CurrentGlass->child(kScoops);
        if (scoops->childCount() > 0) return;
        std::vector<Obj> cups;
        for (const bool creamed : {true, false}) {
          for (const Obj cup : machineCups) {
            const bool made = cup->child(0)->scale().x > props::IceCreamMachine::kEmptyScoop + 0.1F;
            if (made && (cup->child(0)->child(0)->alpha() > 0.5F) == creamed) cups.push_back(cup);
          }
        }
        // The outer cones first, so that the middle ones stand in front of them.
        constexpr std::array<std::size_t, 4> kDrawn{2, 3, 0, 1};
        std::vector<std::pair<Obj, Obj>> crown;
        for (const std::size_t place : kDrawn) {
          if (place >= cups.size()) continue;
          const Obj cone = group(
              scoops,
              {.name = "iceCream", .at = kConePlaces[place].at, .scale = kConeSize, .angle = kConePlaces[place].angle});
          crown.emplace_back(cone, cups[place]);
          // The ice cream the child filled and topped, with its sprinkles.
          for (const int part : {0, 3}) {
            const Obj from = cups[place]->child(part);
            const Obj copy = from->clone();
            const Vec3 at = from->localPosition();
            const Vec3 size = from->scale();
            copy->setParent(cone);
            copy->setLocalPosition(at);
            copy->setScale(size);
            // Drawn in the order of the cup, all under the cream.
            copy->setLift(0);
          }
        }
        bringTheScoops(*self, crown);
        crownWithTheFrozenFruit(scoops, tanks);
        // Over a crown of scoops the cream rises a little higher, so that its peak shows above them and the topper
        // crowns it rather than sitting on the scoops.
        if (!crown.empty()) {
          using props::kGlassMouth;
          const Obj glass = self->CurrentGlass;
          glass->find("cream")->setLocalPosition(inner({0, kGlassMouth + 0.78F}));
          glass->find("cream")->setScale(kInner * 0.7F);
          glass->find("topper")->setLocalPosition(inner({0, kGlassMouth + 1.42F}));
          glass->find("topper")->setScale(kInner * 0.7F);
          // The garnish rests on the scoops' shoulder, in front of the cream, rather than hanging past its side.
          glass->find("garnish")->setLocalPosition(inner({-0.62F, kGlassMouth + 0.3F}));
          glass->find("garnish")->setScale(kInner * 0.66F);
        }
      });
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
  // The bowl of crushed ice waits on the counter in the chef's corner while the glass is chosen and filled, rather
  // than rising through the cabinet fronts once the glass is full.
  props::cue(
      level.tableItems, [cabinet = level.slushMachine.gridWaffles] { return cabinet->shown(); },
      [bowl = level.bowlIce2] {
        if (bowl->position().y < -5 && !tween::count(bowl)) bowl->setLocalPosition(Toppings::kToppingPlaces.iceBowl);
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
