#include "scenes/bakery/cake_making/oven_bowl.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "art/kitchen.h"
#include "game/levels/cake_making/oven.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/narrow_stage.h"
#include "scenes/props/streams.h"

namespace scenes::cake_making {
namespace {

class Drains final : public Component {
 public:
  Obj batter;
  Ref<ParticleSystem> stream;
  std::vector<Obj> trays;

  // The batter goes down only while it runs out, not while the stream is merely shown on the way to the tray; a
  // stream stopped early, once a six-well tray is full, lets the last of it run out at once.
  void onFrame() override {
    if (!stream->object()->active()) {
      // Each pour takes its tray's share and no more, so that the last tray always has its share to pour.
      if (began_) {
        const float n = static_cast<float>(trays.size());
        left_ = std::floor(left_ * n + kSlack) / n;
        show();
      }
      began_ = false;
      return;
    }
    const float share = game::OvenManager::kPourTime * static_cast<float>(trays.size());
    if (stream->isEmitting()) {
      began_ = true;
      left_ = std::max(0.F, left_ - world().frameTime() / share);
    } else if (began_) {
      left_ = std::max(0.F, left_ - world().frameTime() * kRunsOut);
    } else {
      return;
    }
    show();
  }

  void show() {
    // The batter sinks into the bowl, its face narrowing as it goes down behind the bowl's front, by a share with
    // each tray filled.
    const float gone = 1 - left_;
    batter->setScale({1 - (1 - kNarrowest) * gone, 1 - (1 - kLowest) * gone});
    batter->setLocalPosition({0, -kSinks * gone, 0});
    batter->setAlpha(std::min(1.F, left_ * kFades));
  }

  // As soon as the emptied bowl has poured the last of its batter it is carried off to the left, eased, while it comes
  // back upright, until it is wholly behind the stage's left wall; so that it is gone before the bake's bar comes up at
  // the foot of the view, and is never seen cut by the window's edge or lying under the bar.
  void onLateFrame() override {
    if (left_ > kEmpty || stream->object()->active()) return;
    const std::optional<Rect> seen = props::NarrowStage::view();
    if (!seen) return;
    away_ = std::min(1.F, away_ + world().frameTime() / kAwayTime);
    const float behindTheWall = seen->min.x - kHalfWidth - object()->position().x;
    object()->flourish.position = Vec2{behindTheWall * eased(Ease::easeInSine, away_), 0};
    if (away_ >= 1) setEnabled(false);
  }

 private:
  // The last quarter stays plainly seen in the bowl's bottom until it runs out into the fourth tin.
  static constexpr float kLowest = 0.6F;      // of the batter's height, as the last of it runs out
  static constexpr float kNarrowest = 0.75F;  // of its width, at the bowl's bottom
  static constexpr float kSinks = 0.3F;       // how far its face goes down into the bowl, in the bowl's picture
  static constexpr float kSlack = 0.1F;       // of a share, a frame's difference in how long a pour ran
  static constexpr float kFades = 10;         // it fades only in the last tenth, as the bowl empties
  static constexpr float kHalfWidth = 2.F;    // of the bowl's picture in the world, with a little room
  static constexpr float kEmpty = 0.05F;      // left in the bowl once the last tray is filled
  static constexpr float kAwayTime = 0.7F;    // seconds to carry it behind the wall
  static constexpr float kRunsOut = 2;        // of the whole a second, once the stream has stopped early
  float left_ = 1;
  float away_ = 0;
  bool began_ = false;
};

// So that the batter never goes into a tray still half behind the wall.
class WaitsForTheTray final : public Component {
 public:
  std::vector<Obj> trays;

  void onStart() override {
    object()->disable<Shape>();
    for (const Obj& made : trays) last_.push_back(made->position().xy());
  }

  void onFrame() override {
    waited_ += world().frameTime();
    bool moving = false;
    for (std::size_t i = 0; i < trays.size(); ++i) {
      const Vec2 at = trays[i]->position().xy();
      moving = moving || (at - last_[i]).length() > kStill;
      last_[i] = at;
    }
    came_ = came_ || moving;
    if ((came_ && !moving) || waited_ > kLongest) {
      object()->enable<Shape>();
      setEnabled(false);
    }
  }

 private:
  static constexpr float kStill = 0.0005F;
  static constexpr float kLongest = 2;  // seconds, should no tray come
  std::vector<Vec2> last_;
  bool came_ = false;
  float waited_ = 0;
};

// The hint of the drag into the tray is the hand carrying a small, faint bowl of batter from the bowl to the tin, where
// it leans as if to pour and fades; it is seen only while the bowl rests in its place waiting to be taken, and fades
// away while the bowl is carried, pours or goes back, so that it never crowds the child's own pour.
class ShownWithTheBowl final : public Component {
 public:
  Obj bowl;
  Vec2 rests;
  Vec2 to;
  Obj carried;  // the small bowl that the hand carries, with the batter as it is in the real one
  Obj hand;
  Vec2 handAt;  // where the hand and the small bowl hang from the stroke, on the counter
  Vec2 carriedAt;
  std::vector<Obj> pictures;
  std::vector<float> alphas;

  void onLateFrame() override {
    // The stream stands ready, though still, from the start: it is pouring only while it runs.
    const bool pouring = props::streamOf(bowl)->isEmitting();
    const Vec2 at = bowl->position().xy() + bowl->flourish.position.xy();
    const bool waiting = !pouring && (at - rests).length() < kNear;
    seen_ += ((waiting ? 1.F : 0.F) - seen_) * kEasing;
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->setAlpha(alphas[i] * seen_);
    // How far the hand has come on its way, from the bowl to the tin.
    const float way = (to - rests).length();
    const float k = way > 0 ? std::clamp((object()->position().xy() - rests).length() / way, 0.F, 1.F) : 0;
    const float shown = std::min(ramp(k, 0, kFadesIn), 1 - ramp(k, kFadesOut, 1));
    carried->get<CanvasGroup>()->alpha = kCarriedAlpha * seen_ * shown;
    // Hand and bowl rise off the counter on the way and come down over the tin, as a bowl is carried.
    const Vec2 lift{0, kArc * std::sin(std::numbers::pi_v<float> * k)};
    hand->setLocalPosition(handAt + lift);
    carried->setLocalPosition(carriedAt + lift);
    carried->setLocalRotation({0, 0, kLeans * ramp(k, kLeansFrom, 1)});
    const Obj batter = bowl->child(0);
    const Obj copy = carried->child(0)->child(0);
    copy->setLocalPosition(batter->localPosition());
    copy->setScale(batter->scale());
    copy->setAlpha(batter->alpha());
  }

 private:
  static float ramp(float k, float from, float until) {
    const float t = std::clamp((k - from) / (until - from), 0.F, 1.F);
    return t * t * (3 - 2 * t);
  }
  static constexpr float kNear = 0.3F;  // world units from its place: the bowl has come back
  static constexpr float kEasing = 0.3F;
  static constexpr float kCarriedAlpha = 0.8F;
  static constexpr float kFadesIn = 0.2F;    // of the way, as it lifts off the bowl
  static constexpr float kFadesOut = 0.8F;   // of the way, as it comes over the tin
  static constexpr float kLeansFrom = 0.5F;  // of the way
  static constexpr float kLeans = -35;       // degrees, over the tin
  static constexpr float kArc = 0.7F;        // world units, half way
  float seen_ = 1;
};

// The carried bowl: the bowl's back, its batter and its front, smaller than the bowl, hanging under the fingertip and
// drawn under the hand.
constexpr float kCarriedSize = 0.7F;             // of the bowl's size
constexpr Vec2 kUnderTheFingertip{0.2F, -0.3F};  // in the world
Obj carriedBowl(Obj hint, Obj bowl) {
  const float size = bowl->scale().x * kCarriedSize;
  const Obj carried =
      group(hint, {.name = "carriedBowl", .at = kUnderTheFingertip, .layer = Layer::particle, .order = 5});
  const Obj back = group(carried, {.scale = size});
  const Ref<CanvasGroup> fade = carried->add<CanvasGroup>();
  fade->blocksPointer = false;
  fade->alpha = 0;
  const Color batter = bowl->child(0)->get<SpriteRenderer>()->color;
  sprite(back, bowl->child(0)->get<SpriteRenderer>()->sprite, {.color = batter, .lift = 1});
  sprite(back, art::kitchen::bowlBack);
  sprite(back, art::kitchen::bowlFront, {.lift = props::kVesselDepth});
  return carried;
}

void collectPictures(Obj from, std::vector<Obj>& into) {
  for (const Obj& child : from->children()) {
    if (child->get<SpriteRenderer>()) into.push_back(child);
    collectPictures(child, into);
  }
}

}  // namespace

void shownWithTheBowl(Obj hint, Obj bowl, Vec2 rests, Vec2 to) {
  const auto shown = hint->add<ShownWithTheBowl>();
  shown->bowl = bowl;
  shown->rests = rests;
  shown->to = to;
  collectPictures(hint, shown->pictures);
  shown->hand = hint->child(0);
  shown->handAt = shown->hand->localPosition().xy();
  shown->carried = carriedBowl(hint, bowl);
  shown->carriedAt = shown->carried->localPosition().xy();
  for (const Obj& picture : shown->pictures) shown->alphas.push_back(picture->alpha());
}

void drains(Obj bowl, Ref<ParticleSystem> stream, const std::vector<Obj>& trays) {
  const auto drains = bowl->add<Drains>();
  drains->batter = bowl->child(0);
  drains->stream = std::move(stream);
  drains->trays = trays;
}

void waitsForTheTray(Obj bowl, const std::vector<Obj>& trays) {
  bowl->add<WaitsForTheTray>()->trays = trays;
}

}  // namespace scenes::cake_making
