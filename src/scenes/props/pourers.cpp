#include "scenes/props/pourers.h"

#include "scenes/props/counter.h"

namespace scenes::props {
namespace {

// A little smaller than the pictures, so that a pourer tipped where it stands does not reach its target yet.
constexpr Vec2 kGrip{1.9F, 2.5F};

}  // namespace

Obj pourer(Obj parent, const Ingredient& ingredient, Landing landing, const Pose& pose) {
  const Obj item = group(parent, ordered(pose, kToolOrder));
  aim(stream(item, ingredient.spout, ingredient.flow), std::move(landing));
  sprite(item, ingredient.picture, {.scale = {ingredient.mirrored ? -1.0F : 1.0F, 1}});
  shadow(item, boundsOf(ingredient.picture).min.y + 0.1F, 2.3F);
  box(item, kGrip, {}, Starts::off);
  return item;
}

Obj iceBag(Obj parent, Landing landing, const Pose& pose) {
  const Obj bag = sprite(parent, art::kitchen::iceBag, ordered(pose, kToolOrder));
  sprite(bag, art::kitchen::iceCubes);
  sprite(bag, art::kitchen::iceCrushed, {.alpha = 0});
  aim(stream(bag, {0.15F, 1.3F}, {Flow::chunks, rgb(0xf2fbff)}), std::move(landing));
  shadow(bag, -1.33F, 2.6F);
  box(bag, {2.3F, 2.7F}, {}, Starts::off);
  return bag;
}

}  // namespace scenes::props
