#include "scenes/sweets/fruit_drink/at_the_stove.h"

#include <cmath>

#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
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

}  // namespace scenes::fruit_drink
