/*
 * Lays out the pan, the oil and two rows of places in the stove's own space, all growing with one
 * scale from the pan's foot.
 */
#include "scenes/props/frying_pan.h"

#include <algorithm>

#include "art/kitchen.h"

namespace scenes::props {
namespace {

constexpr Vec2 kFootToMiddle{0, 1};
constexpr Vec2 kOilInPan{0, 0.06F};
constexpr Vec2 kInside{2.9F, 0.8F};  // what the oil covers

}  // namespace

Sprite panOil() {
  return art::kitchen::panOil;
}

FryingPan fryingPan(Obj stove, Vec2 foot, int order, Obj oil, int places, float size, float scale) {
  const Vec2 middle = foot + kFootToMiddle * scale;
  FryingPan made{
      .pan = sprite(stove, art::kitchen::fryingPan, {.name = "pan", .at = middle, .scale = scale, .order = order})};
  oil->setLocalPosition(middle + kOilInPan * scale);
  oil->setScale(scale);
  oil->setOrder(order + 1);
  // Rounded up, so that an odd place goes to the back row: 5 places make 3 behind and 2 in front.
  const int perRow = (places + 1) / 2;
  const float step = kInside.x / static_cast<float>(perRow);
  // Things wider than their share of the row are shrunk, but small ones are never enlarged: with 3
  // in a row the step is about 0.97, so a size of 1.2 gets a scale of about 0.81.
  const float fit = std::min(1.0F, step / size);
  const Obj holder = scale == 1 ? made.pan : stove;
  const Vec2 origin = scale == 1 ? Vec2{} : middle;
  for (int i = 0; i < places; ++i) {
    const bool back = i < perRow;
    const float x = (static_cast<float>(i % perRow) + 0.5F) * step - kInside.x / 2 + (back ? -0.1F : 0.1F);
    const Vec2 at = origin + Vec2{x, back ? kInside.y / 4 : -kInside.y / 4} * scale;
    made.places.push_back(group(holder, {.at = at, .scale = fit * scale, .order = order}));
  }
  return made;
}

}  // namespace scenes::props
