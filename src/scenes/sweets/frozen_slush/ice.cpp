// The ice tray and its styles, the fridge, and the hammer, wrapper and bowls in which the ice is crushed.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "art/ice.h"
#include "art/kitchen.h"
#include "art/ui.h"
#include "game/frame/motion_helpers.h"
#include "scenes/props/appliances.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/ice.h"
#include "scenes/props/pourers.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "scenes/sweets/ice_stage.h"
#include "sound/frozen.h"
#include "sound/fx.h"

namespace scenes::frozen {
namespace {

// The chilled bowl comes back frosted, and its frost melts away as the batter is whisked in it, and for good; so does
// the cream chilled in it, which goes into the batter.
class FrostMelts final : public Component {
 public:
  Obj mix;
  std::shared_ptr<bool> chilled;

  void onLateFrame() override {
    left_ = *chilled ? std::min(left_, std::clamp(1 - (2 * mix->alpha()), 0.F, 1.F)) : 1;
    object()->setAlpha(*chilled ? left_ : 0);
  }

 private:
  float left_ = 1;
};

// The chilled bowl stays in the fridge, on its lower shelf, until it is wanted: it goes with the fridge, is in it
// when the fridge comes back for the ice tray, behind the tray, and leaves with it again; it comes out for the batter.
class StaysInTheFridge final : public Component {
 public:
  Obj fridge;
  Obj wanted;   // what comes in with the bowl for the batter
  Vec3 inside;  // the bowl's place from the fridge's
  std::function<void()> out;

  void onLateFrame() override {
    if (done_) return;
    const float x = fridge->position().x;
    back_ = back_ || x < 8;
    // Once the fridge is wholly gone again, so that the bowl takes its own size out of view.
    if ((back_ && x > level5::kFridgePlaces.gone.x - 0.05F) || wanted->position().y > props::kParked + 1) {
      done_ = true;
      out();
      return;
    }
    object()->setPosition(fridge->position() + inside);
  }

 private:
  bool back_ = false;
  bool done_ = false;
};

// The fridge's door hangs on its side. The steps open it by turning it over from top to bottom; it is drawn swinging
// out to the side instead, over a moment, and seen nearly edge on once wide open, so that the fridge keeps its one
// shape and only its door moves. The door's own pose stays as the steps set it; only its drawing differs.
class SwingsToTheSide final : public Component {
 public:
  void onLateFrame() override {
    constexpr float kOpenWidth = 0.32F;
    constexpr float kSwing = 4.5F;  // of the door's widths in a second
    Object& door = *object();
    const float set = door.scale().y;
    const float pose = std::max(set, -kOpenWidth);
    if (!started_) shown_ = pose;
    started_ = true;
    const float step = kSwing * world().frameTime();
    shown_ = pose > shown_ ? std::min(pose, shown_ + step) : std::max(pose, shown_ - step);
    door.flourish.scale.x = shown_ - door.scale().x;
    door.flourish.scale.y = 1 - set;
  }

 private:
  bool started_ = false;
  float shown_ = 1;
};

// Let go, or waiting for its turn, the hammer is drawn lying on its side on the counter with its shadow under it,
// rather than standing on the end of its handle; in the hand, swinging or striking the tray it is upright again. Only
// its picture lies down: what it meets and where it is taken up stay as the steps have them.
class LiesOnTheCounter final : public Component {
 public:
  Obj shade;  // its shadow, lying along the counter

  void onLateFrame() override {
    constexpr float kLying = 90;   // degrees, head to the left
    constexpr float kDrop = 1.0F;  // from the middle of the upright hammer to that of the lying one
    constexpr float kUnder = 0.45F;
    constexpr float kTurnsASecond = 600;
    constexpr float kSettles = 0.25F;  // seconds of stillness before it lies down: a blow is over, not paused
    constexpr float kShadeStep = 0.12F;
    const Obj hammer = object();
    const Obj picture = hammer->child(0);
    const float drawn = picture->angle();  // without what it is turned by to lie
    const bool busy = pointer().held() == hammer || hammer->get<RotateHelper>()->enabled() ||
                      std::abs(picture->localRotation().z - lastPose_) > 0.01F;
    lastPose_ = picture->localRotation().z;
    still_ = busy ? 0 : still_ + world().frameTime();
    const bool resting = still_ > kSettles;
    const float wanted = resting ? std::remainder(kLying - drawn, 360.F) : 0;
    const float step = kTurnsASecond * world().frameTime();
    turned_ += std::clamp(wanted - turned_, -step, step);
    picture->flourish.rotation.z = turned_;
    // It sinks as far as it is turned over towards lying.
    const float lies = std::clamp(std::abs(std::remainder(drawn + turned_, 360.F)) / kLying, 0.F, 1.F);
    const float sunk = resting ? lies : std::min(lies, std::abs(turned_) / kLying);
    picture->flourish.position.y = -kDrop * sunk;
    const bool down = resting && std::abs(turned_ - wanted) < 1;
    shade->setPosition(picture->position() + Vec3{0, -kDrop - kUnder});
    shade->setAngle(0);
    shade->setAlpha(down ? std::min(1.F, shade->alpha() + kShadeStep) : 0);
  }

 private:
  float turned_ = 0;
  float lastPose_ = 0;
  float still_ = 0;
};

using props::kParked;

constexpr Vec2 kStylesPlace{6.35F, -0.4F};
constexpr int kIceOrder = 60;  // the frozen tray, in front of the bowl that the ice falls into

void layOutTray(level5& level, const props::Kitchen& kitchen) {
  // Each style lies on a tile of its own, as large as a fingertip needs, in a tray drawn taller to hold four.
  constexpr float kStyleSize = 0.65F;
  constexpr float kRowStep = 1.75F;
  constexpr Vec2 kTile{2, 1.06F};
  level.tray.gridTray = sprite(kStage, {}, {.name = "gridTray", .at = kStylesPlace, .order = 20, .hidden = true});
  sprite(level.tray.gridTray, art::kitchen::tray, {.name = "backing", .scale = {1, 1.22F}});
  for (int style = 0; style < props::kTrayStyles; ++style) {
    const Vec2 row{0, kRowStep * (1.5F - static_cast<float>(style))};
    sprite(level.tray.gridTray, art::ui::tile, {.at = row, .scale = {kTile.x, kTile.y}, .lift = 1});
    const Obj choice = props::trayStyle(
        level.tray.gridTray, style,
        {.name = std::to_string(style), .tag = level5::kTrayStyleTag, .at = row, .scale = kStyleSize, .order = 62});
    // A flat tray takes presses on its whole tile.
    const Vec2 tile = sizeOf(art::ui::tile);
    choice->get<Shape>()->grip = {tile.x * kTile.x / kStyleSize, tile.y * kTile.y / kStyleSize};
    level.tray.trays.push_back(item(choice));
    level.tray.traySprites.push_back(art::ice::tray[style]);
    level.tray.traySprites2.push_back(art::ice::trayFrozen[style]);
    level.tray.waterSprites.push_back(art::ice::trayWater[style]);
    level.tray.iceSprites.push_back(art::ice::ice[style]);
  }
  level.trayIce = item(props::iceTrayToFill(kStage, {.at = level5::kJarsPlaces.tray, .hidden = true}));
  level.tray.icecubstyleelect = audio(kitchen.sounds, sound::frozen::pickATray);
  level.tickBtn2 = props::tickButton(kitchen.hud, "tickBtn2", callback(Ref(level), &level5::tick2Press))->object();

  level.sideSteps.jarsStage.jug2 = item(props::pourer(
      kStage, props::kWater,
      {.targets = level.trayIce->children(), .at = {0, 0}, .width = 0.3F, .needsContact = true, .endsCleanly = true},
      {.name = "jug2", .at = {level5::kJarsPlaces.jug.x, kParked}}));
  // The jug is taken up by all of it, but what it meets is a fingertip's width under the finger, so that it fills the
  // one heart it is held over, from the stream seen going into it, and never the hearts beside it.
  level.sideSteps.jarsStage.jug2->get<BoxShape>()->size = {0.3F, 0.3F};
  // While the jug is in the hand, the hint points at the tray it fills, not where the batter bowl once stood.
  props::overruleClip(level.handIndi, [tray = level.trayIce]() -> std::optional<Vec2> {
    const Obj held = pointer().held();
    if (!held || held->name != "jug2") return {};
    // The next heart still to fill.
    for (const Obj& cell : tray->children()) {
      const Ref<Shape> shape = cell->get<Shape>();
      if (cell->tag == "mask" && shape && shape->enabled()) return cell->position().xy() + Vec2{0, 0.4F};
    }
    return {};
  });
}

void layOutFridge(level5& level, const props::Kitchen& kitchen) {
  const props::Fridge fridge = props::fridge(
      kStage, {.name = "fridge", .at = {level5::kFridgePlaces.gone.x, level5::kFridgePlaces.forTray.y}, .scale = 0.66F},
      props::Fridge::Hinge::side);
  level.fridgeStage.fridge = fridge.cabinet;
  level.fridgeStage.fridge->add<Body>();
  level.fridgeStage.fridgeDoor = fridge.door;
  fridge.door->add<SwingsToTheSide>();
  // The snowflake button sits low on the door, under its window, so that what chills inside is seen through it.
  constexpr Vec2 kUnderTheWindow{-2.66F, -2.1F};
  constexpr float kButtonSize = 0.7F;
  fridge.button->setLocalPosition(kUnderTheWindow);
  fridge.button->setScale(kButtonSize);
  level.fridgeStage.btnFridge = pressable(fridge.button, {.pulses = false, .frozen = false});
  level.fridgeStage.btnFridge->name = "btnFridge";
  level.fridgeStage.fridgeParticle = fridge.frost;
  level.fridgeStage.fridgeSound = loopingAudio(level.fridgeStage.fridge, sound::fx::fridge);
  level.tray.icecubesinfridge = audio(kitchen.sounds, sound::frozen::intoTheFridge);
}

// The frozen tray stands in front of the bowl; a blow of the hammer breaks its ice into it.
void layOutHammer(level5& level, const props::Kitchen& kitchen) {
  // The bowl that the broken ice falls into: its child 0 is a cube, unseen, with three more cubes.
  level.bowlIce =
      sprite(kStage, art::kitchen::glassBowlBack,
             {.name = "bowlIce", .at = {level5::kIcePlaces.iceBowl.x, kParked}, .order = props::kApplianceOrder});
  const Obj heap = sprite(level.bowlIce, art::ice::ice[0], {.name = "ice", .at = {0, -0.25F}, .alpha = 0});
  for (const Vec2 at : {Vec2{-0.75F, -0.1F}, Vec2{0.7F, -0.05F}, Vec2{0.05F, 0.3F}}) {
    sprite(heap, art::ice::ice[0], {.at = at, .alpha = 0, .lift = 1});
  }
  sprite(level.bowlIce, art::kitchen::glassBowlFront, {.lift = 3});
  props::shadow(level.bowlIce, -1.14F, 2.6F);
  box(level.bowlIce, {3.3F, 3.2F}, {0, 0.45F}, Starts::off);
  IceStage& ice = level.ice;
  ice.trayIce2 = sprite(kStage, art::ice::trayFrozen[0],
                        {.name = "trayIce2", .at = level5::kFridgePlaces.trayOut, .order = kIceOrder, .hidden = true});
  box(ice.trayIce2, {3.3F, 1.3F}, {}, Starts::off);

  ice_stage::layOutHammer(ice, kStage, [](Obj hammer) { return item(hammer); }, {.knock = 0.25F});
  ice.hammerSound = audio(kitchen.sounds, sound::fx::hammer);
  ice.hammerApply = audio(kitchen.sounds, sound::frozen::crushTheIce);

  const Obj picture = ice.hammer->child(0);
  const auto lies = ice.hammer->add<LiesOnTheCounter>();
  // Lying, it is as long as it stood tall: it is taken up wherever it is seen, head or handle.
  ice.hammer->get<Shape>()->grip = {3.4F, 3.2F};
  constexpr float kShadeLength = 2.8F;
  const float stretch = kShadeLength / sizeOf(art::kitchen::shadow).x;
  lies->shade =
      sprite(ice.hammer, art::kitchen::shadow, {.name = "lyingShadow", .scale = {stretch, 1}, .alpha = 0, .lift = -2});
  Clip blow =
      Clip("hammerAni2")
          .angle(picture, {{0, 14}, {0.4F, 60}, {0.6F, -25, Ease::easeInQuad}, {0.9F, 50}, {1.1F, -25}, {1.5F, 14}});
  for (const Obj ice : heap->children()) blow.alpha(ice, {{0, 0}, {0.6F, 0}, {0.8F, 1}});
  animate(level.tableItems, std::move(blow.alpha(heap, {{0, 0}, {0.6F, 0}, {0.8F, 1}})));
}

void layOutWrapper(level5& level) {
  const Wrapper::WrapperPlaces& places = Wrapper::kWrapperPlaces;
  level.bowlIce2 =
      props::glassBowl(kStage, art::ice::bowlCrushed, {.name = "bowlIce2", .at = {places.bowlIce2.x, kParked}});
  // Heaped up to the rim, so that it holds the three spoonfuls that the glass is given, standing on the bowl's floor
  // and no wider than the bowl lets it be there.
  standsOnTheFloor(level.bowlIce2, {0.8F, 1.0F});
  level.iceWrapper.wrapper =
      item(props::wrapper(kStage, props::intoGlassBowl(level.bowlIce2), {.at = {places.wrapper.x, kParked}}));
  level.iceWrapper.iceFall2 = streamOf(level.iceWrapper.wrapper, props::Wrapper::spill);
  for (int cube = 0; cube < level5::kCubes; ++cube)
    level.iceWrapper.itemsShadow2.push_back(level.iceWrapper.wrapper->child(cube));
  level.iceFall = props::frost(level.iceWrapper.wrapper, {2, 1}, {.at = {0, 0.6F}, .lift = 6});

  // Down in the bowl, where the broken heap lay, rather than along its rim.
  const std::array<Vec2, level5::kCubes> inBowl{{{-0.8F, -0.2F}, {-0.25F, 0.1F}, {0.3F, -0.15F}, {0.85F, 0.1F}}};
  for (int cube = 0; cube < level5::kCubes; ++cube) {
    const Obj piece = sprite(
        level.bowlIce, art::ice::ice[0],
        {.name = std::to_string(cube), .tag = level5::kCubeTag, .at = inBowl[cube], .order = 62, .hidden = true});
    // Any press on the heap finds a cube, however closely they lie.
    box(piece, {1, 1}, {}, Starts::off)->grip = {1.4F, 1.4F};
    level.iceWrapper.itemP2.push_back(item(piece, {.frozen = false}));
  }
  // The cubes look like the tray's ice, and take the place of the broken heap, so that the bowl holds the four the
  // tray froze and no more.
  const Ref<level5> self(level);
  props::cue(
      level.bowlIce, [self] { return self->iceWrapper.itemP2[0]->get<Shape>()->enabled(); },
      [self] {
        for (const Obj cube : self->iceWrapper.itemP2) cube->setSprite(self->bowlIce->child(0)->sprite());
      });
  props::cue(
      level.bowlIce, [self] { return self->iceWrapper.itemP2[0]->shown(); },
      [bowl = level.bowlIce] {
        // The heap's pieces are the bowl's own by then.
        const Sprite ice = bowl->child(0)->sprite();
        for (const Obj& part : bowl->children()) {
          const Ref<Graphic> look = part->get<Graphic>();
          if (part->tag != level5::kCubeTag && look && look->sprite == ice) part->hide();
        }
      });
  props::handClip(level.handIndi, "handIndiWrapper", {places.wrapper.xy() + Vec2{0, 1.1F}});
}

}  // namespace

void layOutIce(level5& level, const props::Kitchen& kitchen) {
  layOutTray(level, kitchen);
  layOutFridge(level, kitchen);
  layOutHammer(level, kitchen);
  layOutWrapper(level);
}

void chillTheBowl(level5& level) {
  constexpr float kInTheFridge = 0.45F;
  const Obj bowl = level.batter.bowl;
  const Obj fridge = level.fridgeStage.fridge;
  const std::string ownTag = bowl->tag;
  const auto chilled = std::make_shared<bool>(false);
  const auto outOfTheFridge = std::make_shared<bool>(false);
  bowl->tag = level5::kGlassTag;
  bowl->setLocalPosition(level5::kBatterPlaces.bowl);
  level.batter.grander->setLocalPosition(level5::kBatterPlaces.whisk);
  // It stands on the counter at the size that fits the fridge's shelf, so that it keeps one size from the counter to
  // the shelf; it is the batter's bowl again once the fridge has gone with it.
  const Ref<ScaleHelper2> pulse = bowl->get<ScaleHelper2>();
  const Vec3 ownPulse = pulse ? pulse->FinalScale : Vec3{};
  bowl->setScale(kInTheFridge);
  if (pulse) pulse->FinalScale = ownPulse * kInTheFridge;
  props::cue(
      level.tableItems, [bowl] { return bowl->tag == level5::kGlassTag && bowl->position().x > 10; },
      [bowl, fridge, powder = level.batter.powder, ownTag, chilled, outOfTheFridge, pulse, ownPulse] {
        bowl->tag = ownTag;
        *chilled = true;
        const auto stays = bowl->add<StaysInTheFridge>();
        stays->fridge = fridge;
        stays->wanted = powder;
        stays->inside = level5::kFridgePlaces.bowlInside - level5::kFridgePlaces.fridge;
        // Behind the tray, which stands in front of it on the shelf.
        const int ownOrder = bowl->order();
        bowl->setOrder(props::kApplianceOrder + 2);
        stays->out = [bowl, outOfTheFridge, pulse, ownPulse, ownOrder] {
          *outOfTheFridge = true;
          bowl->setOrder(ownOrder);
          bowl->setScale(1);
          if (pulse) pulse->FinalScale = ownPulse;
        };
      });
  // It goes in holding the cream for the batter, seen through the door's window, and comes back with it cold, under
  // what is poured on it; as the batter is whisked the cream goes into it.
  constexpr Color kCream = rgb(0xfff6e4);
  const auto stirredIn =
      sprite(bowl, art::kitchen::bowlMilk, {.name = "chilledCream", .color = kCream})->add<FrostMelts>();
  stirredIn->mix = bowl->child(level5::kBowlMix);
  stirredIn->chilled = std::make_shared<bool>(true);  // it shows from the start
  // Once the door shuts on it, the fridge breathes frost over its door until it goes, so that the child sees the bowl
  // being chilled inside.
  const Obj door = level.fridgeStage.fridgeDoor;
  const Ref<ParticleSystem> chilling = level.fridgeStage.fridgeParticle;
  props::cue(
      level.tableItems,
      [bowl, fridge, door, chilled] {
        return !*chilled && bowl->tag == level5::kGlassTag && !bowl->get<DragTool>()->isHeld() &&
               fridge->position().x < 8 && std::abs(bowl->position().x - fridge->position().x) < 1.5F &&
               door->scale().y > 0.99F;
      },
      [chilling] { chilling->play(); });
  props::cue(
      level.tableItems, [chilled] { return *chilled; }, [chilling] { chilling->stop(); });
  // It comes out for the batter still cold from the fridge, breathing frost, until the batter is whisked in it.
  const Ref<ParticleSystem> cold = props::frost(bowl, {3, 0.8F}, {.name = "cold", .at = {0, 0.9F}, .lift = 8});
  const Obj mix = bowl->child(level5::kBowlMix);
  const auto melts = sprite(bowl, art::ice::bowlFrost, {.name = "frosted", .alpha = 0, .lift = props::kVesselDepth + 1})
                         ->add<FrostMelts>();
  melts->mix = mix;
  melts->chilled = chilled;
  // Once whisked it is cold no more, even when it has poured its batter out into the cones.
  const auto whisked = std::make_shared<bool>(false);
  props::cue(
      level.tableItems,
      [bowl, mix, outOfTheFridge, whisked] {
        return *outOfTheFridge && !*whisked && std::abs(bowl->position().x) < 5 &&
               std::abs(bowl->position().y) < 3.5F && mix->alpha() < 0.5F;
      },
      [cold] { cold->play(); });
  props::cue(
      level.tableItems, [mix, chilled] { return *chilled && mix->alpha() >= 0.5F; },
      [cold, whisked] {
        *whisked = true;
        cold->stop();
      });
}

}  // namespace scenes::frozen
