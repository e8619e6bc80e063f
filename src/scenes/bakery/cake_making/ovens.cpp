// The bakery's ovens, on the narrow stage: the batter bowl, the trays, the oven with its knob, the heat gauge with its
// warnings, and the panels of a spoiled cake.
#include <string>
#include <type_traits>
#include <vector>

#include "art/bakery.h"
#include "art/effects.h"
#include "art/kitchen.h"
#include "art/oven.h"
#include "game/frame/motion_helpers.h"
#include "game/frame/sound_bank.h"
#include "game/levels/cake_making/oven.h"
#include "scenes/builders.h"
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

using Places = OvenManager::Places;
constexpr Places kPlaces = OvenManager::kPlaces;

constexpr float kBarScale = 0.8F;
constexpr Vec2 kOvenAt{-0.3F, 0.6F};
constexpr float kOvenScale = 0.7F;
constexpr float kBowlScale = 0.6F;
constexpr float kTrayScale = 0.78F;
constexpr float kBelow = -9;
constexpr float kRightOut = 7.2F;
constexpr Vec2 kGaugeAt{0, 232};  // on the canvas, at the top of the narrow stage
constexpr float kGaugeTravel = 340;

// What one oven scene bakes.
struct Bake {
  Color batter;
  Color baked;
  int trays = 1;
};

void growsIn(Obj layer) {
  layer->setScale({1, 0.02F, 1});
  const auto grow = layer->add<ScaleHelper2>();
  grow->FinalScale = {1, 1, 1};
  grow->easeType = Ease::easeOutBack;
  grow->time = 1.5F;
  grow->setEnabled(false);
}

template <class Tool, class Collider>
Obj tray(Obj parent, const Bake& bake, int index) {
  // Between the oven's back and its door, so that it goes in behind the glass.
  const Obj made = sprite(parent, art::bakery::tray,
                          {.name = "tray" + std::to_string(index),
                           .tag = "Baskit",
                           .at = {kRightOut, kPlaces.tray.y},
                           .scale = kTrayScale,
                           .order = props::kOvenDoorOrder - 4});
  const Obj raw = sprite(made, art::bakery::batter, {.color = bake.batter, .lift = 1});
  growsIn(raw);
  sprite(raw, art::bakery::baked, {.color = bake.baked, .alpha = 0});
  sprite(raw, art::bakery::burnt, {.hidden = true});
  box(made, {3.6F, 1.9F}, {0, 0.1F});
  props::draggable<Tool, Collider>(made);
  made->get<DragTool>()->setEnabled(false);
  return made;
}

Ref<Slider> heatGauge(Obj hud) {
  const Obj track = image(hud, art::bakery::heatTrack, {.name = "heat", .at = kGaugeAt, .hidden = true});
  const auto gauge = track->add<Slider>();
  gauge->displayOnly = true;
  gauge->travel = kGaugeTravel;
  gauge->handle = image(track, art::bakery::heatPointer, {.at = {0, 24}});
  return gauge;
}

// Two ovens one above the other, for four trays: the upper one has the knob, and each has its door.
struct DoubleOven {
  Obj body;  // "oven", round both
  props::Oven upper;
  props::Oven lower;
};
constexpr Vec2 kDoubleOvenAt{0, 0.6F};
constexpr float kDoubleOvenScale = 0.75F;
constexpr float kCompartment = 0.7F;  // each oven's scale within the pair
constexpr Vec2 kUpperAt{0.31F, 1.72F};
constexpr Vec2 kLowerAt{0.31F, -1.64F};

DoubleOven doubleOven() {
  const Obj body =
      group(kStage, {.name = "oven", .at = kDoubleOvenAt, .scale = kDoubleOvenScale, .order = props::kOvenOrder});
  const props::Oven lower = props::oven(body, kLowerAt);
  const props::Oven upper = props::oven(body, kUpperAt);
  for (const Obj compartment : {upper.body, lower.body}) {
    compartment->name = "compartment";
    compartment->setScale(kCompartment);
  }
  lower.heat->object()->hide();
  upper.button->get<BoxShape>()->size = {3.6F, 3.6F};  // large enough for a small finger, small as the pair is
  box(body, {4.6F, 6.6F}, {0.3F, 0});
  body->add<Body>();
  return {body, upper, lower};
}

template <class Level, class Tool, class Collider>
Ref<Level> buildOven(const Bake& bake) {
  const auto level = group(kStage, {.name = "ovenManager"})->add<Level>();
  const props::Kitchen kitchen = props::kitchen(level, art::bakery::stage, props::CardPlace::wall);
  props::narrowStage(art::bakery::wallLeft, art::bakery::wallRight);
  level->statusSlider->object()->setScale(kBarScale);
  level->FullParti = level->explosion1;
  level->OopsSound = audio(kitchen.sounds, sound::fx::oops);
  const auto bank = kitchen.sounds->get<SoundManager23>();
  bank->LiquadSound = audio(kitchen.sounds, sound::fx::pour, "batterPours");
  bank->DoorSound = audio(kitchen.sounds, sound::fx::door, "ovenDoor");
  bank->OvenSound = loopingAudio(kitchen.sounds, sound::fx::oven);
  bank->OvenDoneSpeakSOund = audio(kitchen.sounds, sound::voice::ovenDone);
  bank->ApplySound = audio(kitchen.sounds, sound::fx::apply);

  props::Oven oven;
  if constexpr (!std::is_same_v<Level, CakeMakingManager4>) {
    oven = props::oven(kStage, kOvenAt);
    oven.body->setScale(kOvenScale);
    arm(oven.body);
    level->Oven = oven.body;
  } else {
    const DoubleOven pair = doubleOven();
    oven = pair.upper;
    level->Oven = pair.body;
    level->OvenDoor2 = pair.lower.door;
  }
  level->OvenDoor = oven.door;
  level->Ovenbtn = oven.button;
  level->Ovenbtn->name = "Ovenbtn";
  props::draggable<Tool>(level->Ovenbtn, {.pulses = false, .frozen = false});
  level->OvenLight = sprite(oven.body, art::oven::glow, {.at = {-0.3F, -0.6F}, .lift = 1, .hidden = true});
  level->OvenLight2 = oven.heat->object();
  oven.heat->object()->hide();
  level->Smoke = particles(oven.body,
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

  const Obj bowl =
      props::mixingBowl(kStage, {{art::kitchen::bowlMix, bake.batter, 1}}, {props::Flow::cream, bake.batter},
                        {.name = "Bowl", .at = {kPlaces.bowl.x, kBelow}, .scale = kBowlScale});
  arm(bowl);
  props::draggable<Tool, Collider>(bowl, {.frozen = false});
  level->MakingBowl = bowl;

  std::vector<Obj> trays;
  for (int i = 0; i < bake.trays; ++i) trays.push_back(tray<Tool, Collider>(kStage, bake, i));
  props::aim(props::streamOf(bowl),
             {.targets = List<Obj>(trays.begin(), trays.end()), .at = {0, 0.3F}, .width = 1.6F, .clearance = 0});
  level->Shape1 = trays[0];
  level->Shape2 = trays[bake.trays > 1 ? 1 : 0];
  level->Shape3 = trays[bake.trays > 2 ? 2 : 0];

  level->AnimatedHand1 = props::pointingHand(kStage, "bowlHand");
  level->AnimatedHand1->setPosition(kPlaces.tray + Vec3{0, 1.9F});
  level->pingpongHand = props::pointingHand(kStage, "trayHand");
  level->OvenHand = props::pointingHand(kStage, "ovenHand");
  level->OvenHand->setPosition(level->Ovenbtn->position() + Vec3{0, 1});

  level->NewBar = heatGauge(kitchen.hud);
  level->OvenButton = group(kitchen.hud, {.name = "warnings", .at = kGaugeAt + Vec2{0, -70}, .hidden = true});
  image(level->OvenButton, art::bakery::tooHot, {.name = "hot", .at = {110, 8}, .scale = 0.7F, .hidden = true});
  image(level->OvenButton, art::bakery::tooCold, {.name = "cold", .at = {-110, 8}, .scale = 0.7F, .hidden = true});

  level->Burntpanel =
      props::burntPanel(art::bakery::burnt, callback(level, &OvenManager::Replay), callback(level, &OvenManager::skip));
  level->skipBtn = level->Burntpanel->find("skip");
  level->UnbakePanel = props::burntPanel(art::bakery::batter, callback(level, &OvenManager::Replay),
                                         callback(level, &OvenManager::skip));
  level->UnbakePanel->name = "unbakePanel";
  return level;
}

// The cakes' colours, from the batter to the baked sponge.
constexpr Bake kVanilla{.batter = rgb(0xfbe6b0), .baked = rgb(0xe8a85c)};
constexpr Bake kChocolate{.batter = rgb(0xb07a5a), .baked = rgb(0x8a5436)};
constexpr Bake kStrawberry{.batter = rgb(0xffc4d2), .baked = rgb(0xf0a070)};
constexpr Bake kLemon{.batter = rgb(0xfff0a0), .baked = rgb(0xf0b850)};
constexpr Bake kDonut{.batter = rgb(0xf7d08a), .baked = rgb(0xd98c45)};
constexpr Bake kCupcake{.batter = rgb(0xffe0c0), .baked = rgb(0xe9a060)};

void oneTray(const Bake& bake) {
  buildOven<CakeMakingManager1, CakeMakingDrag, OvenCollider>(bake);
}

}  // namespace

void buildOven() {
  oneTray(kVanilla);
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
  const auto level = buildOven<CakeMakingManager4, CakeMakingDrag4, OvenCollider4>(four);
  level->Shape4 = world().find("tray3");
}

}  // namespace scenes
