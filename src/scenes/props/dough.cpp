/*
 * Builds the dough tools at kToolOrder, unless a pose has its own order, and the clip that kneads
 * with the hands.
 */
#include "scenes/props/dough.h"

#include "art/kitchen.h"
#include "scenes/props/counter.h"

namespace scenes::props {

Obj kneadingHands(Obj parent, const Pose& pose) {
  const Obj hands = group(parent, ordered(pose, kToolOrder));
  // The picture must stay the first child, since kneading() moves child 0 and leaves the holder
  // alone.
  sprite(hands, art::kitchen::kneadingHands);
  box(hands, {3.2F, 2}, {0, -0.3F}, Starts::off);
  return hands;
}

Obj rollingPin(Obj parent, const Pose& pose) {
  const Obj pin = group(parent, ordered(pose, kToolOrder));
  sprite(pin, art::kitchen::rollingPin);
  shadow(pin, -0.5F, 3.6F);
  box(pin, {4.4F, 1}, {}, Starts::off);
  return pin;
}

Clip kneading(std::string name, Obj hands, Obj dough) {
  const Obj palms = hands->child(0);
  // At 0.25 s the palms are 0.18 lower while the dough is 1.06 wide and 0.92 high; both are back
  // at 0.5 s. The scale keys are absolute, so the dough must rest at scale 1.
  return Clip(std::move(name))
      .position(palms, {{0, {}}, {0.25F, {0, -0.18F}, Ease::easeOutQuad}, {0.5F, {}}})
      .scale(dough, {{0, Vec3::all(1)}, {0.25F, {1.06F, 0.92F, 1}, Ease::easeOutQuad}, {0.5F, Vec3::all(1)}})
      .looping();
}

Obj ringCutter(Obj parent, const Pose& pose) {
  const Obj cutter = sprite(parent, art::kitchen::cutter, ordered(pose, kToolOrder));
  box(cutter, {1.6F, 1.4F}, {}, Starts::off);
  return cutter;
}

}  // namespace scenes::props
