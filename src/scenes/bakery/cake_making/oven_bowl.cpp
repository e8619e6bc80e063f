#include "scenes/bakery/cake_making/oven_bowl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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

  // The emptied bowl, set aside by the stage's left wall, moves just inside the view as the camera comes close to the
  // oven, so that the wall never cuts it in half; and as soon as it has poured the last of its batter it drops quickly
  // down off the counter, drawn lower and lower while it comes back, and stays out of view, so that it is
  // gone before the bake's bar comes up at the foot of the view and is never seen under it or cut by the edge.
  void onLateFrame() override {
    if (left_ > kEmpty || stream->object()->active()) return;
    const std::optional<Rect> seen = props::NarrowStage::view();
    if (!seen) return;
    const Vec3 at = object()->position();
    const float least = seen->min.x + kHalfWidth;
    if (at.x < least) object()->setPosition({least, at.y, at.z});
    away_ += kAway * world().frameTime();
    object()->flourish.position = Vec2{0, -away_};
    if (away_ > kGone) setEnabled(false);
  }

 private:
  // The last quarter stays plainly seen in the bowl's bottom until it runs out into the fourth tin.
  static constexpr float kLowest = 0.6F;      // of the batter's height, as the last of it runs out
  static constexpr float kNarrowest = 0.75F;  // of its width, at the bowl's bottom
  static constexpr float kSinks = 0.3F;       // how far its face goes down into the bowl, in the bowl's picture
  static constexpr float kSlack = 0.1F;       // of a share, a frame's difference in how long a pour ran
  static constexpr float kFades = 10;         // it fades only in the last tenth, as the bowl empties
  static constexpr float kHalfWidth = 1.7F;   // of the bowl's picture in the world, with a little room
  static constexpr float kEmpty = 0.05F;      // left in the bowl once the last tray is filled
  static constexpr float kAway = 20;          // units a second: it is out of view in a third of a second
  static constexpr float kGone = 7;           // units below the counter, out of view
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

// The hint of the drag into the tray is the hand alone, stroking from the bowl to the tin; it is seen only while the
// bowl rests in its place waiting to be taken, and fades away while the bowl is carried, pours or goes back, so that it
// never crowds the child's own pour.
class ShownWithTheBowl final : public Component {
 public:
  Obj bowl;
  Vec2 rests;
  std::vector<Obj> pictures;
  std::vector<float> alphas;

  void onLateFrame() override {
    const bool pouring = props::streamOf(bowl)->object()->active();
    const Vec2 at = bowl->position().xy() + bowl->flourish.position.xy();
    const bool waiting = !pouring && (at - rests).length() < kNear;
    seen_ += ((waiting ? 1.F : 0.F) - seen_) * kEasing;
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->setAlpha(alphas[i] * seen_);
  }

 private:
  static constexpr float kNear = 0.3F;  // world units from its place: the bowl has come back
  static constexpr float kEasing = 0.3F;
  float seen_ = 1;
};

void collectPictures(Obj from, std::vector<Obj>& into) {
  for (const Obj& child : from->children()) {
    if (child->get<SpriteRenderer>()) into.push_back(child);
    collectPictures(child, into);
  }
}

}  // namespace

void shownWithTheBowl(Obj hint, Obj bowl, Vec2 rests) {
  const auto shown = hint->add<ShownWithTheBowl>();
  shown->bowl = bowl;
  shown->rests = rests;
  collectPictures(hint, shown->pictures);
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
