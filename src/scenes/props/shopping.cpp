/*
 * Draws a basket in two layers with room between them, and a list whose lines each hold a picture
 * and a hidden tick. The caller finds a tick by its child index, so the order in which the list's
 * children are made matters.
 */
#include "scenes/props/shopping.h"

#include <algorithm>
#include <string>

#include "art/kitchen.h"

namespace scenes::props {
namespace {

constexpr float kLineHeight = 0.5F;
constexpr float kFirstLine = 1.21F;
constexpr float kPictureSize = 0.5F;  // each picture fits a square this big, and fills its line

}  // namespace

Obj basket(Obj parent, const Pose& pose) {
  const Obj basket = sprite(parent, art::kitchen::basketBack, pose);
  sprite(basket, art::kitchen::basketFront, {.at = {0, -0.1F}, .lift = 10});
  box(basket, {3.6F, 3.2F}, {0, -0.2F}, Starts::off);
  return basket;
}

Obj shoppingList(Obj parent, const List<Sprite>& items, const Pose& pose) {
  const Obj list = sprite(parent, art::kitchen::shoppingList, pose);
  // Lines run downwards from the first: 1.21, 0.71, 0.21 and so on.
  const auto lineY = [](int i) { return kFirstLine - kLineHeight * static_cast<float>(i); };
  for (int i = 0; i < items.count(); ++i) {
    sprite(list, art::kitchen::listTick,
           {.name = "tick" + std::to_string(i),
            .at = {0.72F, lineY(i) + 0.05F},
            .scale = 0.7F,
            .lift = 2,
            .hidden = true});
  }
  // A loop of its own, because adding pictures among the ticks would break the match between child
  // index and item.
  for (int i = 0; i < items.count(); ++i) {
    // The longer side sets the scale, so a picture of 2 by 4 is scaled by 0.125 and shown at 0.25
    // by 0.5, with its proportions kept.
    const Vec2 size = boundsOf(*items[i]).size();
    sprite(list, items[i], {.at = {-0.45F, lineY(i)}, .scale = kPictureSize / std::max(size.x, size.y), .lift = 1});
  }
  return list;
}

}  // namespace scenes::props
