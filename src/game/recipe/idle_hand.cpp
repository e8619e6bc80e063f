#include "game/recipe/idle_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/placement.h"
#include "game/frame/heart_beat.h"
#include "game/frame/motion_helpers.h"
#include "game/recipe/recipe_level.h"

namespace game {
namespace {

// Often enough to follow a thing that slides, seldom enough to cost nothing.
constexpr int kLookEvery = 10;
// The hand's tap comes down this long after it shows.
constexpr int kFirstPressAt = 27;
// How faint the carried item's copy is: the real one stays where it is, calling.
constexpr float kGhostAlpha = 0.85F;

// The beats of a gesture, in seconds: down on the thing, over to the target, the work there, up, and back.
constexpr float kDown = 0.35F;
constexpr float kTravel = 1.2F;
constexpr float kHeldThere = 0.7F;
constexpr float kRubbedThere = 1.8F;
constexpr float kUp = 0.3F;
constexpr float kBack = 0.55F;
constexpr float kHeldDown = 1.6F;
constexpr float kRubRadius = 0.35F;
constexpr float kRubsASecond = 1.6F;
// Between two showings the hand waits, raised, over the thing: a breath for the child to try, and a still screen.
constexpr float kRest = 1.2F;

bool calls(const Object& thing) {
  const Ref<ScaleHelper2> pulse = thing.get<ScaleHelper2>();
  const Ref<HeartBeatAnimationEffect> beat = thing.get<HeartBeatAnimationEffect>();
  return (pulse && pulse->isLive()) || (beat && beat->isLive());
}

// The middle of its shape, or where it stands if it is pressed through a widget; or where it is taken, if it says.
Vec2 middleOf(const Object& thing) {
  if (const Ref<TakenBy> taken = thing.get<TakenBy>()) return thing.toWorld()(taken->at);
  const Ref<Shape> shape = thing.get<Shape>();
  return shape && shape->isLive() ? shape->outline().bounds.centre() : thing.position().xy();
}

bool reaches(Vec2 spot, Object& thing) {
  const Pointer::Hit hit = Pointer::hitAt(spot);
  return hit.reacts && hit.object->isWithin(&thing);
}

float smooth(float k) {
  k = std::clamp(k, 0.0F, 1.0F);
  return k * k * (3 - 2 * k);
}

Vec2 lerp(Vec2 a, Vec2 b, float k) {
  return a + (b - a) * k;
}

}  // namespace

std::optional<Vec2> IdleHand::spotToPress(Obj except, List<Ref<Hint>>* pointing) {
  const Rect view = world().camera().view();
  bool hinted = false;
  std::optional<SortKey> front;
  std::optional<Vec2> spot;
  Placement::walk([&](const Placement& placed) {
    Object& thing = *placed.object;
    if (hinted || (except && thing.isWithin(except))) return;
    if (const Ref<Hint> hint = thing.get<Hint>(); hint && hint->isLive() && view.contains(thing.position().xy())) {
      if (hint->onlyPoints && pointing) {
        pointing->push_back(hint);
      } else {
        hinted = true;
      }
      return;
    }
    if (!calls(thing) || (front && !(placed.key < *front))) return;
    const Vec2 middle = middleOf(thing);
    if (!view.contains(middle) || !reaches(middle, thing)) return;
    front = placed.key;
    spot = middle;
  });
  return hinted ? std::nullopt : spot;
}

std::optional<Showing> IdleHand::whatToShow(List<Ref<Hint>>* pointing) const {
  const std::optional<Vec2> spot = spotToPress(hand, pointing);
  if (!spot) return std::nullopt;
  const Pointer::Hit hit = Pointer::hitAt(*spot);
  if (!hit.object) return Showing{.from = *spot, .to = *spot};
  return gestureFor(*hit.object, *spot, level ? &std::as_const(*level).rules() : nullptr, pours);
}

void IdleHand::onLateFrame() {
  const Pointer& finger = pointer();
  if (finger.isDown() || finger.wentUp() || finger.backPressed()) {
    untouched_ = 0;
    return goAway();
  }
  ++untouched_;
  const bool patient = untouched_ >= kPatience * kFramesPerSecond;
  if (shown_) {
    ++shownFor_;
    if (shownFor_ == kFirstPressAt && patient && sound) sound->play();
    move();
    if (shownFor_ % kLookEvery != 0) return;
  } else if (untouched_ % kLookEvery != 0 || untouched_ < kTakeOverAfter * kFramesPerSecond) {
    return;
  }

  List<Ref<Hint>> pointing;
  const std::optional<Showing> next = whatToShow(&pointing);
  // A step's pointing hand is enough for a press; a gesture takes its place at once, and anything else waits.
  const bool takesOver = next && !pointing.empty() && next->gesture != Gesture::press;
  if (!next || (!pointing.empty() && !takesOver) || (!patient && !takesOver)) return goAway();
  for (const Ref<Hint>& hint : hushed_) {
    if (std::ranges::find(pointing, hint) == pointing.end()) hint->givingWay = false;
  }
  for (const Ref<Hint>& hint : pointing) hint->givingWay = true;
  hushed_ = pointing;
  show(*next);
}

void IdleHand::show(const Showing& next) {
  const bool same = shown_ && shown_->gesture == next.gesture && shown_->item == next.item;
  shown_ = next;
  if (same) return move();
  shownFor_ = 0;
  dropGhost();
  const Ref<Animation> tapping = picture ? picture->get<Animation>() : Ref<Animation>{};
  if (next.gesture == Gesture::drag || next.gesture == Gesture::rub) {
    // Its pictures as they are drawn now, in the order they are drawn, so the copy looks like the thing.
    struct Piece {
      Sprite sprite;
      Color color;
      Affine drawn;
      SortKey key;
    };
    std::vector<Piece> pieces;
    const Obj item = next.item;
    Placement::walk([&](const Placement& placed) {
      if (!placed.object->isWithin(item)) return;
      const Ref<SpriteRenderer> look = placed.object->get<SpriteRenderer>();
      if (!look || !look->isLive() || look->masking != Masking::none || placed.alpha <= 0) return;
      pieces.push_back(
          {look->sprite, look->color.withAlpha(look->color.a * placed.alpha * kGhostAlpha), placed.drawn, placed.key});
    });
    std::ranges::stable_sort(pieces, {}, &Piece::key);
    ghost_ = Object::create("carried", hand);
    ghost_->setOrder(hand->order() - 1);  // under the hand's own picture
    ghost_->add<CanvasGroup>()->blocksPointer = false;
    const Vec2 origin = item->position().xy();
    ghostFrom_ = origin - next.from;
    for (const Piece& piece : pieces) {
      const Obj copy = Object::create("piece", ghost_);
      const Vec2 x = piece.drawn.xAxis;
      const Vec2 y = piece.drawn.yAxis;
      const float flip = piece.drawn.determinant() < 0 ? -1.0F : 1.0F;
      copy->setLocalPosition(piece.drawn.origin - origin);
      copy->setLocalRotation({0, 0, std::atan2(x.y, x.x) * 180 / std::numbers::pi_v<float>});
      copy->setScale(Vec3{std::hypot(x.x, x.y), flip * std::hypot(y.x, y.y), 1});
      const Ref<SpriteRenderer> look = copy->add<SpriteRenderer>();
      look->sprite = piece.sprite;
      look->color = piece.color;
    }
    ghost_->hide();
  }
  hand->show();
  if (tapping && next.gesture != Gesture::press) tapping->stop();
  if (tapping && next.gesture == Gesture::press && !tapping->isPlaying()) tapping->play();
  move();
}

// Where the hand is at this moment of its gesture, and how far its finger is down.
void IdleHand::move() {
  const Showing& now = *shown_;
  const float time = static_cast<float>(shownFor_) / kFramesPerSecond;
  auto place = [this](Vec2 fingertip, float down) {
    hand->setPosition(fingertip + aboveFingertip);
    if (picture) picture->setLocalPosition(lerp(raised, pressed, down));
  };
  switch (now.gesture) {
    case Gesture::press:
      hand->setPosition(now.from + aboveFingertip);
      return;
    case Gesture::hold: {
      const float t = std::fmod(time, kDown + kHeldDown + kUp + kBack + kRest);
      const float down = t < kDown               ? smooth(t / kDown)
                         : t < kDown + kHeldDown ? 1
                                                 : 1 - smooth((t - kDown - kHeldDown) / kUp);
      return place(now.from, down);
    }
    case Gesture::drag:
    case Gesture::rub: {
      const float there = now.gesture == Gesture::rub ? kRubbedThere : kHeldThere;
      const float t = std::fmod(time, kDown + kTravel + there + kUp + kBack + kRest);
      if (t < kDown) {
        carry(now.from, 0, 0);
        return place(now.from, smooth(t / kDown));
      }
      if (t < kDown + kTravel) {
        const float k = smooth((t - kDown) / kTravel);
        const Vec2 at = lerp(now.from, now.to, k);
        carry(at, k, 1);
        return place(at, 1);
      }
      if (t < kDown + kTravel + there) {
        const float spent = t - kDown - kTravel;
        Vec2 at = now.to;
        if (now.gesture == Gesture::rub) {
          const float turn = 2 * std::numbers::pi_v<float> * kRubsASecond * spent;
          const float grow = std::min(1.0F, spent / 0.3F);
          at = at + Vec2{std::sin(turn), std::sin(2 * turn) / 2} * (kRubRadius * grow);
        }
        carry(at, 1, 1);
        return place(at, 1);
      }
      if (t < kDown + kTravel + there + kUp) {
        const float k = smooth((t - kDown - kTravel - there) / kUp);
        carry(now.to, 1, 1 - k);
        return place(now.to, 1 - k);
      }
      carry(now.from, 0, 0);
      return place(lerp(now.to, now.from, smooth((t - kDown - kTravel - there - kUp) / kBack)), 0);
    }
  }
}

// The copy of the item rides under the fingertip: at first where the item is held, then drawn in by its origin, as the
// real one is once it is dragged.
void IdleHand::carry(Vec2 fingertip, float lift, float fade) {
  if (!ghost_) return;
  if (fade <= 0) return ghost_->hide();
  ghost_->show();
  ghost_->setPosition(fingertip + ghostFrom_ * (1 - lift));
  ghost_->setRotation({});
  ghost_->get<CanvasGroup>()->alpha = std::clamp(fade, 0.0F, 1.0F);
}

void IdleHand::dropGhost() {
  if (ghost_) ghost_->destroy();
  ghost_ = {};
}

void IdleHand::goAway() {
  for (const Ref<Hint>& hint : hushed_) hint->givingWay = false;
  hushed_.clear();
  shown_.reset();
  dropGhost();
  if (hand->active()) hand->hide();
}

void IdleHand::onDisable() {
  goAway();
}

}  // namespace game
