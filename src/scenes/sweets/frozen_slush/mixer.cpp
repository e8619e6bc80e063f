// The stand mixer: the batter bowl pours into it, a berry powder tints it, and three buttons whip it in turn. The
// scene that starts with it opens on the batter made and the moulds filled, and goes on to freezing them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "art/kitchen.h"
#include "game/frame/motion_helpers.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/hand.h"
#include "scenes/props/ice.h"
#include "scenes/props/mixer.h"
#include "scenes/props/pourers.h"
#include "scenes/props/staging.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "scenes/sweets/mixer_stage.h"

namespace scenes::frozen {
namespace {

using props::kParked;

// Where the mixer's stand sets it aside once it is tinted.
constexpr float kStandAside = -3.4F;
constexpr float kRackGone = 5;
constexpr float kWashedFurther = 1.5F;  // past where the bowl goes after pouring, for the bowl at its own size
constexpr Color kBatter = rgb(0xfff0c8);
constexpr Color kBerry = rgb(0xff9cc0);
// Each button whips the tinted batter on: paler and fluffier, then back to the full berry pink that fills the moulds.
constexpr std::array<Color, 3> kWhipped{rgb(0xffc4da), rgb(0xffb2cf), kBerry};

// The batter is whisked, and the bowl waits where the grater left it.
void batterMade(level5& level) {
  constexpr BatterStage::Places kPlaces = level5::kBatterPlaces;
  BatterStage& batter = level.batter;
  batter.bowl->setLocalPosition(kPlaces.bowl);
  for (int layer = 0; layer < level5::kBowlMix; ++layer) batter.bowl->child(layer)->setAlpha(0);
  batter.bowl->child(level5::kBowlMix)->setAlpha(1);
  batter.board->setLocalPosition(level5::kBoardPlace);
  batter.powder->setLocalPosition(kPlaces.powder);
  batter.powder2->setLocalPosition(kPlaces.powder2);
  batter.milk->setLocalPosition(kPlaces.milk);
  batter.jug->setLocalPosition(kPlaces.jug);
  batter.sugar->setLocalPosition(kPlaces.sugar);
}

// The moulds hold the mixer's cherry batter, and nothing else: no fruit is cut in this scene. The rack waits above
// until the mixer is tinted, and its freeze button stands on its right, clear of the mixer.
void mouldsFilled(level5& level) {
  constexpr int kCherry = 0;  // the pink of the moulds' colours, the berry powder's
  level.moulds.btn1->setLocalPosition({3.8F, level.moulds.btn1->localPosition().y});
  for (int i = 0; i < level5::kMoulds; ++i) {
    const Obj mould = level.basketCollider[i];
    const Obj settled = mould->child(level5::kPouredColour)->child(level5::kSettledColour);
    settled->setSprite(level.moulds.creamSprite[kCherry]);
    // The ladle fills it from the mixer once the rack has come.
    settled->setAlpha(0);
  }
}

// A ladle carries the mixer's pink batter to the moulds, one after another: it dips into the mixer's bowl, tips
// over a mould, and the mould fills as the mixer's bowl goes down. It starts once the rack is beside the mixer.
constexpr float kLadleStarts = 0.7F;
// Each trip holds the ladle tipped long enough for the stream to be seen running from its lip into the mould.
constexpr float kLadleTrip = 1.5F;
constexpr float kTipped = 70;  // degrees: its lip well down over the mould, so that the batter is seen running out
constexpr float kLadling = kLadleStarts + kLadleTrip * static_cast<float>(level5::kMoulds) + 0.3F;
// Where it is left once the moulds are full: its bowl down in the mixer's bowl, its handle leaning on the rim.
constexpr Vec3 kInTheBowl{0.1F, -1.2F};
constexpr float kLeaning = 22;

void ladleIntoTheMoulds(level5& level, Vec3 mixerMouth) {
  const Obj ladle = props::iceScoop(kStage, {.at = mixerMouth, .order = props::kToolOrder + 6});
  ladle->name = "batterLadle";
  const Obj batter = ladle->child(0);
  batter->get<Graphic>()->color = kBerry;
  // What the buttons whipped up last is what the ladle carries.
  const Obj whipped = level.sideSteps.mixer.mixtureBtn4;
  const Vec3 rack = Moulds::kMouldRack;
  // The ladle's pink batter runs from its lip into the mould under it while it is tipped.
  const auto drip = props::stream(ladle, {-0.75F, 0.1F}, {props::Flow::liquid, kBerry, 1.1F});
  props::aim(drip, {.targets = level.basketCollider, .at = {0, 0.4F}, .width = 0.3F, .clearance = 0, .nearest = true});
  drip->playOnShow = true;
  Keys<bool> pouring{{0, false}};
  Clip clip("ladleBatter");
  Keys<Vec3> path{{0, mixerMouth}};
  Keys<float> tilt{{0, 0}};
  Keys<bool> carried{{0, false}};
  Keys<float> left{{0, 1}};
  for (int i = 0; i < level5::kMoulds; ++i) {
    const Obj mould = level.basketCollider[i];
    // The mould's place once the rack has come, with the ladle's bowl just over its mouth.
    // High enough that the batter is seen falling from its lip into the mould.
    const Vec3 over = rack + mould->parent()->localPosition() + mould->localPosition() + Vec3{0.3F, 2.4F};
    const float t = kLadleStarts + kLadleTrip * static_cast<float>(i);
    const float share = 1 - static_cast<float>(i + 1) / static_cast<float>(level5::kMoulds);
    // It dips, carries the batter over the mould, and stays there, tipped, until it has poured, before going back.
    path.push_back({t, mixerMouth});
    path.push_back({t + 0.08F, mixerMouth + Vec3{0, -0.3F}});
    carried.push_back({t + 0.08F, true});
    left.push_back({t + 0.08F, 1 - static_cast<float>(i) / static_cast<float>(level5::kMoulds)});
    left.push_back({t + 0.2F, share});
    path.push_back({t + 0.3F, over});
    path.push_back({t + 1.24F, over});
    tilt.push_back({t + 0.3F, 0});
    tilt.push_back({t + 0.4F, kTipped});
    tilt.push_back({t + 1.18F, kTipped});
    carried.push_back({t + 1.15F, false});
    pouring.push_back({t + 0.36F, true});
    pouring.push_back({t + 1.2F, false});
    tilt.push_back({t + 1.26F, 0});
    const Obj settled = mould->child(level5::kPouredColour)->child(level5::kSettledColour);
    // It fills while the stream runs into it, once the first of the batter has reached it.
    clip.alpha(settled, {{t + 0.5F, 0}, {t + 1.2F, 1}});
  }
  // It comes back and is left standing in the mixer's empty bowl, its handle over the rim, rather than hanging in
  // the air or flying off over the banner; it goes with the mixer when the mixer makes way.
  path.push_back({kLadling - 0.3F, mixerMouth});
  path.push_back({kLadling, mixerMouth + kInTheBowl});
  tilt.push_back({kLadling, kLeaning});
  clip.position(ladle, path)
      .alpha(ladle, {{0, 0}, {0.3F, 1}})
      .angle(ladle, tilt)
      .active(batter, carried)
      .active(drip->object(), pouring)
      .alpha(whipped, left);
  animate(ladle, clip)->play("ladleBatter");
  // Into the bowl: behind its front and over what is left in it, and carried along with the mixer.
  level.after(kLadling - 0.2F, [ladle] { ladle->setOrder(props::kVesselOrder + props::kVesselDepth + 1); });
  level.after(kLadling + 0.05F, [ladle, machine = level.sideSteps.mixer.machineM] { ladle->setParent(machine); });
}

// The freeze button is offered once the ladle has filled the moulds.
Routine ladledThenFreeze(level5& level) {
  co_await seconds(kLadling);
  co_await level.moulds.btnIndi1();
}

// Once it has poured, the bowl is washed for the batter of the recipe: its layers back, unseen, at its own size, and
// its stream aimed at the cups again.
void washedAfterPouring(level5& level) {
  const Obj bowl = level.batter.bowl;
  const Obj mix = bowl->child(level5::kBowlMix);
  const Vec3 mixPlace = mix->localPosition();
  const Vec3 mixSize = mix->scale();
  const auto stream = streamOf(bowl, level5::kBowlStream);
  props::aim(stream, {.targets = {level.sideSteps.mixer.machineM->child(props::Mixer::pourSpot)},
                      .at = {0, -0.4F},
                      .width = 1.2F,
                      .clearance = 0});
  const auto washed = std::make_shared<bool>(false);
  // It is washed once it has gone, and waits a little further off at its own size, wholly out of view.
  const Vec3 away = level.sideSteps.mixer.places().bowlAway;
  props::cue(
      level.tableItems, [bowl, away, washed] { return !*washed && bowl->localPosition().x <= away.x + 0.01F; },
      [self = Ref(&level), bowl, mix, mixPlace, mixSize, away, washed] {
        *washed = true;
        bowl->setLocalPosition(away - Vec3{kWashedFurther, 0});
        tween::stop(mix);
        for (int layer = 0; layer < level5::kBowlMix; ++layer) {
          bowl->child(layer)->show();
          bowl->child(layer)->setAlpha(0);
        }
        mix->setLocalPosition(mixPlace);
        mix->setScale(mixSize);
        mix->setAlpha(0);
        bowl->setScale(1);
        aimBowlAtCups(*self);
      });
}

// The mixer stands in the middle while it is filled, tinted and whipped, and then makes room for the rack of moulds;
// it goes when the rack does.
void makesRoomForTheRack(level5& level) {
  constexpr float kRackFromTheSide = 12;
  const Obj stand = level.sideSteps.mixer.machineM->parent();
  const Obj whipped = level.sideSteps.mixer.mixtureBtn4;
  const Obj rack = level.hanger3;
  enum class Stage : std::uint8_t { filling, aside, beside, gone };
  const auto stage = std::make_shared<Stage>(Stage::filling);
  props::cue(
      level.tableItems,
      [whipped, stage] { return *stage == Stage::filling && whipped->shown() && whipped->alpha() >= 1; },
      [self = Ref(&level), stand, rack, stage] {
        *stage = Stage::aside;
        slideInWorld(stand, {kStandAside, 0});
        // Where the mixer's bowl will stand once its stand is aside, as the ladle's frame has it.
        const Obj machine = self->sideSteps.mixer.machineM;
        const Vec3 machineAside = Vec3{kStandAside, 0} + (machine->position() - stand->position());
        const Vec2 mouth = props::mixerMouth() * self->sideSteps.mixer.places().machineScale.x;
        ladleIntoTheMoulds(*self, machineAside + Vec3{mouth.x, mouth.y} + Vec3{0.3F, 0.6F});
        // Along the counter from the right, rather than down through the banner and the coin counter.
        rack->setLocalPosition(Moulds::kMouldRack + Vec3{kRackFromTheSide, 0});
        slide(rack, Moulds::kMouldRack);
      });
  props::cue(
      level.tableItems, [rack, stage] { return *stage == Stage::aside && rack->position().y < kRackGone; },
      [stage] { *stage = Stage::beside; });
  props::cue(
      level.tableItems, [rack, stage] { return *stage == Stage::beside && rack->position().y > kRackGone; },
      [stand, stage] {
        *stage = Stage::gone;
        slideInWorld(stand, {kStandAside - 10, 0});
      });
}

// The batter bowl tips its mouth down over the mixer's bowl while its batter runs, and stands up again once it has
// poured, so that the batter is seen to be poured rather than to spill from a bowl held level.
void tipsToPour(level5& level) {
  constexpr float kTipped = -60;
  const Obj bowl = level.batter.bowl;
  const auto stream = streamOf(bowl, level5::kBowlStream);
  const auto tipped = std::make_shared<bool>(false);
  props::cue(
      level.tableItems, [stream, tipped] { return !*tipped && stream->isEmitting(); },
      [bowl, tipped] {
        *tipped = true;
        tween::rotateTo(bowl, {.rotation = Vec3{0, 0, kTipped}, .time = 0.35F});
      });
  props::cue(
      level.tableItems, [stream, tipped] { return *tipped && !stream->isEmitting(); },
      [bowl] {
        tween::rotateTo(bowl, {.rotation = Vec3{0, 0, 0}, .time = 0.35F});
      });
}

}  // namespace

void layOutMixer(level5& level) {
  constexpr int kButtons = 3;
  MixerStage& stage = level.sideSteps.mixer;
  const MixerStage::Places& places = stage.places();
  const props::Mixer mixer = props::mixer(
      group(kStage, {.name = "mixerStand"}),
      {.buttons = kButtons, .mixture = kBatter, .topping = kBerry, .layers = {kWhipped[0], kWhipped[1], kWhipped[2]}},
      {.name = "machineM", .at = {places.machine.x, kParked}, .scale = places.machineScale});
  stage.machineM = mixer.machine;
  // The batter poured in is the first mixture, and the buttons whip up the next three in turn.
  stage.mixtureBtn1 = mixer.machine->child(props::Mixer::mixture);
  mixer_stage::fitButtons(stage, mixer, 1, [](Obj button) { return pressable(button); }, {0, 7, -7, 0});

  const props::Landing intoMixer{.targets = {mixer.machine->child(props::Mixer::pourSpot)},
                                 .at = {0, -0.4F},
                                 .width = 1.2F,
                                 .clearance = 1.1F,
                                 .needsContact = true};
  level.sideSteps.powder3 =
      item(props::pourer(kStage, props::kBerryPowder, intoMixer,
                         {.name = "powder3", .at = {level5::kPowder3Place.x, kParked}, .order = props::kToolOrder}));
  box(level.sideSteps.powder3, {1.4F, 2.2F}, {}, Starts::off);
  // What is poured in lands in the mixer's bowl, round the unseen spot that takes it.
  props::declareAlso(mixer.machine->find("mixerBowl"), props::StagingKind::pourTarget);
  props::handClip(level.handIndi, "handIndiMachineM",
                  {places.machine.xy() + (props::mixerMouth() + Vec2{0, 1.2F}) * places.machineScale.x});

  // Nothing is poured into the second bowl in this kitchen: it keeps its moves beside the mixer for the last button,
  // unseen, rather than stand in front of the mixer's buttons as an empty dish.
  level.sideSteps.bowl2 =
      sprite(kStage, art::kitchen::bowlBack,
             {.name = "bowl2", .at = {places.bowl2ForLastButton.x, kParked}, .scale = 0.8F, .alpha = 0});
  level.sideSteps.bgmixing = group(kStage, {.name = "bgmixing"});
  stage.bgBack = group(kStage, {.name = "bgBack", .hidden = true});
}

void startWithTheMixer(level5& level) {
  batterMade(level);
  mouldsFilled(level);
  tipsToPour(level);
  washedAfterPouring(level);
  makesRoomForTheRack(level);
  // Tinted, the mixer is switched on by its three buttons in turn, as the level's mixer is; then the ladle fills the
  // moulds with what it whipped.
  MixerStage& mixer = level.sideSteps.mixer;
  mixer.links.afterColour = [self = Ref(&level)] { return self->sideSteps.mixer.btnIndi(1); };
  mixer.links.afterButtons = [self = Ref(&level)] { return ladledThenFreeze(*self); };
}

}  // namespace scenes::frozen
