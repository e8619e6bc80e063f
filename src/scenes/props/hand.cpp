/*
 * Builds the hands that show a child what to do. All of them come from `pointingHand`, where the
 * picture taps inside an outer object, so that clips, components and callers can move the outer
 * one without disturbing the tap. Places are given for the fingertip, and a fixed offset turns
 * them into the position of the leaning hand.
 */
#include "scenes/props/hand.h"

#include "art/ui.h"
#include "game/recipe/idle_hand.h"
#include "scenes/props/staging.h"
#include "sound/fx.h"

namespace scenes::props {
namespace {

constexpr float kLean = -16;
constexpr Vec2 kPicture{0.3F, 0.05F};
constexpr Vec2 kRaise{0, 0.32F};
constexpr Vec2 kAboveFingertip{0.1F, 0.9F};  // of a hand that leans
constexpr float kTapTime = 0.9F;
constexpr float kTravelTime = 0.35F;

class Overruled final : public Component {
 public:
  std::function<std::optional<Vec2>()> place;

  // Works in the late frame so that it has the last word over the clip. When no place is returned,
  // the clip's own position stands. The place is in world space, whereas the clip's keys are
  // local.
  void onLateFrame() override {
    if (const std::optional<Vec2> fingertip = place()) object()->setPosition(*fingertip + kAboveFingertip);
  }
};

// A step's pointing hand is not drawn while the idle hand shows the gesture in its place.
class GivesWay final : public Component {
 public:
  Ref<Hint> hint;
  Ref<CanvasGroup> fade;

  // The hand is made transparent rather than hidden, so that it stays shown and this component can
  // bring it back.
  void onLateFrame() override { fade->alpha = hint->givingWay ? 0 : 1; }
};

}  // namespace

Obj pointingHand(Obj parent, std::string name) {
  const Obj hand = group(parent, {.name = std::move(name), .layer = Layer::particle, .order = 10, .hidden = true});
  hand->add<Animation>();
  const Ref<Hint> hint = hand->add<Hint>();
  hint->onlyPoints = true;
  const Ref<GivesWay> givesWay = hand->add<GivesWay>();
  givesWay->hint = hint;
  givesWay->fade = hand->add<CanvasGroup>();
  givesWay->fade->blocksPointer = false;
  declare(hand, StagingKind::hintHand);
  const Obj picture = sprite(hand, art::ui::hand, {.at = kPicture});
  const Vec2 raised = kPicture + kRaise;
  animateOnShow(picture, Clip("tap")
                             .position(picture, {{0, raised}, {kTapTime / 2, kPicture}, {kTapTime, raised}})
                             .uniformScale(picture, {{0, 1.04F}, {kTapTime / 2, 0.97F}, {kTapTime, 1.04F}})
                             .looping());
  return hand;
}

// Each place takes one tap of 0.9 s: 0.55 s at rest, which covers the press at 0.45 s, then 0.35 s
// of travel. Two places give keys at 0, 0.55, 0.9, 1.45 and 1.8 s, the last back at the first
// place. The list must not be empty.
void handClip(Obj hand, std::string clip, const std::vector<Vec2>& places) {
  Keys<Vec3> tour;
  float time = 0;
  for (const Vec2 place : places) {
    tour.push_back({time, place + kAboveFingertip});
    tour.push_back({time + kTapTime - kTravelTime, place + kAboveFingertip});
    time += kTapTime;
  }
  tour.push_back({time, places.front() + kAboveFingertip});
  animate(hand, Clip(std::move(clip)).position(hand, tour).angle(hand, {{0, kLean}}).looping());
}

void overruleClip(Obj hand, std::function<std::optional<Vec2>()> place) {
  hand->add<Overruled>()->place = std::move(place);
}

Obj handAt(Obj parent, Vec2 place) {
  const Obj hand = pointingHand(parent);
  hand->setLocalPosition(place + kAboveFingertip);
  hand->setAngle(kLean);
  hand->show();
  return hand;
}

Obj strokingHand(Obj parent, std::string name, Vec2 from, Vec2 to) {
  const Obj stroke = group(parent, {.name = std::move(name), .at = from, .hidden = true});
  declare(stroke, StagingKind::hintHand);
  handAt(stroke, {})->get<Hint>()->onlyPoints = false;  // it shows a stroke, which no other hand would show better
  // The clip lasts exactly two taps, 1.8 s, so stroke and tap stay in step: a wait of 0.4 s, a
  // second of movement, and another 0.4 s at the end.
  animateOnShow(stroke, Clip("stroke").position(stroke, {{0.4F, from}, {1.4F, to}}).lasting(2 * kTapTime).looping());
  return stroke;
}

Obj idleHand(Obj sounds, Ref<RecipeLevel> level) {
  const auto idle = group(kStage, {.name = "idleHand"})->add<IdleHand>();
  idle->hand = pointingHand(idle->object(), "hand");
  idle->hand->get<Hint>()->onlyPoints = false;
  idle->hand->setAngle(kLean);
  // Relies on `pointingHand` making the picture its first child.
  idle->picture = idle->hand->child(0);
  idle->pressed = kPicture;
  idle->raised = kPicture + kRaise;
  idle->level = level;
  // A thing pours if it or anything above it is declared a pourer, so touching a part of a jug
  // counts as well. The cast only allows the walk up through the parents; nothing is changed.
  idle->pours = [](const Object& thing) {
    for (Obj at = const_cast<Object*>(&thing); at; at = at->parent()) {
      if (isDeclared(at, StagingKind::pourer)) return true;
    }
    return false;
  };
  idle->aboveFingertip = kAboveFingertip;
  idle->sound = audio(sounds, sound::fx::nudge);
  return idle->object();
}

}  // namespace scenes::props
