// What the full dough sets down on its counter while it works: the milk's cap, twisted off as the bottle pours and
// put back on as it stands again.
#include <algorithm>
#include <utility>
#include <vector>

#include "art/kitchen.h"
#include "scenes/bakery/cake_making/cream_looks.h"
#include "scenes/props/counter.h"
#include "scenes/stage.h"

namespace scenes::cake_making {
namespace {

// The cap flies from the bottle's neck to the counter beside whatever the bottle pours into, lies there while it
// pours, and flies back onto the neck once it stands again, before it goes.
class CapSetDownToPour final : public Component {
 public:
  Ref<ParticleSystem> stream;
  Obj bottle;
  Obj cap;                                 // on the bottle, hidden by the bottle itself while it pours
  Obj loose;                               // the same cap, on the counter
  Vec2 middle;                             // of the cap's picture, in the cap's space
  std::vector<std::pair<Obj, Vec2>> lies;  // beside each vessel, from its place

  void onLateFrame() override {
    const bool pouring = stream->isEmitting();
    if (pouring && !off_) setDown();
    off_ = off_ || pouring;
    if (!off_) return;
    const float step = world().frameTime() / kFlies;
    travel_ = std::clamp(travel_ + (pouring ? step : -step), 0.F, 1.F);
    const Vec2 neck = cap->toWorld()(middle);
    const float eased = travel_ * travel_ * (3 - 2 * travel_);
    const Vec2 at = neck + (rest_ - neck) * eased;
    loose->setPosition(Vec3{at.x, at.y + kHop * 4 * eased * (1 - eased), loose->position().z});
    loose->setAngle(bottle->angle() * (1 - eased));
    if (travel_ > 0) {
      loose->show();
      cap->hide();
      return;
    }
    // Back on the neck.
    off_ = false;
    loose->hide();
    cap->show();
  }

 private:
  static constexpr float kFlies = 0.3F;  // seconds between the neck and the counter
  static constexpr float kHop = 0.6F;    // how high it rises on the way, in the world

  void setDown() {
    const Vec3 from = bottle->position();
    const auto nearest = std::ranges::min_element(
        lies, {}, [from](const auto& spot) { return (spot.first->position() - from).length(); });
    const Vec3 at = nearest->first->position();
    rest_ = Vec2{at.x, at.y} + nearest->second;
  }

  bool off_ = false;
  float travel_ = 0;
  Vec2 rest_;
};

}  // namespace

void capSetDownToPour(Obj bottle, std::initializer_list<std::pair<Obj, Vec2>> beside) {
  const Obj cap = bottle->find("cap");
  // The cap's picture is drawn where it sits on the whole bottle: the cap itself is only its top.
  constexpr Vec2 kMiddle{0.05F, 1.3F};
  constexpr float kFoot = 1.01F;
  constexpr float kWidth = 1.08F;
  const Vec2 middle = kMiddle;
  const float scale = bottle->scale().x;
  const Obj loose = group(kStage, {.name = "milkCap", .order = bottle->order(), .hidden = true});
  props::shadow(loose, (kFoot - middle.y) * scale, 1.2F * kWidth * scale);
  sprite(loose, art::kitchen::milkBottleCap, {.at = middle * -scale, .scale = scale, .lift = 5});
  const auto sets = group(kStage, {.name = "milkCapSetDown"})->add<CapSetDownToPour>();
  sets->stream = game::streamOf(bottle);
  sets->bottle = bottle;
  sets->cap = cap;
  sets->loose = loose;
  sets->middle = middle;
  sets->lies.assign(beside.begin(), beside.end());
}

}  // namespace scenes::cake_making
