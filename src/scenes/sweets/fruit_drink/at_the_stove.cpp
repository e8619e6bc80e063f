#include "scenes/sweets/fruit_drink/at_the_stove.h"

#include <cmath>

#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/pourers.h"
#include "scenes/props/stove.h"

namespace scenes::fruit_drink {

void stirInsideThePan(game::StoveStage& stove) {
  static constexpr Vec2 kPanReach{1.4F, 1};  // how far from the middle of the fruit the spoon's bowl is in the pan
  const Obj spoon = stove.spoonD;
  const Obj bowl = spoon->find("spoonDCollider");
  const auto inThePan = [bowl, fruit = stove.choclateChip] {
    const Vec3 off = bowl->position() - fruit->position();
    return bowl->shown() && std::abs(off.x) < kPanReach.x && std::abs(off.y) < kPanReach.y;
  };
  props::cue(spoon, inThePan, [spoon] { spoon->setOrder(props::kOnStoveOrder - 1); });
  props::cue(
      spoon, [inThePan] { return !inThePan(); }, [spoon] { spoon->setOrder(props::kToolOrder); });
}

void pourTheMilk(Obj glass) {
  constexpr float kFoot = -1.82F;  // the foot of the milk, under its pivot
  constexpr float kEmpty = 0.03F;
  constexpr Vec3 kComes{5, 2.9F};  // beside the glass, in its space: off the stage as it comes
  constexpr Vec3 kPours{1.6F, 2.9F};
  constexpr float kIn = 0.5F;
  constexpr float kFull = 1.9F;
  constexpr float kGone = 2.6F;
  const Obj milk = glass->find("batter");
  const Vec3 emptyAt{0, kFoot * (1 - kEmpty)};
  milk->setScale({1, kEmpty, 1});
  milk->setLocalPosition(emptyAt);
  const Obj bottle =
      props::pourer(glass, props::kMilk, {.targets = {glass}, .at = {0.3F, -1.4F}, .width = 0.3F, .clearance = 0},
                    {.name = "milkBottle", .at = kComes.xy(), .scale = 0.8F});
  const Ref<ParticleSystem> stream = bottle->child(0)->get<ParticleSystem>();
  props::drainsInto(bottle, milk);
  Clip pour("pourTheMilk");
  pour.position(bottle, {{0, kComes},
                         {kIn, kPours, Ease::easeOutCubic},
                         {kFull + 0.2F, kPours},
                         {kGone, kComes + Vec3{2, 0}, Ease::easeInCubic}})
      .active(bottle, {{0, true}, {kGone, false}})
      .scale(milk, {{0, {1, kEmpty, 1}}, {kIn + 0.1F, {1, kEmpty, 1}}, {kFull, {1, 1, 1}}})
      .position(milk, {{0, emptyAt}, {kIn + 0.1F, emptyAt}, {kFull, {0, 0}}})
      // What is still to be piped twinkles on the milk, once there is milk to twinkle on.
      .alpha(glass->find("coat"), {{0, 0}, {kIn + 0.1F, 0}, {kFull, 1}})
      .event(kIn, [stream] { stream->play(); })
      .event(kFull, [stream] { stream->stop(); });
  const Obj holder = group(kStage, {.name = "milkPour"});
  animate(holder, std::move(pour));
  props::cue(
      holder, [glass] { return props::isOnStage(glass); }, [holder] { holder->get<Animation>()->play("pourTheMilk"); });
}

}  // namespace scenes::fruit_drink
