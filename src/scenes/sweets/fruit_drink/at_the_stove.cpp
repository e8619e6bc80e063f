#include "scenes/sweets/fruit_drink/at_the_stove.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

void pourTheMilk(Obj glass, Vec2 waitsAt, std::function<bool()> when) {
  constexpr float kFoot = -1.82F;  // the foot of the milk, under its pivot
  constexpr float kEmpty = 0.03F;
  // Beside the glass, in its space, over the wall and clear of the cone: off the stage as it comes.
  constexpr Vec3 kComes{6.5F, 2.1F};
  constexpr Vec3 kPours{1.4F, 2.1F};
  constexpr float kArrives = 0.7F;  // the glass stands still on the counter
  constexpr float kIn = kArrives + 0.45F;
  constexpr float kFull = kIn + 1.7F;
  constexpr float kGone = kFull + 0.7F;
  const Obj milk = glass->find("batter");
  const Vec3 emptyAt{0, kFoot * (1 - kEmpty)};
  milk->setScale({1, kEmpty, 1});
  milk->setLocalPosition(emptyAt);
  // Tipped mouth down, the bottle hangs with its spout just over the glass's mouth, and its milk runs down into it.
  const Obj bottle =
      props::pourer(glass, props::kMilk, {.targets = {glass}, .at = {0.15F, 0.2F}, .width = 0.2F, .clearance = 2.3F},
                    {.name = "milkBottle", .at = kComes.xy(), .scale = 0.75F});
  bottle->hide();
  const Ref<ParticleSystem> stream = bottle->child(0)->get<ParticleSystem>();
  Clip pour("pourTheMilk");
  pour.position(glass, {{0, glass->localPosition()}, {kArrives, Vec3{waitsAt}, Ease::easeOutCubic}})
      .position(bottle, {{0, kComes},
                         {kArrives, kComes},
                         {kIn, kPours, Ease::easeOutCubic},
                         {kFull + 0.2F, kPours},
                         {kGone, kComes + Vec3{2, 0}, Ease::easeInCubic}})
      .active(bottle, {{0, false}, {kArrives, true}, {kGone, false}})
      .scale(milk, {{0, {1, kEmpty, 1}}, {kIn + 0.2F, {1, kEmpty, 1}}, {kFull, {1, 1, 1}}})
      .position(milk, {{0, emptyAt}, {kIn + 0.2F, emptyAt}, {kFull, {0, 0}}})
      .event(kIn, [stream] { stream->play(); })
      .event(kFull, [stream] { stream->stop(); });
  const Obj holder = group(kStage, {.name = "milkPour"});
  animate(holder, std::move(pour));
  const auto poured = std::make_shared<bool>(false);
  props::cue(holder, std::move(when), [holder, poured] {
    if (*poured) return;
    *poured = true;
    holder->get<Animation>()->play("pourTheMilk");
  });
}

void blushWithTheSyrup(Obj syrup) {
  constexpr float kStep = 0.35F;  // s for the milk to take each spot's colour
  syrup->get<SpriteRenderer>()->masking = Masking::none;
  syrup->setAlpha(0);
  const Obj spots = syrup->find("spots");
  const auto piped = std::make_shared<int>(0);
  const int all = std::max(1, spots->childCount());
  for (const Obj& spot : spots->children()) {
    props::cue(
        syrup, [mask = spot->get<SpriteMask>()] { return mask->enabled(); },
        [syrup, piped, all] {
          // The first spots show the most: the very first already turns the milk a clear pink.
          const float to = std::sqrt(static_cast<float>(std::min(++*piped, all)) / static_cast<float>(all));
          tween::valueTo(
              syrup, {.from = std::min(1.F, syrup->alpha()), .to = to, .time = kStep, .onUpdate = [syrup](float alpha) {
                        syrup->setAlpha(alpha);
                      }});
        });
  }
}

}  // namespace scenes::fruit_drink
