#include "scenes/props/ice.h"

#include "art/drink.h"
#include "art/kitchen.h"
#include "scenes/props/counter.h"

namespace scenes::props {

Obj iceTray(Obj parent, const Pose& pose) {
  constexpr int kCells = 6;
  const Obj tray = sprite(parent, art::drink::iceTray, ordered(pose, kToolOrder));
  for (int cell = 0; cell < kCells; ++cell) {
    const Vec2 at{-0.78F + 0.52F * static_cast<float>(cell % 3) * 1.5F, cell < 3 ? 0.14F : -0.3F};
    sprite(tray, art::drink::iceCube, {.name = log::join("cell", cell), .at = at, .scale = 0.9F, .lift = 1 + cell / 3});
  }
  box(tray, {3, 1.6F}, {}, Starts::off);
  return tray;
}

Obj iceBowl(Obj parent, Landing landing, const Pose& pose) {
  const Obj bowl = sprite(parent, art::drink::iceBowlBack, ordered(pose, kToolOrder));
  sprite(bowl, art::kitchen::iceCubes, {.name = "block", .at = {0, -0.45F}, .lift = 1, .hidden = true});
  sprite(bowl, art::kitchen::iceCrushed, {.name = "crushed", .at = {0.05F, -0.6F}, .lift = 1, .hidden = true});
  aim(stream(bowl, {-1.5F, 0.55F}, {Flow::chunks, rgb(0xf2fbff)}), std::move(landing));
  sprite(bowl, art::drink::iceBowlFront, {.name = "front", .lift = kVesselDepth});
  shadow(bowl, -1.05F, 3.2F);
  box(bowl, {3.2F, 2.4F}, {}, Starts::off);
  return bowl;
}

}  // namespace scenes::props
