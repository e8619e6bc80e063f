#include "scenes/props/fruits.h"

#include "art/kitchen.h"
#include "scenes/props/counter.h"

namespace scenes::props {
namespace {

constexpr Vec2 kFirstCut{0.72F, 0};
constexpr Vec2 kSecondCut{-0.24F, 0};
constexpr int kArrowOrder = 58;

}  // namespace

Obj cuttingBoard(Obj parent, const Pose& pose) {
  const Obj board = group(parent, ordered(pose, kApplianceOrder));
  sprite(board, art::kitchen::cuttingBoard, {.at = {0, -0.7F}});
  box(board, {5.6F, 3.6F}, {-0.2F, -0.3F}, Starts::off);
  return board;
}

Obj plate(Obj parent, const Pose& pose) {
  const Obj dish = sprite(parent, art::kitchen::plate, pose);
  group(dish, {.name = "serving"});
  shadow(dish, -0.82F, 3.6F);
  return dish;
}

Obj fruitToCut(Obj board, const Fruit& fruit, SetAside aside, Vec2 destination) {
  // The move itself is short. The fruit is drawn so far from its object that the shrinking carries it the rest of the
  // way.
  const Vec2 rest = destination - kCuttingPlace - (aside.place - aside.start);
  const Vec2 offset{rest.x / (aside.scale.x - 1), rest.y / (aside.scale.y - 1)};
  const Obj holder = group(board, {.name = "fruitHolder", .at = kCuttingPlace - aside.start - offset});
  const Obj entry = group(holder, {.name = "fruit", .at = aside.start});

  const Obj body = group(entry, {.name = "body", .tag = "Finish", .at = kSecondCut * -1});
  for (const Picture& piece : fruit.pieces) sprite(body, piece, {.at = offset + kSecondCut});
  box(body, {3, 2.8F}, offset + kSecondCut);

  const Obj arrows = group(entry, {.name = "arrows", .at = offset + kFirstCut, .order = kArrowOrder});
  for (const float y : {0.76F, 0.0F, -0.76F}) sprite(arrows, art::kitchen::arrowWhite, {.at = {0, y}});
  return entry;
}

Obj slices(Obj parent, const std::vector<Fruit>& fruits, const std::vector<Vec2>& places, const Pose& pose) {
  const Obj first = sprite(parent, fruits.front().slice, pose);
  for (std::size_t i = 0; i < places.size(); ++i) {
    sprite(first, fruits[(i + 1) % fruits.size()].slice, {.at = places[i], .angle = i % 2 == 0 ? 20.0F : -25.0F});
  }
  return first;
}

}  // namespace scenes::props
