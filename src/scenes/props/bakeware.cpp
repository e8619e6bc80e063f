/*
 * Places kitchen sprites picked by index, and gives a dessert cup its rim as a child lifted by 8,
 * so contents with a smaller lift draw behind it.
 */
#include "scenes/props/bakeware.h"

#include "art/kitchen.h"

namespace scenes::props {
namespace {

constexpr Vec2 kRimPlace{0, 0.1F};
constexpr int kRimLift = 8;

}  // namespace

Obj bottleRack(Obj parent, const Pose& pose) {
  return sprite(parent, art::kitchen::bottleRack, pose);
}

Obj glazeBottle(Obj parent, int glaze, const Pose& pose) {
  return sprite(parent, art::kitchen::glazePot.at(glaze), pose);
}

Obj dessertCup(Obj parent, int colour, const Pose& pose) {
  const Obj cup = sprite(parent, dessertCupPicture(colour), pose);
  sprite(cup, dessertCupRim(colour), {.at = kRimPlace, .lift = kRimLift});
  return cup;
}

// `colour` must be from 0 to kDessertCups - 1, as it is used unchecked.
Sprite dessertCupPicture(int colour) {
  return art::kitchen::dessertCup[colour];
}

Sprite dessertCupRim(int colour) {
  return art::kitchen::dessertCupRim[colour];
}

}  // namespace scenes::props
