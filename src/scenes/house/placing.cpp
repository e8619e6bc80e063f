// Scenery and the progress bar, placed as the road goes on.
#include <algorithm>
#include <vector>

#include "scenes/house/house.h"

namespace scenes::house {
namespace {

constexpr float kInView = -6;  // below this a thing still waits under the stage
constexpr Vec3 kFloorBar{-250, -240};
constexpr float kFloorBarScale = 0.8F;
constexpr float kGone = 0.01F;  // a spot this faint is clean

class ShownInView final : public Component {
 public:
  Obj what;
  Obj cue;

  void onLateFrame() override {
    if (!cue->shown() || cue->position().y < kInView) return;
    what->show();
    setEnabled(false);
  }
};

// Watches from an object that is never hidden.
class BarBesideTheSpots final : public Component {
 public:
  std::vector<Obj> spots;
  Obj bar;
  Vec3 home;
  Vec3 homeScale;

  // It puts the bar back once, as the last spot goes, and leaves it to the other stages after.
  void onLateFrame() override {
    // A cleaned spot fades out and may stay, unseen: only one still seen is being cleaned.
    const bool cleaning = std::ranges::any_of(spots, [](Obj spot) { return spot->shown() && spot->alpha() > kGone; });
    if (cleaning) {
      bar->setLocalPosition(kFloorBar);
      bar->setScale({kFloorBarScale, kFloorBarScale, 1});
    } else if (wasCleaning_) {
      bar->setLocalPosition(home);
      bar->setScale(homeScale);
    }
    wasCleaning_ = cleaning;
  }

 private:
  bool wasCleaning_ = false;
};

}  // namespace

void showWhenInView(Obj what, Obj cue) {
  const auto watch = group(kStage, {.name = "inView" + what->name})->add<ShownInView>();
  watch->what = what;
  watch->cue = cue;
}

void barBesideTheSpots(level2k& level) {
  const auto watch = group(kStage, {.name = "floorBar"})->add<BarBesideTheSpots>();
  for (const Obj spot : level.floor.waterFloor) watch->spots.push_back(spot);
  for (const Obj spot : level.floor.dustFloor) watch->spots.push_back(spot);
  watch->bar = level.statusSlider->object();
  watch->home = watch->bar->localPosition();
  watch->homeScale = watch->bar->scale();
}

}  // namespace scenes::house

namespace scenes::house {
namespace {

// Watches the thing it is on: while no finger holds it, its children trail it at a speed the eye can follow.
class SeenTravelling final : public Component {
 public:
  float speed = 0;

  void onLateFrame() override {
    const Obj self = object();
    const Vec3 at = self->position();
    const auto tool = self->get<level2kDragTool>();
    // Once it has come to rest out of sight, its pictures are there too: nothing is left standing across the edge.
    const bool putAway = started_ && at == last_ && at.y < kInView;
    if (!started_ || putAway || (tool && tool->isHeld())) {
      seen_ = at;
      started_ = true;
    }
    last_ = at;
    const Vec3 behind = at - seen_;
    const float step = speed * world().frameTime();
    const float far = behind.length();
    seen_ = far > step ? seen_ + (behind * (step / far)) : at;
    // Only the change in how far behind they are is added, so that a child moved meanwhile, as a thing that rode in
    // on a basket and is then picked up from it, keeps its own way while the basket stands still.
    const Vec3 offset = seen_ - at;
    if (offset == shifted_) return;
    for (const Obj& child : self->children()) child->setPosition(child->position() + (offset - shifted_));
    shifted_ = offset;
  }

 private:
  Vec3 shifted_;  // how far its children are shown from where they stand on it
  Vec3 seen_;
  Vec3 last_;
  bool started_ = false;
};

// Grows the thing it is on to its own size in the first frames in which it is seen, so that it arrives rather than
// pops.
class GrowsWhenSeen final : public Component {
 public:
  static constexpr float kTime = 0.3F;
  static constexpr float kFrom = 0.55F;

  void onLateFrame() override {
    const Obj self = object();
    const bool seen = seenInWorld(self);
    if (seen && !seen_) {
      size_ = self->scale();
      grown_ = 0;
    }
    seen_ = seen;
    if (!seen || grown_ >= kTime) return;
    grown_ = std::min(kTime, grown_ + world().frameTime());
    const float k = kFrom + ((1 - kFrom) * eased(Ease::easeOutBack, grown_ / kTime));
    self->setScale(grown_ >= kTime ? size_ : size_ * k);
  }
  void onDisable() override {
    if (grown_ < kTime && seen_) object()->setScale(size_);
    grown_ = kTime;
    seen_ = false;
  }

 private:
  static bool seenInWorld(Obj what) {
    for (Obj at = what; at; at = at->parent()) {
      if (!at->shown()) return false;
    }
    return true;
  }
  Vec3 size_;
  float grown_ = kTime;
  bool seen_ = false;
};

// Watches from an object that is never hidden: once `cue` has been seen and is gone again, `what` slides in.
class SlidesInAfter final : public Component {
 public:
  static constexpr float kTime = 0.5F;
  Obj what;
  Obj cue;
  Vec3 from;

  void onLateFrame() override {
    cueSeen_ = cueSeen_ || cue->shown();
    if (!cueSeen_ || cue->shown()) return;
    const Vec3 home = what->localPosition();
    what->setLocalPosition(home + from);
    what->show();
    tween::moveTo(what, {.position = home, .time = kTime, .ease = Ease::easeOutCubic, .local = true});
    setEnabled(false);
  }

 private:
  bool cueSeen_ = false;
};

}  // namespace

void slidesInAfter(Obj what, Obj cue, Vec3 from) {
  what->hide();
  const auto watch = group(kStage, {.name = "slidesIn" + what->name})->add<SlidesInAfter>();
  watch->what = what;
  watch->cue = cue;
  watch->from = from;
}

void growsWhenSeen(Obj what) {
  what->add<GrowsWhenSeen>();
}

void seenTravelling(Obj what, float speed) {
  what->add<SeenTravelling>()->speed = speed;
}

}  // namespace scenes::house
