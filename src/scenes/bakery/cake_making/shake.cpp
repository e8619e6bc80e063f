// The milkshake rounds: a fruit cut on the board, its pieces with milk and sugar in the shake machine, the shake
// poured into the glass, and the glass's face painted in with the cone.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "art/bakery.h"
#include "art/drink.h"
#include "art/fruit.h"
#include "art/kitchen.h"
#include "art/ui.h"
#include "game/frame/motion_helpers.h"
#include "scenes/bakery/cake_making/making.h"
#include "scenes/bakery/cake_making/shake.h"
#include "scenes/builders.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"
#include "scenes/props/fruits.h"
#include "scenes/props/hand.h"
#include "scenes/props/pourers.h"
#include "scenes/props/utensils.h"
#include "sound/fx.h"

namespace scenes {
namespace {

using cake_making::inGlass;
using cake_making::kFaceAt;
using cake_making::kLook;
using cake_making::kLookBelow;
using game::FruitJuicer;

constexpr Vec2 kGlassWaits{-7, -3};
constexpr float kShakeFruit = 0.6F;
constexpr float kGlassScale = 0.55F / kLook;  // as it is filled
constexpr float kDrinkFoot = 1.82F;           // from the glass's middle to the bottom of the shake in it
constexpr float kSquashed = 0.02F;            // of the shake's height, as it waits to rise from the glass's foot
using cake_making::kFaceScale;
using cake_making::kSpotPainted;
using cake_making::kSpotRing;
using cake_making::kSpots;
constexpr float kPourClearance = 0.35F;
// The blend button, as wide as a small hand, stands on the counter below and left of the jug, clear of it both where
// the blender waits and in the middle where it runs.
constexpr Vec3 kBlendButton{-1, -4.15F};
constexpr float kBlendButtonScale = 1.65F;
constexpr float kBlendHandAngle = -100;      // degrees: it points left, its cuff a little low
constexpr Vec2 kBlendHandPoints{0.7F, 0};    // at the button's right edge, from its middle
constexpr Vec2 kFingertip{0.1F, -0.75F};     // of the hand, from its place, upright
constexpr Vec2 kHandInHints{0.81F, -4.26F};  // where the machine's step puts the hand in its parent
constexpr float kMilkRises = 3;              // seconds, of the bottle's four-second stream
// Each round's shake as it pours: orange, strawberry, kiwi and plum, as its drink in the glass.
constexpr Color kShakeColours[FruitJuicer::kRounds] = {rgb(0xffb45e), rgb(0xff9ab4), rgb(0xbfe68c), rgb(0xb690e4)};
// Each round's shake is topped with its own fruit, the one the child cut: an orange wedge, a strawberry, a slice of
// kiwi, a slice of plum.
constexpr std::array<Picture, FruitJuicer::kRounds> kToppings = {art::drink::garnish[2], art::drink::garnish[1],
                                                                 art::fruit::kiwiSlice, art::fruit::plumSlice};

// The empty glass pops up in its place beside the jug, rather than sliding in past the stage's wall: while it travels
// from where it waits it is drawn at its place, growing in with a little bounce.
// A glass stands on the counter with a soft shadow under its foot.
constexpr float kGlassFoot = 2.22F;  // from the glass's middle to its foot, in its picture
void glassShadow(Obj glass, Vec2 foot, float scale) {
  constexpr float kWide = 2.9F;  // a little wider than the glass's foot
  sprite(glass, art::kitchen::shadow,
         {.at = foot,
          .scale = Scale{kWide / sizeOf(art::kitchen::shadow).x * scale, 0.7F * scale},
          .alpha = 0.7F,
          .lift = -1});
}

class GlassPopsIn final : public Component {
 public:
  void onLateFrame() override {
    const Obj glass = object();
    const Vec2 at = glass->position().xy();
    if (done_ || at == kGlassWaits) return;
    if ((kGlassComes - at).length() < kThere) {
      glass->flourish.position = {};
      glass->flourish.scale = {};
      done_ = true;
      return;
    }
    grown_ = std::min(1.F, grown_ + world().frameTime() / kGrowing);
    constexpr float kBack = 1.70158F;  // how far past its size it grows before it settles
    const float g = grown_ - 1;
    const float size = 1 + (kBack + 1) * g * g * g + kBack * g * g;
    glass->flourish.position = {kGlassComes.x - at.x, kGlassComes.y - at.y, 0};
    glass->flourish.scale = glass->scale() * (size - 1);
  }

 private:
  static constexpr Vec2 kGlassComes{-2, -3};  // where the blending sends it, beside the jug
  static constexpr float kThere = 0.001F;
  static constexpr float kGrowing = 0.45F;  // seconds
  float grown_ = 0;
  bool done_ = false;
};

// Until the shake pours, the glass is empty: the shake waiting squashed at its foot, and what floats in it, are not
// drawn at all. It begins to rise only once the stream, which starts as the jug tips, has reached it.
class EmptyUntilPoured final : public Component {
 public:
  Obj floating;

  void onLateFrame() override {
    const Obj drink = object();
    const auto rise = drink->get<ScaleHelper2>();
    if (!started_ && rise->enabled()) {
      started_ = true;
      tween::stop(drink);
      drink->setScale(Vec3{kLook, kSquashed * kLook, kLook});
      tween::scaleTo(drink,
                     {.scale = rise->FinalScale, .time = rise->time, .delay = kStreamReaches, .ease = Ease::linear});
    }
    const bool waiting = drink->scale().y <= kWaiting * kLook;
    floating->setAlpha(waiting ? 0 : 1);
    if (waiting && drink->sprite()) {
      picture_ = drink->sprite();
      drink->setSprite({});
    }
    if (!waiting && !drink->sprite()) drink->setSprite(picture_);
  }

 private:
  static constexpr float kWaiting = kSquashed * 1.05F;  // of the shake's height: it has not begun to rise
  static constexpr float kStreamReaches = 0.5F;         // seconds, from the jug's drop to the stream in the glass
  bool started_ = false;
  Sprite picture_;  // the round's shake, drawn once it rises
};

// The glass, with the drink, its second layer and the topping; its face's three parts show only through their spots.
Obj glass(CakeMakingManager& level) {
  namespace pictures = art::drink;
  const Obj made =
      group(kStage, {.name = "ShakeGlass", .at = kGlassWaits, .scale = kGlassScale, .order = props::kVesselOrder});
  // The shake rises from the glass's foot as it pours.
  const Obj drink = sprite(made, pictures::shakeRising[0],
                           {.at = inGlass({0, -kDrinkFoot}), .scale = {kLook, kSquashed * kLook}, .lift = 1});
  const auto rise = drink->add<ScaleHelper2>();
  rise->FinalScale = Vec3::all(kLook);
  rise->time = 2.5F;
  rise->setEnabled(false);
  // What floats in the shake, the strawberry's bits among it, shows only inside the shake as it rises.
  const Obj floating = sprite(made, pictures::bubblesLayer, {.at = inGlass({}), .scale = kLook, .lift = 2});
  floating->get<SpriteRenderer>()->masking = Masking::inside;
  const auto inShake = group(drink, {.name = "floatsInTheShake"})->add<SpriteMask>();
  inShake->sprite = pictures::shakeRising[0];
  inShake->scope = floating;
  drink->add<EmptyUntilPoured>()->floating = floating;
  sprite(made, kToppings[FruitJuicer::round()], {.at = inGlass({0, 2.1F}), .scale = kLook, .lift = 6, .hidden = true});
  sprite(made, pictures::glassFront, {.at = inGlass({}), .scale = kLook, .lift = 5});
  sprite(made, pictures::glassBack, {.at = inGlass({}), .scale = kLook});
  glassShadow(made, inGlass({0, -kGlassFoot}), kLook);
  // Squashed at its start, the shake is as wide as its top: it is drawn only where the full shake would be.
  drink->get<SpriteRenderer>()->masking = Masking::inside;
  const auto inGlassOnly =
      group(made, {.name = "shakeInTheGlass", .at = inGlass({}), .scale = kLook})->add<SpriteMask>();
  inGlassOnly->sprite = pictures::shakeDrink[0];
  inGlassOnly->scope = drink;
  box(made, Vec2{2.6F, 4.4F} * kLook, kLookBelow);
  made->add<GlassPopsIn>();
  level.fruits.ShakeGlass = made;
  for (const Picture& round : pictures::shakeRising) level.fruits.GlassShakeLayers.push_back(round);
  level.fruits.StrawbryGlassLayer = pictures::strawberryLayer;
  return made;
}

// Off the jug, the lid lies flat on the counter with a soft shadow under it; on the jug, or on its way, it has none.
class LidLiesOnTheCounter final : public Component {
 public:
  Obj lid;
  Obj shade;
  Vec2 rests;

  void onLateFrame() override {
    constexpr float kNear = 0.05F;
    shade->setActive(lid->active() && (lid->localPosition().xy() - rests).length() < kNear);
  }
};

void lidShadow(const FruitJuicer& f) {
  constexpr Vec2 kUnder{-1.05F, -0.25F};  // of its foot, from the lid's hinge
  constexpr float kWide = 1.7F;
  const Obj machine = f.JocerMachine;
  const Obj shade = sprite(machine, art::kitchen::shadow,
                           {.name = "lidShadow",
                            .at = f.lidRests.xy() + kUnder,
                            .scale = {kWide / sizeOf(art::kitchen::shadow).x, 0.6F},
                            .alpha = 0.8F,
                            .lift = 5,
                            .hidden = true});
  const auto lies = group(kStage, {.name = "lidLies"})->add<LidLiesOnTheCounter>();
  lies->lid = machine->child(FruitJuicer::kLid);
  lies->shade = shade;
  lies->rests = f.lidRests.xy();
}

// They stand on the counter in a row with the last one, in the order they were made, all of a size and evenly
// spaced: one matching set, wholly inside the stage and clear of the panel at its right.
constexpr float kCounterLine = -4.72F;
constexpr float kRowGlass = 0.52F;
constexpr float kRowAt[FruitJuicer::kRounds] = {-2.4F, -0.8F, 0.8F, 2.4F};
constexpr float kSettling = 0.5F;  // seconds, as the last glass takes its place in the row
// The three made before pop up in their places in turn, from the left, each once the last has passed it, so that no
// glass stands over another and none is cut by the stage's wall.
constexpr float kPopsAt[FruitJuicer::kRounds - 1] = {0.05F, 0.2F, 0.42F};  // seconds
constexpr float kPopping = 0.35F;

// Once the last shake is made the end shows it with the three made before it, which stand beside it; the choice tiles
// go, and the cone and its crock are put away. The last one steps right to its place at the end of the row.
class TheEndShowsTheShakes final : public Component {
 public:
  Ref<CakeMakingManager> level;
  Obj earlier;  // the shakes of the rounds before
  List<Obj> putAway;

  void onLateFrame() override {
    if (!level->levelUp || !level->levelUp->active() || earlier->active()) return;
    earlier->show();
    for (const Obj& row : level->decoration.DecoButtons) row->hide();
    for (const Obj& grids : level->decoration.GridsParent) grids->hide();
    for (const Obj& thing : putAway) thing->hide();
    const Obj last = level->fruits.ShakeGlass;
    constexpr int kLast = FruitJuicer::kRounds - 1;
    // Its pictures are drawn smaller than it and below its place.
    constexpr float kScale = kRowGlass / kLook;
    const float at = kCounterLine + kGlassFoot * kRowGlass - kLookBelow.y * kScale;
    game::slideInWorld(last, {kRowAt[kLast], at}, kSettling);
    game::resize(last, Vec3::all(kScale), kSettling);
  }
};

void earlierShakes(Ref<CakeMakingManager> level, Obj crock) {
  const Obj shelf = group(kStage, {.name = "earlierShakes", .hidden = true});
  for (int r = 0; r + 1 < FruitJuicer::kRounds; ++r) {
    const Obj made = sprite(
        shelf, art::drink::glassBack,
        {.at = {kRowAt[r], kCounterLine + kGlassFoot * kRowGlass}, .scale = kRowGlass, .order = props::kVesselOrder});
    glassShadow(made, {0, -kGlassFoot}, 1);
    sprite(made, art::drink::shakeDrink[r], {.lift = 1});
    if (r == 1) sprite(made, art::drink::strawberryLayer, {.lift = 2});
    sprite(made, art::drink::glassFront, {.lift = 5});
    sprite(made, kToppings[r], {.at = {0, 2.1F}, .lift = 6});
    cake_making::paintedFace(made, r);  // the face the child piped on it in its round
  }
  Clip popping("popUp");
  for (int r = 0; r + 1 < FruitJuicer::kRounds; ++r) {
    const float at = kPopsAt[r];
    popping.uniformScale(shelf->child(r), {{0, 0}, {at, 0}, {at + kPopping, kRowGlass, Ease::easeOutBack}});
  }
  animateOnShow(shelf, std::move(popping));
  // On an object that is shown, so that it runs while the shelf waits hidden.
  const auto end = group(kStage, {.name = "theEnd"})->add<TheEndShowsTheShakes>();
  end->level = level;
  end->earlier = shelf;
  end->putAway = {level->decoration.CurrentCone, crock};
}

// A part of the face is drawn only where its own spots have been painted: a spot masks its part alone, so that where
// it reaches past its part's edge it never uncovers a strip of the part beside it.
Obj face(Obj glass, int part, Vec2 at) {
  // The part is drawn at its picture's scale; its spots are as large on the glass whatever it holds.
  const float scale = cake_making::pictureScale(part - 1);
  const Obj made = sprite(glass, art::drink::stamp[0],
                          {.name = "face" + std::to_string(part),
                           .at = inGlass(at),
                           .scale = kFaceScale * kLook * scale * cake_making::partSize(part - 1),
                           .lift = 7});
  made->get<SpriteRenderer>()->masking = Masking::inside;
  for (int i = 0; i < kSpots; ++i) {
    const float angle = 6.2832F * static_cast<float>(i) / kSpots;
    const Obj spot = group(made, {.name = "spot" + std::to_string(i),
                                  .tag = "mask" + std::to_string(part),
                                  .at = Vec2{std::cos(angle), std::sin(angle)} * (kSpotRing / scale),
                                  .scale = 0.01F});
    const auto mask = spot->add<SpriteMask>();
    mask->sprite = art::bakery::paintSpot;
    mask->scope = made;
    mask->setEnabled(false);
    circle(spot, 25 / scale);  // as wide as the spot will be once painted: it is tiny while it waits
    if (cake_making::hasCream(part - 1))
      cake_making::pipedCream(spot, {}, 1);  // it grows with the spot, under the picture
    const auto grow = spot->add<ScaleHelper2>();
    grow->FinalScale = Vec3::all(kSpotPainted / scale);
    grow->time = 0.4F;
    grow->setEnabled(false);
  }
  return made;
}

}  // namespace

void buildShake() {
  const auto level = cake_making::makingRoom(props::CardPlace::aboveCounter);
  cake_making::layOutDough(*level, false);
  cake_making::layOutFruit(*level, {props::kOrange, props::kStrawberry, props::kKiwi, props::kPlum}, kShakeFruit);
  FruitJuicer& f = level->fruits;
  const Obj machine = f.JocerMachine;
  // Off, the lid lies on the counter in front of the machine's feet; it is the machine's child, and the machine stands
  // in its place then.
  const Vec2 lidLies = (cake_making::kLidLies - FruitJuicer::kMachineIn.xy()) / machine->scale().x;
  f.lidRests = {lidLies.x, lidLies.y};
  // Put back on, the lid sits down on the jug's rim.
  f.lidOn = {-0.032F, 1.2F};
  lidShadow(f);
  cake_making::capOffToPour(*level);
  cake_making::stalkStaysOnTheBoard(*level);
  // A piece spins over the jug itself, which stands left of the machine's place, and so stays clear of the stage's
  // right edge.
  f.overMachine = {-0.6F, 1.5F};
  // The cut fruit's left piece falls aside only so far that it still lies wholly on the board.
  f.leftPieceFallsBy = {-1.3F, 0.4F};
  // The milk rises in the jug for as long as the bottle's stream runs into it.
  machine->child(FruitJuicer::kRising)->get<ScaleHelper2>()->time = kMilkRises;
  const Obj blend = f.jucermachineButton;
  // Its hint hand lies on the counter at the button's right and points at it, so that it never covers the machine
  // above the button.
  const Obj hand = f.jucermachineHand;
  hand->setAngle(kBlendHandAngle);
  const float turn = radians(kBlendHandAngle);
  const Vec2 tip{std::cos(turn) * kFingertip.x - std::sin(turn) * kFingertip.y,
                 std::sin(turn) * kFingertip.x + std::cos(turn) * kFingertip.y};
  const Vec2 handAt = kBlendButton.xy() + kBlendHandPoints - tip;
  hand->parent()->setPosition(Vec2{handAt - kHandInHints});
  blend->setPosition(kBlendButton);
  blend->setScale(kBlendButtonScale);
  if (FruitJuicer::round() == 0) game::ShakeDecoration::forgetPaintedFaces();
  glass(*level);
  // Tipped, the milk and the sugar are drawn with their mouths over the machine's.
  for (const Obj pourer : {level->MilkJug, level->Sugar}) {
    props::aim(game::streamOf(pourer), {.targets = {machine},
                                        .at = {0, 1.2F},
                                        .width = 0.6F,
                                        .clearance = kPourClearance,
                                        .hoversTipped = true,
                                        .lowers = true});
  }
  // The jug is drawn with its spout over the glass, and pours the round's own shake.
  const auto pour = machine->child(FruitJuicer::kPourStream)->get<ParticleSystem>();
  props::aim(pour, {.targets = {f.ShakeGlass},
                    .at = inGlass({0, 0.6F}),
                    .width = 0.8F * kLook,
                    .clearance = 1.4F,
                    .hoversTipped = true});
  props::recolour(pour, kShakeColours[FruitJuicer::round()]);
  cake_making::jugKeepsItsShape(f);
  ShakeDecoration& d = level->decoration;
  // Two eyes and a mouth, well inside the glass's sides.
  d.Face1 = face(f.ShakeGlass, 1, kFaceAt[0]);
  d.Face2 = face(f.ShakeGlass, 2, kFaceAt[1]);
  d.Face3 = face(f.ShakeGlass, 3, kFaceAt[2]);
  const Obj crock = cake_making::pipingBag(*level);
  d.ButtonParti = props::starBurst(kStage);
  d.DecoParti = cake_making::creamPuffs(f.ShakeGlass);
  cake_making::decorationControls(level, world().find("hud"));
  cake_making::chosenPlaceGlows(level);
  if (FruitJuicer::round() + 1 == FruitJuicer::kRounds) earlierShakes(level, crock);
}

}  // namespace scenes
