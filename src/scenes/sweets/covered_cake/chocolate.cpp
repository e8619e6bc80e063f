// The chocolate of the covered cake: it melts on the stove, runs from the spoon into the cone, and is piped over
// the cake in its tin, where it shows only where the cone has been.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/covered_cake.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/doll.h"
#include "scenes/props/effects.h"
#include "scenes/props/staging.h"
#include "scenes/props/stove.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/covered_cake/chocolate.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {

using namespace cake;

namespace {

// Each spoonful is poured into the cone: as soon as the spoon is let go over it, it tips over the cone's mouth and
// the melted chocolate runs from it, until the cone has filled.
class PoursTheSpoonful final : public Component {
 public:
  Ref<ParticleSystem> stream;
  Obj spoonful;
  Obj coat;     // what is left in the spoon's bowl as it runs out
  Obj filling;  // of the cone, which slides down into it
  Obj cone;
  void onLateFrame() override {
    constexpr float kFilled = 0.9F;  // how high the filling stands in the cone once it is in
    constexpr float kNear = 1.2F;    // across, from the cone, a spoon that the level holds is over it
    const Obj spoon = object();
    const Ref<DragTool> tool = spoon->get<DragTool>();
    const bool overCone = spoon->shown() && tool && tool->isStop &&
                          std::abs(spoon->position().x - cone->position().x) < kNear &&
                          spoon->position().y > cone->position().y;
    if (!overCone) {
      state_ = State::away;
    } else if (state_ == State::away) {
      state_ = State::pouring;
      refilled_ = false;
    }
    if (state_ == State::pouring) {
      // The cone's filling starts high and slides down into it: once it is down, the spoonful is in.
      if (filling->shown() && filling->localPosition().y > kFilled) refilled_ = true;
      if (refilled_ && filling->localPosition().y <= kFilled) state_ = State::poured;
    }
    const bool pouring = state_ == State::pouring;
    spoonful->setAlpha(pouring ? 0 : 1);
    coat->setActive(pouring);
    if (pouring && !stream->isEmitting()) stream->play();
    if (!pouring && stream->isEmitting()) stream->stop();
  }

 private:
  enum class State : std::uint8_t { away, pouring, poured };
  State state_ = State::away;
  bool refilled_ = false;
};

void pourTheSpoonfuls(level7& level) {
  // The chocolate runs from the spoon's bowl, which stays coated with it while it pours.
  constexpr Vec2 kSpoonTip{0, -0.7F};
  constexpr float kTippedOver = 105;
  const Obj spoon = level.stoveStage.spoonD2;
  const Ref<ParticleSystem> stream = props::stream(spoon, kSpoonTip, {props::Flow::liquid, kChocolate, 0.8F});
  props::aim(stream, {.targets = {level.Cone}, .at = {0, 1.2F}, .width = 0.5F, .clearance = 0.5F, .lowers = true});
  props::tipWhilePouring(stream, kTippedOver);
  const auto pours = spoon->add<PoursTheSpoonful>();
  pours->stream = stream;
  pours->spoonful = spoon->child(0);
  pours->coat =
      sprite(spoon, art::covered_cake::spoonful,
             {.name = "coat", .at = spoon->child(0)->localPosition().xy(), .scale = 0.75F, .lift = 1, .hidden = true});
  pours->filling = level.Cone->child(level7::kConeFilling);
  pours->cone = level.Cone;
}

// The cheers for a spot of chocolate burst in the air over the dome, clear of the spot just piped, of the cone's tip
// and of the cone in the hand. Elsewhere they are where the work is.
class CheersAtTheTip final : public Component {
 public:
  Obj work;
  Obj cone;
  Obj tin;
  void onLateFrame() override {
    const bool piping = pointer().held() == cone && cone->shown();
    constexpr Vec2 kOverTheDome{0, 2.9F};
    object()->setPosition(piping ? tin->position().xy() + kOverTheDome : work->position().xy());
  }
};

// Over the cake the cone is tipped, its mouth down towards the chocolate it pours: it leans away from the middle of
// the tin, so that its tip points in over the sponge. Its tip, and the chocolate, stay where the finger is.
class TipsOverTheCake final : public Component {
 public:
  Obj tin;
  void onLateFrame() override {
    constexpr float kLean = 20;
    constexpr float kEasing = 0.25F;
    constexpr float kOver = 2.2F * level7::kCoatedCloser;  // this near the tin's middle, across, it is over the cake
    const Obj cone = object();
    const Obj picture = cone->child(0)->child(0);  // under the tip, which it stands up from
    const float across = cone->child(0)->position().x - tin->position().x;
    float wanted = 0;
    if (pointer().held() == cone && std::abs(across) < kOver) wanted = across < 0 ? kLean : -kLean;
    lean_ = std::abs(wanted - lean_) < 0.5F ? wanted : lean_ + (wanted - lean_) * kEasing;
    picture->flourish.rotation = {0, 0, lean_};
    // The chocolate inside leans with the cone, about the same tip.
    const Obj filling = cone->child(CakeLevel::kConeFilling);
    const Vec3 fromTip = filling->localPosition() - cone->child(0)->localPosition();
    const float turn = lean_ * std::numbers::pi_v<float> / 180;
    const Vec3 turned{(fromTip.x * std::cos(turn)) - (fromTip.y * std::sin(turn)),
                      (fromTip.x * std::sin(turn)) + (fromTip.y * std::cos(turn)), fromTip.z};
    filling->flourish.rotation = {0, 0, lean_};
    filling->flourish.position = (turned - fromTip) * cone->scale().x;
  }

 private:
  float lean_ = 0;
};

// While the chocolate melts the tin is out of sight; it comes back for its coat as close as the dome is decorated, at
// the dome's own size and place, so that the covered cake leaves its tin as it is, with no jump in size or place.
class ComesBackCloser final : public Component {
 public:
  Obj tin;
  Obj stove;
  void onLateFrame() override {
    if (done_) return;
    if (props::isOnStage(stove)) melting_ = true;
    if (!melting_ || tin->position().y > kOutOfSight) return;
    done_ = true;
    tin->setScale(tin->scale() * level7::kCoatedCloser);
    object()->setLocalPosition(object()->localPosition() + kBesideTheDecoration);
  }

 private:
  static constexpr float kOutOfSight = -6;
  static constexpr Vec3 kBesideTheDecoration{1.5F, 0.15F};
  bool melting_ = false;
  bool done_ = false;
};

// The cone squeezes its chocolate only while its tip is over the dome, so that no drop falls on the tin or the mat
// on the way between two spots.
class PipesOnlyOverTheCake final : public Component {
 public:
  Obj coat;
  void onLateFrame() override {
    const Obj cone = object();
    const Ref<ParticleSystem> stream = streamOf(cone, 1);
    const int spots = coat->child(0)->childCount();
    const int piped = level7::instance->MaskCounter;
    if (pointer().held() != cone || piped == 0 || piped >= spots - 1) return;
    const Vec2 origin = coat->toWorld()(Vec2{});
    const Vec2 unit = coat->toWorld()(Vec2{1, 1}) - origin;
    const Vec2 tip = cone->child(0)->position().xy() - origin;
    const Vec2 on{tip.x / unit.x, tip.y / unit.y};
    constexpr float kHalfWide = 1.3F;  // of the dome, in the coat's own units, inside its outline
    constexpr float kHigh = 1.3F;
    const bool over = std::abs(on.x) < kHalfWide && on.y > 0.05F && on.y < kHigh;
    if (over && !stream->isEmitting()) stream->play();
    if (!over && stream->isEmitting()) stream->stop();
  }
};

}  // namespace

void layOutChocolateStove(level7& level, const Kit& kit, const props::Kitchen& kitchen) {
  // The stove stands in the middle of the mat, where the bowl stood, clear of the chef; the cone waits at its right.
  constexpr Vec2 kOnTheMat{1.25F, 0};
  const Obj corner = group(kStage, {.name = "stoveCorner", .at = kForward + kOnTheMat});
  layOutStove(level, kit, kitchen,
              {.corner = corner, .place = corner, .pieces = art::covered_cake::chips, .glassFades = true});
  // The spoon stirs inside the pan: the pan's front wall is drawn over it.
  const Obj chips = level.stoveStage.choclateChip;
  sprite(chips->parent(), art::covered_cake::panFront,
         {.at = chips->localPosition().xy(), .order = props::kToolOrder + 1});
  pourTheSpoonfuls(level);
  level.rubSound = audio(kitchen.sounds, sound::fx::stir);

  props::soundCue(
      kitchen.sounds, [place = level.stoveStage.stove] { return place->localPosition().y > -1; },
      sound::voice::meltChocolate);
  props::soundCue(
      kitchen.sounds,
      [filling = level.Cone->child(level7::kConeFilling), spoon = level.stoveStage.spoonD2] {
        return filling->shown() && !spoon->get<Shape>()->enabled() && spoon->localPosition().y < 1.2F;
      },
      sound::voice::coverTheCake);
}

// The coat shows only inside the spots that the cone has visited.
void layOutCoat(level7& level) {
  const Obj coat = sprite(level.tray, art::covered_cake::coat, {.name = "coat", .at = {0, 0.05F}, .lift = 6});
  coat->get<SpriteRenderer>()->masking = Masking::inside;
  // Five spots over the dome, two on its top and three round its shoulders, each showing a fifth of the coat, so
  // that the chocolate spreads where the cone goes; each is a target a small finger finds.
  constexpr float kSpotSize = 0.58F;
  constexpr float kSpotTarget = 0.85F;
  // In the order a finger coming from the cone's glass, at the right, meets them.
  props::pipingSpots(group(coat, {.name = "spots"}),
                     {{0.95F, 0.4F}, {0.5F, 1.05F}, {0, 0.45F}, {-0.5F, 1.05F}, {-0.95F, 0.4F}}, kSpotSize,
                     kSpotTarget);
  // A cream and a fruit that topped the batter stay on top: the chocolate is piped round and under them, as the
  // finished dome wears them.
  constexpr int kOverTheCoat = 7;
  level.tray->child(CakeLevel::kTrayCream)->setLift(kOverTheCoat);
  level.tray->child(CakeLevel::kTrayFruit)->setLift(kOverTheCoat + 1);
  // They rise with the sponge as it bakes, onto the top of its dome.
  constexpr Vec2 kCreamRises{0, 0.55F};
  constexpr Vec2 kFruitRises{0, 0.65F};
  risesWithTheSponge(level, {{level.tray->child(CakeLevel::kTrayCream), kCreamRises},
                             {level.tray->child(CakeLevel::kTrayFruit), kFruitRises}});
}

void cheerAtTheTip(level7& level) {
  level.Cone->add<PipesOnlyOverTheCake>()->coat = level.tray->child(CakeLevel::kTrayCoat);
  const auto closer = level.tray->parent()->add<ComesBackCloser>();
  closer->tin = level.tray;
  closer->stove = level.stoveStage.stove;
  level.Cone->add<TipsOverTheCake>()->tin = level.tray;
  const Obj spot = group(kStage, {.name = "cheerSpot"});
  const auto cheers = spot->add<CheersAtTheTip>();
  cheers->work = level.explosion[0]->object()->parent();
  cheers->cone = level.Cone;
  cheers->tin = level.tray;
  for (const Ref<ParticleSystem>& burst : level.explosion) burst->object()->setActive(false);
  level.explosion = props::bursts(spot, {});
}

}  // namespace scenes
