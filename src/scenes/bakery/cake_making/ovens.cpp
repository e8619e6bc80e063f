// The bakery's ovens, on the narrow stage: the batter bowl, the trays, the oven with its knob, the heat gauge with its
// warnings, and the panels of a spoiled cake.
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "art/bakery.h"
#include "art/cupcake.h"
#include "art/donuts.h"
#include "art/effects.h"
#include "art/kitchen.h"
#include "art/oven.h"
#include "art/tins.h"
#include "game/frame/motion_helpers.h"
#include "game/frame/sound_bank.h"
#include "game/levels/cake_making/oven.h"
#include "scenes/bakery/cake_making/making.h"
#include "scenes/bakery/cake_making/oven_bodies.h"
#include "scenes/bakery/cake_making/oven_bowl.h"
#include "scenes/bakery/cake_making/oven_finish.h"
#include "scenes/bakery/cake_making/oven_trays.h"
#include "scenes/builders.h"
#include "scenes/props/baking_tray.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/props/item.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/narrow_stage.h"
#include "scenes/props/oven.h"
#include "sound/fx.h"
#include "sound/oven.h"
#include "sound/voice.h"

namespace scenes {
namespace {

using cake_making::DoubleOven;
using cake_making::doubleOven;
using cake_making::fillsInTurn;
using cake_making::growsIn;
using cake_making::hingeOnTheLeft;
using cake_making::kHeartTin;
using cake_making::kLoafTin;
using cake_making::kOvenWindow;
using cake_making::kRingTin;
using cake_making::kRoundTin;
using cake_making::singleOven;
using cake_making::Tin;
using cake_making::wellTray;
using Places = OvenManager::Places;
constexpr Places kPlaces = OvenManager::kPlaces;

// The ovens' counter is seen closer than the other bakery scenes', so that the oven, the bowl and the tins are large
// and the stage is wide; the counter's front still shows under the bowl, and the zoomed oven stands clear of the trims.
constexpr props::Lens kOvenLens{.halfHeight = 4.6F, .middle = -0.75F, .gentleness = 0.08F};
constexpr float kBarScale = 0.8F;
// The tall oven's trays, in its larger space: two tins side by side fill a shelf's window.
constexpr float kFourTrayPicture = 0.9F;
// The tall oven's tins stand on the counter only a little larger than on their shelves, so that a tin keeps its size
// on its way into the oven and back out, and shrinks just a little as it goes in.
constexpr float kFourOnTheCounter = 0.6F;
// Each of the four tins takes a press well beyond its low body, so that a small finger finds it.
constexpr Vec2 kFourTinGrip{4.4F, 3.8F};
constexpr Vec2 kTrayMiddle{1, 0.6F};
constexpr float kBowlScale = 0.6F;
// The tall oven's bowl is a little smaller, to stand in keeping with its smaller tins.
constexpr float kFourTrayBowlScale = 0.5F;
constexpr float kBatterRibbon = 1.7F;  // batter pours from a bowl as a thick ribbon
constexpr float kTrayLook = 0.75F;     // how large a tray looks on the counter
constexpr float kBelow = -9;
constexpr Color kMixTone{1, 0.957F, 0.925F};  // the bowl's batter picture, nearly white, at its middle
constexpr Vec3 kOvenHandBelow{0, -1.9F};
constexpr float kOvenHandTurn = 180;
// The tall oven's knob stands over its lower window: the hand comes up at it from below on the right, over the oven's
// side, so that it never hides the tins behind the glass.
constexpr Vec3 kTallOvenHandBelow{0.45F, -1.75F};
constexpr float kTallOvenHandTurn = 200;
// Just behind the right wall, so that a tray sliding in is soon wholly in view.
constexpr float kRightOut = 4.9F;
// On the canvas, on the oven's roof once the camera has come close, so that it reads as the oven's own and covers
// neither the shelf's jars and cakes nor the oven's face; a little smaller than its picture, to fit that gap.
constexpr Vec2 kGaugeAt{0, 244};
// The tall oven, with the camera staying back, wears its gauge on its roof too, well clear of the banner.
constexpr Vec2 kTallGaugeAt{0, 256};
constexpr float kGaugeLook = 0.75F;
constexpr float kGaugeTravel = 340;
// The warnings at the gauge's two ends: cold by the blue end, hot by the red, clear of the oven's dials.
constexpr float kWarningBeside = 168;
constexpr float kWarningLook = 0.5F;
// A spoiled six-well tray's panel shows one of its cupcakes or donuts, large, burnt as dark as those in the wells.
constexpr Color kBurntInTheWells = rgb(0x5a3722);
constexpr float kOneOfTheSix = 1.3F;
constexpr float kOneOfTheSixDonuts = 2;  // a donut is smaller than a cupcake in its cup

// What one oven scene bakes.
struct Bake {
  Color batter;
  Color baked;
  Tin tin = kLoafTin;
  int trays = 1;
  // How large a tray's picture is in the tray, which the oven scales as it takes it in: the one-tray oven's small space
  // needs large pictures to keep a tray as large as the window.
  float picture = 2.5F;
  bool cupcakes = false;  // six paper cups in a cupcake tray, in place of a cake tin
  bool donuts = false;    // six rings of dough in a donut tray, in place of a cake tin
  bool sideDoor = false;  // the door swings open on its left hinge, in place of letting down
  // How much larger a tray stands on the counter than it is in the oven: a six-well tray is drawn small enough for
  // the window, and on the counter it is shown larger so that its wells are easy to see and to pour into.
  float onTheCounter = 1;
};

// A tray that waits behind the wall takes no batter: its shape comes on once it sets off for the stage, so that the
// bowl, carried behind the wall, cannot pour into a tray that the child could then never reach.
class ShapeOnceComing final : public Component {
 public:
  void onStart() override {
    object()->disable<BoxShape>();
    waits_ = object()->position().xy();
  }

  void onFrame() override {
    if ((object()->position().xy() - waits_).length() < kSetOff) return;
    object()->enable<BoxShape>();
    setEnabled(false);
  }

 private:
  static constexpr float kSetOff = 0.05F;
  Vec2 waits_;
};

// Child 0 is the batter, with the baked and the burnt cake in it; child 1 the tray it stands in.
template <class Tool, class Collider>
Obj tray(Obj parent, const Bake& bake, int index) {
  const float scale = kTrayLook * bake.onTheCounter / bake.picture;
  // Between the oven's back and its door, so that it goes in behind the glass.
  const Obj made = group(parent, {.name = "tray" + std::to_string(index),
                                  .tag = "Baskit",
                                  .at = {kRightOut, kPlaces.tray.y},
                                  .scale = scale,
                                  .order = props::kOvenDoorOrder - 4});
  if (bake.cupcakes || bake.donuts) {
    wellTray(made, bake.cupcakes);
  } else {
    const Obj raw = sprite(made, bake.tin.batter, {.color = bake.batter, .lift = 1});
    growsIn(raw, bake.picture, OvenManager::kPourTime, Ease::easeInOutSine);
    cake_making::risesInTheTin(made, raw, bake.tin, bake.picture);
    sprite(raw, bake.tin.baked, {.color = bake.baked, .alpha = 0});
    sprite(raw, bake.tin.burnt, {.hidden = true});
    cake_making::bakesInPlace(raw, bake.batter, bake.baked, bake.tin.rise);
    sprite(made, bake.tin.tray, {.scale = bake.picture});
    // The four tins stand on their shelves and on the counter, each on its own soft shadow.
    if (bake.trays > 1) props::shadow(made, -1.02F * bake.picture, 3.9F * bake.picture);
  }
  box(made, kTrayMiddle / scale)->grip = (bake.trays > 1 ? kFourTinGrip : Vec2{3.6F, 1.9F}) * bake.picture;
  made->add<ShapeOnceComing>();
  // A cake tin's place in the oven sets its size there; a six-well tray keeps its own, and so shrinks by itself.
  if ((bake.cupcakes || bake.donuts) && bake.onTheCounter != 1) {
    cake_making::smallerInTheOven(made, bake.onTheCounter);
  }
  props::draggable<Tool, Collider>(made);
  made->get<DragTool>()->setEnabled(false);
  return made;
}

Ref<Slider> heatGauge(Obj hud, Vec2 at) {
  const Obj track = image(hud, art::bakery::heatTrack, {.name = "heat", .at = at, .scale = kGaugeLook, .hidden = true});
  const auto gauge = track->add<Slider>();
  gauge->displayOnly = true;
  gauge->travel = kGaugeTravel;
  gauge->handle = image(track, art::bakery::heatPointer, {.at = {0, 24}});
  return gauge;
}

// The progress bar's goal shows what this oven bakes, in what it bakes in.
cake_making::Goal goalOf(const Bake& bake) {
  if (bake.cupcakes) return {art::cupcake::cup[0], art::cupcake::cupBaked, rgb(0xffffff), 0.36F, {0, 12}};
  if (bake.donuts) return {std::nullopt, art::donuts::fried, rgb(0xffffff), 0.6F, {0, 0}};
  return {bake.tin.tray, bake.tin.baked, bake.baked, 0.26F, {0, 2}};
}

template <class Level, class Tool, class Collider>
Ref<Level> buildOven(const Bake& bake) {
  const auto level = group(kStage, {.name = "ovenManager"})->add<Level>();
  const props::Kitchen kitchen = props::kitchen(level, art::bakery::stageOven, props::CardPlace::wall);
  props::narrowStage(art::bakery::wallLeft, art::bakery::wallRight, kOvenLens);
  level->statusSlider->object()->setScale(kBarScale);
  level->FullParti = level->explosion1;
  props::confettiBesideTheStage(level->explosion1);
  level->OopsSound = audio(kitchen.sounds, sound::fx::oops);
  const auto bank = kitchen.sounds->get<SoundManager23>();
  bank->LiquadSound = audio(kitchen.sounds, sound::fx::pour, "batterPours");
  bank->DoorSound = audio(kitchen.sounds, sound::fx::door, "ovenDoor");
  bank->OvenSound = loopingAudio(kitchen.sounds, sound::fx::oven);
  bank->OvenDoneSpeakSOund = audio(kitchen.sounds, sound::voice::ovenDone);
  bank->ApplySound = audio(kitchen.sounds, sound::fx::apply);

  Obj smokeFrom;
  if constexpr (!std::is_same_v<Level, CakeMakingManager4>) {
    const props::Oven oven = singleOven();
    level->Oven = oven.body;
    level->OvenDoor = oven.door;
    level->Ovenbtn = oven.button;
    level->OvenLight = sprite(oven.door->parent(), art::oven::glow, {.at = kOvenWindow, .lift = 1, .hidden = true});
    level->OvenLight2 = oven.heat->object();
    smokeFrom = oven.door->parent();
    if (bake.sideDoor) level->OvenDoor = hingeOnTheLeft(oven.door);
    cake_making::liesOpen(level->OvenDoor, bake.sideDoor);
  } else {
    const DoubleOven pair = doubleOven();
    level->Oven = pair.body;
    level->OvenDoor = pair.upperDoor;
    level->OvenDoor2 = pair.lowerDoor;
    level->Ovenbtn = pair.button;
    level->OvenLight = pair.light;
    level->OvenLight2 = group(pair.body, {.hidden = true});
    smokeFrom = pair.body;
  }
  level->Ovenbtn->name = "Ovenbtn";
  props::draggable<Tool>(level->Ovenbtn, {.pulses = false, .frozen = false});
  level->OvenLight2->hide();
  level->Smoke = particles(smokeFrom,
                           {.sprites = {art::effects::puff},
                            .colors = {rgb(0x6e6a6a, 0.8F)},
                            .burst = 12,
                            .duration = 0.6F,
                            .area = {3, 1},
                            .spread = 40,
                            .life = {1, 1.6F},
                            .speed = {1, 2},
                            .size = {0.5F, 0.9F},
                            .endSize = 2,
                            .fade = 0.8F},
                           {.at = {0, 2.4F}});

  // The batter in the bowl is drawn over a faintly warm picture; the stream and the tins take that same warm tone,
  // so that the batter is one colour from the bowl, down the stream, into the tin.
  const Color poured{bake.batter.r * kMixTone.r, bake.batter.g * kMixTone.g, bake.batter.b * kMixTone.b, bake.batter.a};
  const Obj bowl = props::mixingBowl(
      kStage, {{art::kitchen::bowlMix, bake.batter, 1}}, {props::Flow::ribbon, poured, kBatterRibbon},
      {.name = "Bowl", .at = {kPlaces.bowl.x, kBelow}, .scale = bake.trays > 1 ? kFourTrayBowlScale : kBowlScale});
  arm(bowl);
  props::draggable<Tool, Collider>(bowl, {.frozen = false});
  level->MakingBowl = bowl;

  std::vector<Obj> trays;
  for (int i = 0; i < bake.trays; ++i) {
    Bake own = bake;
    own.batter = poured;
    // The four-tray oven's shelves hold their trays ever smaller: each tray's picture is larger by as much, so that
    // the four cakes look alike in the oven as on the counter.
    if (bake.trays == CakeMakingManager4::kTrays) {
      own.picture *= CakeMakingManager4::kShelfScales[0] / CakeMakingManager4::kShelfScales[i];
    }
    trays.push_back(tray<Tool, Collider>(kStage, own, i));
  }
  cake_making::drains(bowl, props::streamOf(bowl), trays);
  if (bake.trays == 1) cake_making::waitsForTheTray(bowl, trays);  // the four-tray oven brings its trays in turn
  props::aim(props::streamOf(bowl), {.targets = List<Obj>(trays.begin(), trays.end()),
                                     .at = Vec2{bake.tin.pourAside, 0.7F} * bake.picture,
                                     // the tall oven's smaller tins take the batter near their middles
                                     .width = (bake.trays > 1 ? 0.6F : 1.6F) * bake.picture,
                                     .clearance = 0.9F});
  if (bake.cupcakes || bake.donuts) {
    for (const Obj& made : trays) {
      fillsInTurn(made, bake.cupcakes, props::streamOf(bowl), List<Obj>(trays.begin(), trays.end()));
    }
  }
  level->Shape1 = trays[0];
  level->Shape2 = trays[bake.trays > 1 ? 1 : 0];
  level->Shape3 = trays[bake.trays > 2 ? 2 : 0];
  cake_making::showsTheBake(level, List<Obj>(trays.begin(), trays.end()), goalOf(bake));

  // The hands show the drags, from the bowl to the tray and from the tray into the oven, and then press the knob.
  level->AnimatedHand1 = props::strokingHand(kStage, "bowlHand", kPlaces.bowl.xy(), kPlaces.tray.xy());
  cake_making::shownWithTheBowl(level->AnimatedHand1, bowl, kPlaces.bowl.xy(), kPlaces.tray.xy());
  level->pingpongHand = props::strokingHand(kStage, "trayHand", kPlaces.tray.xy(), level->Oven->position().xy());
  level->OvenHand = props::pointingHand(kStage, "ovenHand");
  // The hand points up at the flame button from just below it, so that the whole button stays in view.
  constexpr bool kTall = std::is_same_v<Level, CakeMakingManager4>;
  level->OvenHand->setPosition(level->Ovenbtn->position() + (kTall ? kTallOvenHandBelow : kOvenHandBelow));
  level->OvenHand->setAngle(kTall ? kTallOvenHandTurn : kOvenHandTurn);

  const Vec2 gaugeAt = std::is_same_v<Level, CakeMakingManager4> ? kTallGaugeAt : kGaugeAt;
  level->NewBar = heatGauge(kitchen.hud, gaugeAt);
  level->OvenButton = group(kitchen.hud, {.name = "warnings", .at = gaugeAt, .hidden = true});
  image(level->OvenButton, art::bakery::tooHot,
        {.name = "hot", .at = {kWarningBeside, 0}, .scale = kWarningLook, .hidden = true});
  image(level->OvenButton, art::bakery::tooCold,
        {.name = "cold", .at = {-kWarningBeside, 0}, .scale = kWarningLook, .hidden = true});

  level->Burntpanel =
      props::burntPanel(art::bakery::burnt, callback(level, &OvenManager::Replay), callback(level, &OvenManager::skip));
  level->skipBtn = level->Burntpanel->find("skip");
  level->UnbakePanel = props::burntPanel(art::bakery::batter, callback(level, &OvenManager::Replay),
                                         callback(level, &OvenManager::skip));
  level->UnbakePanel->name = "unbakePanel";
  if (bake.cupcakes) {
    cake_making::panelShowsTheTin(level->Burntpanel, art::bakery::burnt, art::cupcake::cup[0], art::cupcake::cupBaked,
                                  kBurntInTheWells, kOneOfTheSix);
    cake_making::panelShowsTheTin(level->UnbakePanel, art::bakery::batter, art::cupcake::cup[0],
                                  art::cupcake::cupBatter, rgb(0xffffff), kOneOfTheSix);
  } else if (bake.donuts) {
    cake_making::panelShowsTheTin(level->Burntpanel, art::bakery::burnt, std::nullopt, art::donuts::fried,
                                  kBurntInTheWells, kOneOfTheSixDonuts);
    cake_making::panelShowsTheTin(level->UnbakePanel, art::bakery::batter, std::nullopt, art::donuts::batterRing,
                                  rgb(0xffffff), kOneOfTheSixDonuts);
  } else {
    cake_making::panelShowsTheTin(level->Burntpanel, art::bakery::burnt, bake.tin.tray, bake.tin.burnt, rgb(0xffffff));
    cake_making::panelShowsTheTin(level->UnbakePanel, art::bakery::batter, bake.tin.tray, bake.tin.batter, poured);
  }
  cake_making::barsFadeOnceBaked(level, trays[0], goalOf(bake), kGaugeLook, bake.trays > 1);
  cake_making::fadesInWhenShown(level->statusSlider->object());
  cake_making::fadesInWhenShown(level->NewBar->object());
  return level;
}

// The cakes' colours, from the batter to the baked sponge. Each one-tray oven's tin stands a little larger on the
// counter, as large as fits between the bowl and the stage's right wall.
constexpr float kTinOnTheCounter = 1.2F;
constexpr Bake kVanilla{.batter = rgb(0xfbe6b0), .baked = rgb(0xe8a85c), .onTheCounter = kTinOnTheCounter};
// Each of the other cakes in a tin of its own: chocolate in a round tin, strawberry in a heart, lemon in a ring.
constexpr Bake kChocolate{.batter = rgb(0xa8704e),
                          .baked = rgb(0xbb7a54),
                          .tin = kRoundTin,
                          .sideDoor = true,
                          .onTheCounter = kTinOnTheCounter};
// The strawberry sponge is drawn in its own colours, and its heart tin a little smaller, to stand clear of the
// window's frame.
constexpr Bake kStrawberry{.batter = rgb(0xffb8c8),
                           .baked = rgb(0xffffff),
                           .tin = kHeartTin,
                           .picture = 2.1F,
                           .sideDoor = true,
                           .onTheCounter = kTinOnTheCounter};
// The lemon ring cake, baked golden, is drawn in its own colours too.
constexpr Bake kLemon{.batter = rgb(0xfff09a),
                      .baked = rgb(0xffffff),
                      .tin = kRingTin,
                      .sideDoor = true,
                      .onTheCounter = kTinOnTheCounter};
constexpr Color kFruitBaked = rgb(0xfbb09a);
constexpr float kSixWellsOnTheCounter = 1.3F;
constexpr Bake kDonut{
    .batter = cake_making::kDonutDough, .baked = rgb(0xd98c45), .donuts = true, .onTheCounter = kSixWellsOnTheCounter};
constexpr Bake kCupcake{
    .batter = cake_making::kCakeDough, .baked = rgb(0xe9a060), .cupcakes = true, .onTheCounter = kSixWellsOnTheCounter};

void oneTray(const Bake& bake) {
  buildOven<CakeMakingManager1, CakeMakingDrag, OvenCollider>(bake);
}

}  // namespace

// The plain oven bakes the full dough's fruit and cream dough when it comes from there.
void buildOven() {
  Bake bake = kVanilla;
  if (const auto dough = cake_making::carriedToTheOven()) {
    bake.batter = *dough;
    bake.baked = kFruitBaked;
  }
  oneTray(bake);
}
void buildOven2() {
  oneTray(kChocolate);
}
void buildOven3() {
  oneTray(kStrawberry);
}
void buildOven5() {
  oneTray(kLemon);
}
void buildDonutOven() {
  oneTray(kDonut);
}
void buildCupcakeOven() {
  oneTray(kCupcake);
}
void buildOven4() {
  Bake four = kVanilla;
  four.trays = 4;
  four.picture = kFourTrayPicture;
  four.onTheCounter = kFourOnTheCounter;
  const auto level = buildOven<CakeMakingManager4, CakeMakingDrag4, OvenCollider4>(four);
  level->Shape4 = world().find("tray3");
}

}  // namespace scenes
