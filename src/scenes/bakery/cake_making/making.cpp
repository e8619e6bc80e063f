#include "scenes/bakery/cake_making/making.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "art/ui.h"
#include "game/frame/motion_helpers.h"
#include "game/recipe/idle_hand.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/narrow_stage.h"
#include "scenes/props/pourers.h"
#include "scenes/props/utensils.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::cake_making {
namespace {

using Places = CakeMakingManager::Places;
constexpr Places kPlaces = CakeMakingManager::kPlaces;

constexpr float kBowlScale = 0.85F;
// The bowl stands on a shelf of the counter a little to the right, so that where the hand mixer's step sets it aside,
// in its parent's space, it stays in view.
constexpr Vec2 kBowlShelf{0.9F, 0};
constexpr float kItemScale = 0.85F;
// The egg, the one thing that is not poured, large enough for a small hand to take.
constexpr float kEggScale = 1.25F;
constexpr float kShells = 0.7F;      // of the cracked egg's shells and yolk, within the egg
constexpr float kYolkFalls = 0.25F;  // seconds
// In the egg's own space: how far below where it is held the shells part, so that they open just above the bowl's
// rim; where the yolk hangs out of them; and where it lands, on the dough.
constexpr float kEggLow = 0.05F;
constexpr float kYolkOut = -0.6F;       // in the shells' space
constexpr float kYolkLands = -1.6F;     // in the egg's, on the dough
constexpr float kJugScale = 0.68F;      // the water jug is wide: so that, waiting by the wall, it is wholly in view
constexpr float kPourClearance = 1.1F;  // of a tipped mouth above what the bowl holds
constexpr float kPourWidth = 0.5F;      // of the bowl's middle, where every stream lands
constexpr float kBarScale = 0.8F;       // the progress bar, within the narrow stage
constexpr float kBarAt = 268;           // its height on the canvas
constexpr Color kBarTrack = rgb(0xffd9e6);
constexpr float kBarStarAt = 250;  // the star at the bar's full end, in its space
constexpr float kBarStar = 0.55F;
constexpr float kLeftOut = -7;  // x of what waits behind the left wall
constexpr float kRightOut = 7;  // and of the right
// y of what waits under the stage: far enough below the view that nothing carried along its bottom edge meets it
constexpr float kBelow = -12;
constexpr float kDoughAtFirst = 0.2F;  // how much of the dough shows before it is stirred
// Where a stirring tool's working end goes, from the bowl's middle: across the dough, just behind the front rim.
constexpr Rect kInTheBowl{{-1.2F, 0.3F}, {1.2F, 0.8F}};
// The spoon's scoop hangs far below its middle: held higher, the scoop stays in the dough, behind the front wall.
constexpr Rect kSpoonInTheBowl{{-1.2F, 0.9F}, {1.2F, 1.4F}};
constexpr Vec2 kSpoonTakenAt{0, 0.85F};  // on its handle, in its space

std::optional<Color>& carried() {
  static std::optional<Color> batter;
  return batter;
}

// The hand mixer's bar is how far it has worked the dough: the dough layer thickens with it, to smooth as the bar
// fills, and the ingredients under it sink into it.
class DoughFollowsBar final : public Component {
 public:
  Ref<Slider> bar;
  Obj bowl;

  void onLateFrame() override {
    if (!bar->object()->active()) return;
    const float mixed = std::clamp(bar->value() / CakeMakingManager::kBarDone, 0.F, 1.F);
    const auto dough = bowl->child(CakeMakingManager::kDoughLayer)->get<Graphic>();
    dough->color = dough->color.withAlpha(std::max(dough->color.a, kDoughAtFirst + (1 - kDoughAtFirst) * mixed));
  }
};

// The dough's layer counts how far it is stirred in its alpha; what shows is the smooth dough, which comes as the
// stirring goes on, from nothing in the empty bowl to all of it once the dough is done.
class DoughShowsStirred final : public Component {
 public:
  Obj counts;
  static constexpr float kEarly = 0.45F;

  void onLateFrame() override {
    const float stirred = (counts->alpha() - kDoughAtFirst) / (CakeMakingManager::kDoughDone - kDoughAtFirst);
    // The first strokes already run the ingredients together, so the dough shows early and then slowly smooths.
    const float shown = std::pow(std::clamp(stirred, 0.F, 1.F), kEarly);
    object()->setAlpha(shown);
    // Smooth, the dough has taken in what was poured: nothing of the sugar's heap or the milk's rim shows round it.
    const float taken = std::clamp((shown - kTakesIn) / (1 - kTakesIn), 0.F, 1.F);
    if (taken <= 0) return;
    const Obj bowl = counts->parent();
    for (const int layer :
         {CakeMakingManager::kFlourLayer, CakeMakingManager::kWaterLayer, CakeMakingManager::kEggInBowl,
          CakeMakingManager::kMilkLayer, CakeMakingManager::kSugarLayer}) {
      fade(bowl->child(layer), 1 - taken);
    }
  }

 private:
  static constexpr float kTakesIn = 0.9F;  // of the smooth dough shown, from which the rest sinks into it

  // A layer and what it heaps up.
  static void fade(Obj layer, float left) {
    layer->setAlpha(std::min(layer->alpha(), left));
    for (const Obj& part : layer->children()) fade(part, left);
  }
};

// Poured into the water, the milk clouds it: the clear water gives way to white as the milk rises.
class MilkClouds final : public Component {
 public:
  void onLateFrame() override {
    const Obj bowl = object();
    const float milk =
        std::clamp((bowl->child(CakeMakingManager::kMilkLayer)->scale().y - kEmpty) / (1 - kEmpty), 0.F, 1.F);
    const Obj water = bowl->child(CakeMakingManager::kWaterLayer);
    water->setAlpha(std::min(water->alpha(), 1 - kClouded * milk));
  }

 private:
  static constexpr float kEmpty = 0.02F;    // the milk's height before it pours
  static constexpr float kClouded = 0.75F;  // of the water hidden once the milk is all in
};

// The spoon and the hand mixer, held in the bowl, work down in the dough: they are drawn behind the bowl's front wall,
// and over what it holds, with their working end kept within the bowl's mouth.
// In the full dough the spoon stirs the pan's cream too: there it is drawn over the cream and behind the pan's rim.
class WorksInTheBowl final : public Component {
 public:
  Obj bowl;
  Obj pan;
  int panLift = 0;
  Obj stove;  // let go by the pan on it, the tool glides back behind it, clear of its face
  Vec3 rest;  // where it then lies, in front of the stove's feet, and is drawn in front of them

  void onLateFrame() override {
    const Obj tool = object();
    const auto in = [tool](Obj vessel) {
      const Ref<Shape> shape = vessel->get<Shape>();
      return pointer().held() == tool && shape->enabled() && tool->get<Shape>()->enabled() &&
             shape->outline().overlaps(tool->get<Shape>()->outline());
    };
    const bool byTheStove = stove && pointer().held() != tool && pan->parent() == stove;
    const bool lies = byTheStove && (tool->position() - rest).length() < kLies;
    // Its stirring done, it goes off behind the stove, never across its face, until it is out beyond it.
    const bool leaves = stove && pan->parent() == stove &&
                        pan->child(game::CreamChain::kPanStirred)->alpha() >= game::CreamChain::kPanStirDone &&
                        tool->position().y > rest.y - kLies;
    tool->setOrder(leaves           ? stove->order() - 1
                   : in(bowl)       ? props::kVesselOrder + props::kVesselDepth - 1
                   : pan && in(pan) ? pan->order() + panLift
                   : lies           ? stove->order() + 1
                   : byTheStove     ? stove->order() - 1
                                    : props::kToolOrder);
  }

 private:
  static constexpr float kLies = 0.3F;  // from its rest, where it is wholly below the stove's feet
};

void worksInTheBowl(Obj tool, Obj bowl, Rect area = kInTheBowl) {
  tool->add<WorksInTheBowl>()->bowl = bowl;
  props::dipInto(tool, bowl, area);
}

// A layer that grows into the bowl when its pulse is switched on, as its ingredient pours.
void growsIn(Obj layer) {
  layer->setScale({1, 0.02F, 1});
  const auto grow = layer->add<ScaleHelper2>();
  grow->FinalScale = {1, 1, 1};
  grow->easeType = Ease::easeInOutSine;
  grow->time = 3.5F;  // it rises while the stream runs
  grow->setEnabled(false);
}

Obj doughBowl(Obj parent, Color doughColor) {
  namespace pictures = art::kitchen;
  const Obj bowl =
      props::mixingBowl(parent,
                        {{pictures::bowlFlour, {}, 1},
                         {pictures::bowlWater, {}, 1},
                         {pictures::bowlEgg, {}, 1},
                         {pictures::bowlMilk, {}, 1},
                         {art::bakery::bowlSugar, {}, 1},
                         {pictures::bowlMix, doughColor, kDoughAtFirst}},
                        {props::Flow::liquid, doughColor},
                        {.name = "bowl", .at = {kPlaces.bowl.x - kBowlShelf.x, kBelow}, .scale = kBowlScale});
  for (const int layer : {CakeMakingManager::kFlourLayer, CakeMakingManager::kWaterLayer, CakeMakingManager::kMilkLayer,
                          CakeMakingManager::kSugarLayer}) {
    growsIn(bowl->child(layer));
  }
  bowl->child(CakeMakingManager::kEggInBowl)->hide();
  bowl->add<MilkClouds>();
  const Obj counts = bowl->child(CakeMakingManager::kDoughLayer);
  counts->get<Graphic>()->setEnabled(false);
  const Obj smooth = sprite(counts, art::bakery::doughMixed, {.color = doughColor, .alpha = 0});
  smooth->add<DoughShowsStirred>()->counts = counts;
  // Its shape keeps to the bowl itself: once the bowl has gone below the stage, nothing carried along the stage's
  // bottom edge reaches it.
  const auto shape = bowl->get<BoxShape>();
  shape->size = {4.2F, 2.4F};
  shape->centre = {0, -0.2F};
  arm(bowl);
  return bowl;
}

// Tipped, each is drawn with its mouth over the middle of the bowl, its stream falling onto what the bowl holds.
props::Landing intoTheBowl(Obj bowl) {
  props::Landing landing = props::intoBowl(bowl);
  landing.clearance = kPourClearance;
  landing.width = kPourWidth;
  landing.needsContact = false;
  landing.hoversTipped = true;
  return landing;
}

// Held at the step's slant over the bowl, a sack, a jar or a bottle is drawn tipped on to this, its mouth down, so that
// what it holds falls out of it; the wide water jug pours as it is held.
constexpr float kMouthDown = -100;
constexpr float kBottleDown = -130;

Obj pourer(Obj parent, const char* name, const props::Ingredient& what, Obj bowl, Vec2 waits, float scale = kItemScale,
           float lean = kMouthDown) {
  const Obj made = item(props::pourer(parent, what.tippedRight(), intoTheBowl(bowl),
                                      {.name = name, .tag = "mixingitem", .at = waits, .scale = scale}));
  if (lean != 0) props::tipWhilePouringEitherWay(game::streamOf(made), lean);
  return made;
}

// The egg, with the frames of its crack as its children 0 to 3. Held over the bowl, it opens low, at the rim: the
// shells part just above the dough and the yolk drops out between them, into it.
Obj egg(Obj parent, Vec2 waits) {
  namespace pictures = art::kitchen;
  const Obj whole =
      sprite(parent, pictures::egg,
             {.name = "Egg", .tag = "mixingitem", .at = waits, .scale = kEggScale, .order = props::kToolOrder});
  sprite(whole, pictures::eggCracked, {.hidden = true});
  // The whole egg is drawn large for a small hand to take; its shells, once it is cracked, are the size of an egg
  // beside the bowl, so that they part over the rim without filling its mouth.
  const Obj opening = group(whole, {.at = {0, -kEggLow}, .scale = kShells, .hidden = true});
  sprite(opening, pictures::eggBottom);
  sprite(opening, pictures::eggTop, {.at = {0, 0.12F}, .angle = 8});
  const Obj open = group(whole, {.at = {0, -kEggLow}, .scale = kShells, .hidden = true});
  sprite(open, pictures::eggBottom, {.at = {0.3F, 0}, .angle = -25});
  sprite(open, pictures::eggTop, {.at = {-0.35F, 0.2F}, .angle = 30});
  // In front of the parted shells, just coming out of them.
  sprite(open, pictures::eggYolk, {.at = {0, kYolkOut}, .scale = 0.9F});
  const Obj empty = group(whole, {.at = {0, -kEggLow}, .scale = kShells, .hidden = true});
  sprite(empty, pictures::eggBottom, {.at = {0.7F, 0.05F}, .angle = -40});
  sprite(empty, pictures::eggTop, {.at = {-0.7F, 0.25F}, .angle = 45});
  // The yolk drops from between the opened shells onto the dough below, and is gone as the bowl's own shows.
  const Obj falling = sprite(empty, pictures::eggYolk, {.at = {0, kYolkOut}, .scale = 0.9F});
  animateOnShow(empty, Clip("drop")
                           .position(falling, {{0, {0, kYolkOut}}, {kYolkFalls, {0, (kYolkLands + kEggLow) / kShells}}})
                           .alpha(falling, {{0, 1}, {kYolkFalls, 1}, {kYolkFalls + 0.1F, 0}}));
  box(whole, {1.9F, 2.2F});
  return item(whole);
}

// The milk jug's child 1 is the milk that shows at its mouth while it pours.
Obj milkJug(Obj parent, Obj bowl, Vec2 waits) {
  const Obj jug = pourer(parent, "MilkJug", props::kMilk, bowl, waits, kItemScale, kBottleDown);
  const Obj pouring = sprite(jug, art::kitchen::bowlMilk, {.at = {0.1F, 1.3F}, .scale = 0.25F, .hidden = true});
  pouring->setSiblingIndex(CakeMakingManager::kMilkPouring);
  return jug;
}

}  // namespace

void worksInThePan(Obj tool, Obj pan, int lift, Obj stove, Vec3 rest) {
  const auto works = tool->get<WorksInTheBowl>();
  works->pan = pan;
  works->panLift = lift;
  works->stove = stove;
  works->rest = rest;
}

void carryToTheOven(Color batter) {
  carried() = batter;
}

std::optional<Color> carriedToTheOven() {
  return carried();
}

Ref<CakeMakingManager> makingRoom(props::CardPlace card) {
  carried().reset();
  const auto level = group(kStage, {.name = "CakeMakingManager"})->add<CakeMakingManager>();
  const props::Kitchen kitchen = props::kitchen(level, art::bakery::stage, card);
  props::narrowStage(art::bakery::wallLeft, art::bakery::wallRight);
  const Obj sounds = kitchen.sounds;
  level->LeaveSound = audio(sounds, sound::fx::drop, "leave");
  level->flourSound = audio(sounds, sound::fx::powder, "flourSound");
  level->MixingSound = audio(sounds, sound::fx::stir);
  level->eggsound = audio(sounds, sound::fx::eggCrack);
  level->ItemPlaceSound = audio(sounds, sound::fx::pop);
  level->JocerMachineSound = loopingAudio(sounds, sound::fx::whisk);
  level->SpeakingSound = audio(sounds, {}, "cheerOfTheBakery");
  level->SpeakingSoundClips = sound::voice::cheer;
  level->FullParti = level->explosion1;
  props::confettiBesideTheStage(level->explosion1);
  level->statusSlider->object()->setScale(kBarScale);
  // Up on the wall under the banner, clear of the counter's edge and the cupboards. Its track is tinted and a star
  // waits at its end, so that even empty it reads as a bar to fill up to the star, not a blank box.
  const Obj bar = level->statusSlider->object();
  bar->setLocalPosition({0, kBarAt});
  bar->get<Image>()->color = kBarTrack;
  image(bar, art::ui::star, {.at = {kBarStarAt, 0}, .scale = kBarStar});
  level->hand = props::pointingHand(kStage, "hand");
  level->hand->hide();
  return level;
}

void layOutDough(CakeMakingManager& level, bool handMixer, Color doughColor) {
  const Obj bowl = doughBowl(group(kStage, {.name = "counter", .at = kBowlShelf}), doughColor);
  level.MakingBowl = bowl;
  level.hand->setPosition(kPlaces.bowl + Vec3{0, 1.6F});
  level.ps = props::splashes(bowl, doughColor, 2.6F, {.at = {0, 0.8F}, .order = props::kVesselOrder + 8});
  level.Flour = pourer(kStage, "flour", props::kFlour, bowl, {kLeftOut, kPlaces.flour.y});
  level.WaterJug = pourer(kStage, "waterjug", props::kWater, bowl, {kLeftOut, kPlaces.nextItem.y}, kJugScale, 0);
  props::addPulse(level.WaterJug->child(CakeMakingManager::kItemPulse));  // its picture, which bobs as it empties
  level.Eggs = egg(kStage, {kLeftOut, kPlaces.nextItem.y});
  level.MilkJug = milkJug(kStage, bowl, {kLeftOut, kPlaces.nextItem.y});
  level.Sugar = pourer(kStage, "Sugar", props::kSugar, bowl, {kLeftOut, kPlaces.nextItem.y});
  level.Sugar->hide();  // until the milk brings it
  const Obj spoon = sprite(kStage, art::bakery::spoon,
                           {.name = "spoon",
                            .tag = "mixingitem",
                            .at = {kLeftOut, kPlaces.nextItem.y},
                            .scale = kItemScale + 0.1F,
                            .order = props::kToolOrder});
  box(spoon, {1.7F, 2.8F}, {0, -0.4F});
  // The hint takes it by its handle, above its scoop, as a child would, so that the spoon shows under the hand.
  spoon->add<game::TakenBy>()->at = kSpoonTakenAt;
  level.spoon = item(spoon);
  worksInTheBowl(spoon, bowl, kSpoonInTheBowl);
  const Obj mixer = props::handBlender(kStage, {.name = "HandGrander", .at = {kRightOut, kPlaces.mixer.y}});
  mixer->setAngle(0);  // upright, clear of the stage's edge
  // Only its blades work the dough, and they keep clear of the edge as they go round the bowl.
  const auto blades = mixer->get<BoxShape>();
  blades->size = {1.3F, 1.6F};
  blades->centre = {0, -0.1F};
  blades->grip = {1.7F, 3.9F};
  arm(mixer);
  level.HandGrander = item(mixer);
  worksInTheBowl(mixer, bowl);
  if (!handMixer) {
    level.HandGrander->hide();
    return;
  }
  const auto follows = bowl->add<DoughFollowsBar>();
  follows->bar = level.statusSlider;
  follows->bowl = bowl;
}

}  // namespace scenes::cake_making
