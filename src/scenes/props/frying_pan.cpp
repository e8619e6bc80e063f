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

FryingPan fryingPan(Obj stove, Vec2 foot, int order, Obj oil, int places, float size) {
  const Vec2 middle = foot + kFootToMiddle;
  FryingPan made{.pan = sprite(stove, art::kitchen::fryingPan, {.name = "pan", .at = middle, .order = order})};
  oil->setLocalPosition(middle + kOilInPan);
  oil->setOrder(order + 1);
  const int perRow = (places + 1) / 2;
  const float step = kInside.x / static_cast<float>(perRow);
  const float scale = std::min(1.0F, step / size);
  for (int i = 0; i < places; ++i) {
    const bool back = i < perRow;
    const float x = (static_cast<float>(i % perRow) + 0.5F) * step - kInside.x / 2 + (back ? -0.1F : 0.1F);
    made.places.push_back(group(made.pan, {.at = {x, back ? kInside.y / 4 : -kInside.y / 4}, .scale = scale}));
  }
  return made;
}

}  // namespace scenes::props
