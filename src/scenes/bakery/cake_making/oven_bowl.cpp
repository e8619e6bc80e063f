#include "scenes/bakery/cake_making/oven_bowl.h"

#include <algorithm>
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

  void onFrame() override {
    if (!stream->object()->active()) return;
    const float share = game::OvenManager::kPourTime * static_cast<float>(trays.size());
    left_ = std::max(0.F, left_ - world().frameTime() / share);
    batter->setScale({1, kLowest + (1 - kLowest) * left_});
    batter->setAlpha(std::min(1.F, left_ * 4));
  }

  // The emptied bowl, set aside by the stage's left wall, moves just inside the view as the camera comes close to the
  // oven, so that the wall never cuts it in half; and as soon as it has poured the last of its batter it goes on down
  // off the counter, drawn lower and lower while it comes back, so that it is gone before the bake's bar comes up at
  // the foot of the view and is never left standing under it.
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
  static constexpr float kLowest = 0.4F;     // of the batter's height, as the last of it runs out
  static constexpr float kHalfWidth = 1.7F;  // of the bowl's picture in the world, with a little room
  static constexpr float kEmpty = 0.05F;     // left in the bowl once the last tray is filled
  static constexpr float kAway = 6;          // units a second, as it goes down off the counter
  static constexpr float kGone = 6;          // units below the counter, out of view
  float left_ = 1;
  float away_ = 0;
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

// The hint of the drag into the tray carries a faint bowl under its finger, so that wherever it is seen it shows the
// bowl on its way to the tray; and while the real bowl pours, the hint is drawn smaller at the bowl's side, as the hand
// that tips it, without its faint bowl, so that it never hides the pour.
class CarriesTheBowl final : public Component {
 public:
  Obj bowl;
  Obj ghost;
  std::vector<Obj> pictures;
  std::vector<float> alphas;

  void onLateFrame() override {
    const bool pouring = props::streamOf(bowl)->object()->active();
    beside_ += ((pouring ? 1.F : 0.F) - beside_) * kEasing;
    const Vec2 held = bowl->position().xy() + bowl->flourish.position.xy() + kBeside;
    const Vec2 shift = (held - object()->position().xy()) * beside_;
    object()->flourish.position = Vec3{shift.x, shift.y, 0};
    object()->flourish.scale = Vec3::all((kSmaller - 1) * beside_);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const bool carried = pictures[i] == ghost || pictures[i]->parent() == ghost;
      pictures[i]->setAlpha(alphas[i] * (carried ? 1 - beside_ : 1));
    }
  }

 private:
  static constexpr Vec2 kBeside{-1.5F, 0.9F};  // from the pouring bowl's middle: on its raised side
  static constexpr float kSmaller = 0.75F;
  static constexpr float kEasing = 0.2F;
  float beside_ = 0;
};

void collectPictures(Obj from, std::vector<Obj>& into) {
  for (const Obj& child : from->children()) {
    if (child->get<SpriteRenderer>()) into.push_back(child);
    collectPictures(child, into);
  }
}

}  // namespace

void carriesTheBowl(Obj hint, Obj bowl, Color batter, float scale) {
  constexpr Vec2 kHeld{};  // on the bowl itself where the stroke begins, so that it peels off the bowl
  constexpr float kGhost = 0.5F;
  const auto carries = hint->add<CarriesTheBowl>();
  carries->bowl = bowl;
  const Obj ghost =
      sprite(hint, art::kitchen::bowlBack,
             {.name = "ghostBowl", .at = kHeld, .scale = scale, .alpha = kGhost, .order = props::kVesselOrder});
  sprite(ghost, art::kitchen::bowlMix, {.color = batter, .alpha = kGhost, .lift = 1});
  sprite(ghost, art::kitchen::bowlFront, {.alpha = kGhost, .lift = 2});
  carries->ghost = ghost;
  collectPictures(hint, carries->pictures);
  for (const Obj& picture : carries->pictures) carries->alphas.push_back(picture->alpha());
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
