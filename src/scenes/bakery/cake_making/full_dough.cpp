// The full dough: the dough of the other mixing scenes, then four fruits blended in the shake machine, a cream crushed,
// mixed in its bowl, cooked in the pan on the stove, shaped and chilled in the fridge, and at last the blended fruit
// poured over the dough for the hand mixer.
#include <algorithm>
#include <array>
#include <utility>

#include "art/bakery.h"
#include "art/ice.h"
#include "art/kitchen.h"
#include "scenes/bakery/cake_making/cream_looks.h"
#include "scenes/bakery/cake_making/making.h"
#include "scenes/builders.h"
#include "scenes/props/appliances.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/pourers.h"
#include "scenes/props/stove.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "sound/fx.h"

namespace scenes {
namespace {

using game::CreamChain;
constexpr CreamChain::Places kCream = CreamChain::kPlaces;
constexpr float kLeftOut = -7;
constexpr float kRightOut = 7;
constexpr float kBelow = -9;  // y of what waits under the stage
// The cream is milk and sugar, coloured by the custard and then the berry powder: a strawberry cream, a little deeper
// once cooked.
constexpr Color kCreamColor = rgb(0xffb3c8);
constexpr Color kCookedCream = rgb(0xf799b6);
constexpr Color kCustard = rgb(0xffe27a);
constexpr Color kCrushedCream = rgb(0xfcf1da);
constexpr Vec2 kCrumbsLip{1.1F, -0.45F};  // the paper's edge that goes down as it tips, in its space
constexpr Color kBerry = rgb(0xffa8c0);
// The four fruits blended, and the dough once the strawberry cream is mixed into it.
constexpr Color kBlendedFruit = rgb(0xffa76e);
constexpr Color kMixedDough = rgb(0xf9a9bc);  // the chilled cream's pink, a little lighter for the dough in it
// The chilled cream's ribbons in the mixed dough, a deeper pink than the dough round them.
constexpr Color kFoldedCream = rgb(0xf0709c);
// The fruit's ribbons, a little deeper than the blended fruit, to show against the pink dough.
constexpr Color kFoldedFruit = rgb(0xffa060);
constexpr Vec2 kLumpsAt{0.1F, 0.55F};   // in the bowl, where the cream stood
constexpr Vec2 kShineAt{-0.5F, 0.72F};  // on the dough's near slope
constexpr float kFruitScale = 0.42F;
constexpr float kMachineScale = 0.8F;
constexpr float kPanScale = 0.5F;
constexpr float kStoveScale = 0.64F;  // its hob wider than the pan that cooks on it
constexpr float kFridgeScale = 0.55F;
constexpr float kCabinetUp = 2.3F;             // the cabinet stands above the fridge's place, in the fridge's space
constexpr float kPanStirredAtFirst = 0.7955F;  // five strokes of the spoon stir it
// Where the spoon is held from the pan's middle while it stirs: its scoop, far below its middle, in the cream.
constexpr Rect kSpoonInThePan{{-0.5F, 1.55F}, {0.5F, 1.75F}};
constexpr int kSpoonUnderTheRim = 2;    // over the cream, drawn at 1, and behind the rim, at 3
constexpr Vec2 kButtonAt{1.7F, -3.6F};  // the stove's button, under the hint hand
// The fridge's, on the counter in front of its feet, clear of its door.
constexpr Vec2 kFridgeButtonAt{0.24F, -4.19F};
constexpr float kFridgeButtonScale = 1.15F;
constexpr float kShapeScale = 0.85F;
constexpr float kPourClearance = 0.45F;   // of a tipped mouth above what it pours into
constexpr float kPowderClearance = 1.1F;  // of a can's or a bag's mouth, which is wide: above the bowl's rim

// A layer that grows up from the bottom of what holds it once its pulse is switched on.
void growsIn(Obj layer, float time) {
  const Vec3 full = layer->scale();
  layer->setScale({full.x, 0.02F, full.z});
  const auto grow = layer->add<ScaleHelper2>();
  grow->FinalScale = full;
  grow->time = time;
  grow->setEnabled(false);
}

// A thing that a step makes draggable later: it reports its contacts from the start. Like every target here, its shape
// is off while it waits behind the walls, so that nothing carried there in a hurry meets it out of turn.
Obj hears(Obj thing) {
  thing->add<MakingCollider>();
  thing->add<Body>();
  return thing;
}

Obj holdButton(Picture picture, const char* name, float scale, Vec2 at = kButtonAt) {
  const Obj button =
      sprite(kStage, picture, {.name = name, .at = at, .scale = scale, .order = props::kToolOrder, .hidden = true});
  box(button, {2.1F / scale, 2.1F / scale}, {}, Starts::off);
  props::draggable<MakingDrag>(button, {.pulses = false, .frozen = false});
  return button;
}

// A colour that spreads through what a bowl holds while a powder pours into it.
class TintsWhilePoured final : public Component {
 public:
  Ref<ParticleSystem> stream;

  void onFrame() override {
    if (!stream->object()->active() || !stream->isEmitting()) return;
    object()->setAlpha(std::min(1.F, object()->alpha() + world().frameTime() / kSpread));
  }

 private:
  static constexpr float kSpread = 2.5F;  // seconds of pouring that colour the whole bowl
};

Obj tintedBy(Obj bowl, Picture picture, Color color, int lift) {
  const Obj layer = sprite(bowl, picture, {.at = {0, -0.2F}, .color = color, .alpha = 0, .lift = lift});
  layer->add<TintsWhilePoured>();
  return layer;
}

// The glass bowl of the cream. Its children 3 and 4 grow in with the milk and the sugar; 7 is its stream; 8 and 9
// colour it as the custard and the berry powder pour.
Obj creamBowl() {
  namespace pictures = art::kitchen;
  const Obj bowl =
      sprite(kStage, pictures::glassBowlBack,
             {.name = "creambowl", .at = {kRightOut, kCream.bowlIn.y}, .scale = 0.6F, .order = props::kApplianceOrder});
  group(bowl);
  group(bowl);
  group(bowl);
  constexpr int kCreamy = 4;  // the cream's colours among the juices'
  const Obj milk = sprite(bowl, pictures::glassBowlJuice[kCreamy], {.at = {0, -0.2F}, .lift = 1});
  growsIn(milk, 1.2F);
  // The sugar heaps up white on the milk, beside the crushed cream.
  const Obj sugar = sprite(bowl, art::bakery::bowlSugar, {.at = {-1.64F, -0.96F}, .scale = 1.1F, .lift = 5});
  growsIn(sugar, 1.2F);
  sprite(bowl, pictures::glassBowlFront, {.lift = 6});
  props::shadow(bowl, -1.14F, 2.6F);
  props::stream(bowl, {-1.6F, 0.9F}, {props::Flow::liquid, kCreamColor});
  tintedBy(bowl, pictures::glassBowlJuice[kCreamy], kCustard, 3);
  tintedBy(bowl, pictures::glassBowlJuice[kCreamy + 1], kBerry, 4);
  box(bowl, {3.3F, 3}, {0, 0.4F}, Starts::off);
  return hears(bowl);
}

// The pan: what it holds (0), the same once stirred (1), its rim (2), its stream into the shape (3), the bubbles of its
// cooking (4) and the pan itself. It is drawn below its place, so that it stands on the counter and on the stove.
Obj pan() {
  namespace pictures = art::kitchen;
  constexpr float kDown = -0.6F;
  const Obj made =
      group(kStage, {.name = "frypan", .at = {kLeftOut, -6}, .scale = kPanScale, .order = props::kOnStoveOrder});
  const Obj cream = sprite(made, art::bakery::panCream, {.at = {0, 0.35F + kDown}, .lift = 1});
  growsIn(cream, 2.5F);
  sprite(made, art::bakery::panCream,
         {.at = {0, 0.35F + kDown}, .color = rgb(0xffd2df), .alpha = kPanStirredAtFirst, .lift = 2});
  sprite(made, pictures::fryingPanRim, {.at = {0, 0.5F + kDown}, .lift = 3});
  // It pours over the lip across from its handle.
  const auto flow = props::stream(made, {-1.9F, 0.3F + kDown}, {props::Flow::liquid, kCookedCream});
  flow->object()->setSiblingIndex(CreamChain::kPanPouring);
  flow->object()->hide();
  const auto bubbles = props::splashes(made, kCreamColor, 3, {.at = {0, 0.6F + kDown}, .lift = 4});
  bubbles->object()->setSiblingIndex(CreamChain::kPanSizzle);
  bubbles->object()->hide();
  bubbles->play();
  sprite(made, pictures::fryingPan, {.at = {0, kDown}});
  // Its bowl meets the others, not its handle.
  box(made, {3.6F, 2.2F}, {-0.2F, 0.3F + kDown}, Starts::off)->grip = {5.5F, 5};
  return hears(made);
}

// The stove: its glow (0) and flame (1), shown while it burns, and its knob (2).
Obj stove() {
  const props::Stove made =
      props::stove(kStage, {.name = "stove", .at = {kRightOut, kCream.stoveIn.y}, .scale = kStoveScale});
  made.contents->hide();
  made.flames->object()->hide();
  made.flames->play();
  return made.body;
}

// The heart of the cream: a glass jelly mould whose filling (0) rises as the pan pours into it.
Obj creamShape() {
  const Obj mould = sprite(
      kStage, art::bakery::creamMouldBack,
      {.name = "creamShape", .at = {kCream.shapeWaits.x, kBelow}, .scale = kShapeScale, .order = props::kVesselOrder});
  const Obj filling = sprite(mould, art::bakery::creamMouldFilling, {.lift = 1});
  growsIn(filling, 2);
  // The cream as it stands once turned out of the mould: the mould's fluted tiers upside down, in the filling's place.
  sprite(filling, art::bakery::creamTurnedOut,
         {.name = std::string(game::CreamChain::kTurnedOut), .at = {0, 0.35F}, .hidden = true});
  sprite(mould, art::bakery::creamMouldFront, {.lift = 2});
  box(mould, {1.6F, 2}, {}, Starts::off)->grip = {3.4F, 3.6F};
  return hears(mould);
}

// The fridge, its door hinged along its top: the door (0), its frost (1), the snow while it runs (2), its light while
// it runs (3) and while it waits (4), and its cabinet. What goes in sits in its upper shelf.
Obj fridge() {
  namespace pictures = art::kitchen;
  const Obj made = group(
      kStage,
      {.name = "fridge", .at = {kRightOut, kCream.fridgeIn.y}, .scale = kFridgeScale, .order = props::kApplianceOrder});
  constexpr float kTopHinge = 2.86F;
  sprite(made, pictures::fridgeTopDoor, {.at = {0, kCabinetUp + kTopHinge}, .lift = 25});
  sprite(made, art::bakery::paintSpot,
         {.at = {0, kCabinetUp}, .scale = 4.6F, .color = rgb(0xcdefff), .alpha = 0, .lift = 26});
  const auto snow = props::frost(made, {5, 4.4F}, {.at = {0, kCabinetUp}, .lift = 28});
  snow->object()->hide();
  // Its light is the round lamp on its top panel, beside the heart and the star.
  constexpr Vec2 kLamp{0.77F, kCabinetUp + 2.37F};
  sprite(made, art::bakery::paintSpot,
         {.at = kLamp, .scale = 0.44F, .color = rgb(0x8fe88a), .lift = 28, .hidden = true});
  sprite(made, art::bakery::paintSpot, {.at = kLamp, .scale = 0.44F, .color = rgb(0xb9b9c8), .lift = 28});
  sprite(made, pictures::fridge, {.at = {0, kCabinetUp}});
  // It takes the mould dropped anywhere over its open front.
  box(made, {2.6F, 2}, {-1.3F, 2.7F}, Starts::off);
  return made;
}

// The blended fruit and the chilled cream become part of the dough: the fruit's colour spreads through the bowl as the
// machine pours into it, and as the hand mixer works, the cream sinks into the dough and turns it strawberry pink.
class FruitAndCreamMixIn final : public Component {
 public:
  Ref<ParticleSystem> juice;  // the machine's stream
  Ref<Slider> bar;            // the hand mixer's
  Obj fruitLayer;
  Obj creamLayer;
  Obj ribbons[2];  // the fruit's and the cream's, folded through the mixed dough so that both still show in it
  Obj cream;       // the chilled cream, once it is on the dough
  Obj lumps;       // the cream broken into chunks by the first turns of the mixer
  Obj shine;       // the gloss on the finished dough

  void onFrame() override {
    // While it pours, the tipped jug is drawn in front of the bowl, so that its stream is seen running down onto the
    // dough rather than behind what the bowl holds; standing beside the bowl again, it is behind it.
    const Obj machine = juice->object()->parent();
    machine->setOrder(juice->object()->active() ? object()->order() + kJugOverTheBowl : props::kApplianceOrder);
    if (juice->object()->active() && juice->isEmitting()) {
      fruitLayer->setAlpha(std::min(1.F, fruitLayer->alpha() + world().frameTime() / kSpread));
    }
    if (fruitLayer->alpha() < 1) return;
    cake_making::carryToTheOven(kMixedDough);
    // The bar goes as the mixing ends: what it had mixed is then all mixed.
    const float mixed = bar->object()->active()   ? std::clamp(bar->value() / CakeMakingManager::kBarDone, 0.F, 1.F)
                        : creamLayer->alpha() > 0 ? 1.F
                                                  : 0.F;
    mixed_ = std::max(mixed_, mixed);
    // The cream breaks up as the mixer works: first the dome sinks and falls into chunks, then the chunks are drawn
    // out into streaks, and last the dough turns smooth and glossy, its streaks left soft in it.
    const auto phase = [this](float from, float to) { return std::clamp((mixed_ - from) / (to - from), 0.F, 1.F); };
    const float chunks = phase(0.08F, 0.3F) * (1 - phase(0.4F, 0.7F));
    const float streaks = phase(0.3F, 0.6F) * (1 - 0.45F * phase(0.7F, 1));
    creamLayer->setAlpha(phase(0.35F, 1));
    for (const Obj ribbon : ribbons) ribbon->setAlpha(streaks);
    lumps->setAlpha(chunks);
    shine->setAlpha(kShine * phase(0.75F, 1));
    if (const Obj dome = cream->find(CreamChain::kTurnedOut); dome && dome->active()) {
      const float left = 1 - phase(0, 0.35F);
      dome->setAlpha(left);
      dome->setScale({0.6F + 0.4F * left, 0.15F + 0.85F * left, 1});
      if (left <= 0) dome->hide();
    }
  }

 private:
  static constexpr float kSpread = 2.5F;  // seconds of pouring that colour the whole dough
  static constexpr float kShine = 0.85F;
  static constexpr int kJugOverTheBowl = 10;  // over the dough, the cream on it and the bowl's front rim
  float mixed_ = 0;                           // how far the mixer has got, which never goes back
};

}  // namespace

void buildDough() {
  const auto level = cake_making::makingRoom(props::CardPlace::aboveCounter);
  cake_making::layOutDough(*level, true);
  cake_making::layOutFruit(*level, {props::kOrange, props::kStrawberry, props::kKiwi, props::kPlum}, kFruitScale);
  game::FruitJuicer& f = level->fruits;
  CreamChain& c = level->cream;
  const Obj bowl = level->MakingBowl;
  const Obj machine = f.JocerMachine;
  // Its jug holds all twelve pieces at the size they were cut at.
  cake_making::drawnLarger(machine, kMachineScale);
  cake_making::drainsDown(machine);
  cake_making::setsOutTheFruitCounter(f);
  cake_making::lidOffToPour(machine, kCream.machineBack, {-1.4F, 1.8F}, {-1.3F, -1.8F});
  cake_making::sugarShowsIn(machine, level->Sugar, {-1.85F, -0.47F}, 0.9F, 4);
  disarm(machine);  // until it comes in: the milk jug of the dough could be carried to it behind the wall

  c.CreamForm = hears(sprite(kStage, art::bakery::creamCheese,
                             {.name = "creamform", .at = {kLeftOut, kCream.blockIn.y}, .order = props::kVesselOrder}));
  box(c.CreamForm, {2.3F, 1.5F}, {0.3F, -0.5F}, Starts::off)->grip = {2.8F, 2.4F};
  props::addPulse(c.CreamForm);
  cake_making::cracksIn(c.CreamForm, c);
  c.crushedCheer = cake_making::cheerOverTheWall();
  c.crushedCream = art::bakery::creamCrushed;
  c.creamInBowl = art::bakery::creamBeaten;
  c.creamChunks = art::bakery::creamChunks;
  c.CreamTray =
      sprite(kStage, art::bakery::creamTray,
             {.name = "creamTray", .at = {kLeftOut, kCream.blockIn.y}, .order = props::kVesselOrder, .hidden = true});
  c.crushedOrder = props::kApplianceOrder + 3;  // between the cream bowl's back and its front
  c.CreamCrusher = cake_making::item(
      props::hammer(kStage, {.name = "creamCrusher", .at = {kRightOut, kCream.crusherIn.y}, .scale = 0.6F}));
  // Its head does the crushing. The head stands over the hammer's middle, so that a finger that takes it by the head,
  // next to the wall, does not pull it into the stage's edge.
  c.CreamCrusher->child(0)->setLocalPosition({});
  // A wooden kitchen mallet with steel faces, as a baker knocks food soft with, not a toy.
  c.CreamCrusher->child(0)->get<SpriteRenderer>()->sprite = art::bakery::mallet;
  // Between its blows it lies on its side, its head to the right, clear of the block.
  cake_making::liesFlatAtRest(c.CreamCrusher, kCream.crusherIn, -104, {0, -0.3F}, 1.6F, true);
  cake_making::strikesTheTop(c.CreamCrusher, c.CreamForm);
  const auto head = c.CreamCrusher->get<BoxShape>();
  head->size = {2, 1.2F};
  head->centre = {0, 0.9F};
  head->grip = {3.2F, 4.4F};
  c.CreamBowl = creamBowl();
  props::addPulse(c.CreamBowl);
  // Tipped over the bowl, the paper lets the crushed cream run off its lower edge into the bowl.
  props::aim(props::stream(c.CreamTray, kCrumbsLip, {props::Flow::chunks, kCrushedCream}),
             {.targets = {c.CreamBowl}, .at = {0, 0.3F}, .width = 1.2F, .clearance = 0});
  c.foamSound = audio(kStage, sound::fx::hammer, "foam");
  c.AnimatedHand = props::pointingHand(kStage, "AnimatedHand");
  c.AnimatedHand->setPosition(kCream.bowlIn + Vec3{0, 1.8F});
  c.AnimatedHand->hide();
  c.Hand1New = props::pointingHand(kStage, "Hand1New");
  c.Hand1New->hide();
  props::Landing intoCream = props::intoGlassBowl(c.CreamBowl);
  // Tipped, the can and the bag are drawn with their mouths just over the bowl, so that the powder falls into it.
  intoCream.clearance = kPowderClearance;
  intoCream.needsContact = false;
  intoCream.hoversTipped = true;
  intoCream.lowers = true;
  c.Powder1 = cake_making::item(
      props::pourer(kStage, props::kCustardPowder.tippedRight(), intoCream,
                    {.name = "powder1", .tag = "mixingitem", .at = {kLeftOut, -3.8F}, .scale = 0.8F}));
  c.Powder2 = cake_making::item(
      props::pourer(kStage, props::kBerryPowder.tippedRight(), intoCream,
                    {.name = "powder2", .tag = "mixingitem", .at = {kLeftOut, -3.8F}, .scale = 0.8F}));
  c.CreamBowl->child(CreamChain::kBowlStream + 1)->get<TintsWhilePoured>()->stream = game::streamOf(c.Powder1);
  c.CreamBowl->child(CreamChain::kBowlStream + 2)->get<TintsWhilePoured>()->stream = game::streamOf(c.Powder2);
  c.FryPan = pan();
  cake_making::cooksAndStirs(c.FryPan->child(CreamChain::kPanCream), c.FryPan->child(CreamChain::kPanStirred), c,
                             *level);
  props::addPulse(c.FryPan);
  props::dipInto(level->spoon, c.FryPan, kSpoonInThePan);
  c.stove = stove();
  cake_making::worksInThePan(level->spoon, c.FryPan, kSpoonUnderTheRim, c.stove, kCream.spoonBack);
  cake_making::liesByTheStove(level->spoon, c.FryPan, c.stove);
  cake_making::showsTheSpoonToThePan(level->hand, level->spoon, c.FryPan, c.stove);
  c.StoveSound = loopingAudio(kStage, sound::fx::sizzle);
  c.stoveButton = holdButton(art::kitchen::stoveKnob, "stoveButton", 1.5F);
  c.CreamShape = creamShape();
  props::addPulse(c.CreamShape);
  c.Fridge = fridge();
  cake_making::seenChilling(c.Fridge, {0, kCabinetUp + 0.1F}, c, *level);
  cake_making::mittsCarryTheMould(c);
  c.fridgeSound = loopingAudio(kStage, sound::fx::fridge);
  c.FridgeButton = holdButton(art::kitchen::fridgeButton, "FridgeButton", kFridgeButtonScale, kFridgeButtonAt);
  cake_making::waitsForItsMachine(c.stoveButton, c.stove, kCream.stoveCooks);
  cake_making::waitsForItsMachine(c.FridgeButton, c.Fridge, kCream.fridgeChills);

  // Where each pour lands.
  const List<Obj> vessels{bowl, machine, c.CreamBowl};
  // Tipped, the milk and the sugar are drawn with their mouths over whichever they pour into.
  cake_making::comesBackFull(level->MilkJug);
  cake_making::capSetDownToPour(level->MilkJug,
                                {{bowl, {-2.75F, -0.9F}}, {machine, {-4.7F, -0.1F}}, {c.CreamBowl, {-2.2F, -0.8F}}});
  for (const Obj pourer : {level->MilkJug, level->Sugar}) {
    props::aim(game::streamOf(pourer), {.targets = vessels,
                                        .at = {0, 1},
                                        .width = 0.6F,
                                        .clearance = kPourClearance,
                                        .hoversTipped = true,
                                        .lowers = true,
                                        .nearest = true});
  }
  // The jug is drawn with its spout over the bowl as it pours the blended fruit in, onto the dough beside the cream.
  props::aim(machine->child(game::FruitJuicer::kPourStream)->get<ParticleSystem>(),
             {.targets = {bowl}, .at = {1, 0.85F}, .width = 0.3F, .clearance = 1.2F, .hoversTipped = true});
  props::aim(game::streamOf(c.CreamBowl, CreamChain::kBowlStream),
             {.targets = {c.FryPan}, .at = {0, 0.4F}, .width = 1, .clearance = 0});
  props::aim(game::streamOf(c.FryPan, CreamChain::kPanPouring),
             {.targets = {c.CreamShape}, .at = {0, 0.5F}, .width = 0.5F, .clearance = 0});

  const auto juice = machine->child(game::FruitJuicer::kPourStream)->get<ParticleSystem>();
  juice->emitter.colors = {kBlendedFruit};
  props::recolour(juice, kBlendedFruit);
  const auto mixIn = bowl->add<FruitAndCreamMixIn>();
  mixIn->juice = juice;
  mixIn->bar = level->statusSlider;
  mixIn->fruitLayer = sprite(bowl, art::bakery::doughMixed, {.color = kBlendedFruit, .alpha = 0, .lift = 1});
  mixIn->fruitLayer->setAlpha(0);
  mixIn->creamLayer = sprite(bowl, art::bakery::doughMixed, {.color = kMixedDough, .alpha = 0, .lift = 1});
  mixIn->ribbons[0] = sprite(bowl, art::bakery::doughRibbonFruit, {.color = kFoldedFruit, .alpha = 0, .lift = 1});
  mixIn->ribbons[1] = sprite(bowl, art::bakery::doughRibbonCream, {.color = kFoldedCream, .alpha = 0, .lift = 1});
  mixIn->cream = c.CreamShape->child(CreamChain::kShapeFilling);
  mixIn->lumps =
      sprite(bowl, c.creamChunks, {.at = kLumpsAt, .scale = 0.9F, .color = kCookedCream, .alpha = 0, .lift = 2});
  mixIn->shine = sprite(bowl, art::bakery::batterShine, {.at = kShineAt, .scale = 0.55F, .alpha = 0, .lift = 2});
}

}  // namespace scenes
