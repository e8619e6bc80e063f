// The piping bag that paints the glass's face: it waits in its crock on the shelf, rises out of it when a picture is
// chosen, and rests in it again once the picture is painted in.
#include <algorithm>
#include <cmath>

#include "art/bakery.h"
#include "art/drink.h"
#include "scenes/bakery/cake_making/shake.h"
#include "scenes/props/counter.h"

namespace scenes::cake_making {
namespace {

using game::FruitJuicer;

constexpr Vec2 kConeWaits = ShakeDecoration::kConeAway.xy();
// The cone's crock, on the shelf under where the cone comes back to; out of sight until the decorating is set out.
constexpr Vec2 kConeStand{ShakeDecoration::kConeHome.x, 0.8F};
constexpr float kGuideAlpha = 0.45F;  // of the chosen picture, drawn on the glass as a guide to paint over

// While it waits to paint the cone stands in its crock on the shelf beside the glass, which stands in front of the
// shelf; taken up, it comes in front of the glass to paint on it. Taken up, it goes with the finger at once: its
// settling into the crock, which a new picture starts even where it already stands, gives way to the hand.
class ConeStandsBehindTheGlass final : public Component {
 public:
  void onLateFrame() override {
    const bool held = pointer().held() == object();
    if (held && !held_) tween::stop(object());
    held_ = held;
    object()->setOrder(held ? props::kToolOrder + 4 : props::kVesselOrder - 2);
  }

 private:
  bool held_ = false;
};

// The decorating is set out once the glass has come to its place in the middle: the round's buttons, which would
// otherwise stand over the glass as it passes. The cone's crock pops up in its place on the shelf with them, so that
// the cone has its place to come back to. It runs on an object that is shown, so that it runs while they wait hidden.
class DecoratingSetsOut final : public Component {
 public:
  Ref<CakeMakingManager> level;
  Obj crock;

  void onLateFrame() override {
    if (set_ && grown_ < 1) {
      grown_ = std::min(1.F, grown_ + world().frameTime() / kGrowing);
      constexpr float kBack = 1.70158F;  // how far past its size it grows before it settles
      const float g = grown_ - 1;
      crock->setScale(kCrockScale * (1 + (kBack + 1) * g * g * g + kBack * g * g));
    }
    const List<Obj>& rows = level->decoration.DecoButtons;
    const int round = FruitJuicer::round();
    if (set_ || round >= rows.count()) return;
    const Obj row = rows[round];
    if (row->active()) {
      waiting_ = true;
      row->hide();
    }
    if (!waiting_ || std::abs(level->fruits.ShakeGlass->position().x) > kArrived) return;
    set_ = true;
    row->show();
    crock->setScale(0);
    crock->show();
  }

  static constexpr float kCrockScale = 0.85F;

 private:
  static constexpr float kArrived = 0.02F;
  static constexpr float kGrowing = 0.35F;  // seconds
  bool waiting_ = false;
  bool set_ = false;
  float grown_ = 0;
};

// The cone comes out of its crock and goes back into it: while it is on its way between the crock and where it waits
// beyond the stage's wall, it is drawn at the crock, rising out of it as it comes and sinking into it as it goes, so
// that it never passes through the wall.
class ConeUsesItsCrock final : public Component {
 public:
  void onLateFrame() override {
    const Obj cone = object();
    const float home = ShakeDecoration::kConeHome.x;
    const float x = cone->position().x;
    if (pointer().held() == cone || x >= home) {
      cone->flourish.position = {};
      cone->setAlpha(1);
      return;
    }
    const float away = std::clamp((home - x) / (home - kConeWaits.x), 0.F, 1.F);
    const float y = ShakeDecoration::kConeHome.y - cone->position().y;
    cone->flourish.position = {home - x, y - kSinks * away, 0};
    cone->setAlpha(std::max(0.F, 1 - away * kFades));
  }

 private:
  static constexpr float kSinks = 0.9F;  // into the crock, once it is all the way away
  static constexpr float kFades = 1.5F;  // it is gone before it has sunk all the way
};

}  // namespace

Obj pipingBag(CakeMakingManager& level) {
  const Obj made =
      sprite(kStage, art::bakery::cone,
             {.name = "Cone", .tag = "cone", .at = kConeWaits, .scale = 0.7F, .order = props::kToolOrder + 4});
  box(made, {1.5F, 2.6F}, {0, 0.2F}, Starts::off)->grip = {2.2F, 2.8F};
  props::draggable<MakingDrag>(made, {.pulses = false});
  constexpr float kTipBelow = 1.25F;
  const Obj tip = group(made, {.name = "tip", .tag = "cone", .at = {0, -kTipBelow}});
  sprite(tip, art::bakery::paintSpot, {.scale = 0.25F, .color = rgb(0xff9ec0), .hidden = true});
  circle(tip, 0.3F, {}, Starts::off);
  tip->add<MakingCollider>();
  tip->add<Body>();
  ShakeDecoration& d = level.decoration;
  // As the cone is taken up, the picture chosen shows faintly on the glass where it is to be painted, as a guide
  // drawn there for the cream.
  const Obj glass = level.fruits.ShakeGlass;
  Obj* const previews[ShakeDecoration::kParts] = {&d.Face1N, &d.Face2N, &d.Face3N};
  for (int part = 0; part < ShakeDecoration::kParts; ++part) {
    *previews[part] = sprite(glass, art::drink::stamp[part],
                             {.at = inGlass(kFaceAt[part]),
                              .scale = kFaceScale * kLook * pictureScale(part) * partSize(part),
                              .alpha = kGuideAlpha,
                              .lift = 6,
                              .hidden = true});
  }
  d.DummyFace = d.Face1N;
  d.CurrentCone = made;
  made->add<ConeStandsBehindTheGlass>();
  made->add<ConeUsesItsCrock>();
  // Between its turns it stands tip down in a crock on the shelf, where it comes back to.
  const Obj crock = sprite(kStage, art::bakery::coneStand,
                           {.name = "coneStand",
                            .at = kConeStand,
                            .scale = DecoratingSetsOut::kCrockScale,
                            .order = props::kVesselOrder - 1,
                            .hidden = true});
  const auto setsOut = group(kStage, {.name = "decoratingSetsOut"})->add<DecoratingSetsOut>();
  setsOut->level = &level;
  setsOut->crock = crock;
  return crock;
}

}  // namespace scenes::cake_making
