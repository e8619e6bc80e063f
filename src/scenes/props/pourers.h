// The pantry: sacks, jugs and tins that are tipped over a target.
//
//   level.milk = item(props::pourer(kStage, props::kMilk, props::intoBowl(level.bowl), {.name = "milk", .at = ...}));
#pragma once

#include "art/kitchen.h"
#include "scenes/props/streams.h"

namespace scenes::props {

struct Ingredient {
  Picture picture;
  Vec2 spout;  // the lip that it pours over when it is tipped to the left
  Flow flow;
  bool mirrored = false;

  // The same, for a step that tips it to the right.
  constexpr Ingredient tippedRight() const { return {picture, {-spout.x, spout.y}, flow, !mirrored}; }
};

inline constexpr Ingredient kFlour{art::kitchen::flour, {-0.4F, 1.05F}, {Flow::powder, rgb(0xfffdf7)}};
inline constexpr Ingredient kCustardPowder{art::kitchen::custardTin, {-0.45F, 1}, {Flow::powder, rgb(0xffd45e)}};
inline constexpr Ingredient kBerryPowder{art::kitchen::berryPowder, {-0.35F, 1.05F}, {Flow::powder, rgb(0xff9cc0)}};
inline constexpr Ingredient kSugar{art::kitchen::sugar, {-0.4F, 0.95F}, {Flow::grains, rgb(0xfff4fa)}};
inline constexpr Ingredient kWater{art::kitchen::waterJug, {-1.05F, 1.25F}, {Flow::liquid, rgb(0x8fdcff)}};
inline constexpr Ingredient kMilk{art::kitchen::milk, {-0.15F, 1.48F}, {Flow::liquid, rgb(0xffffff)}};

// Child 0 is the stream. Its box shape is off.
Obj pourer(Obj parent, const Ingredient& ingredient, Landing landing, const Pose& pose);

// A bag of ice cubes for the hammer: child 0 is the cubes, 1 the crushed ice, unseen, and 2 the stream of a tip to the
// right. Its box shape is off.
Obj iceBag(Obj parent, Landing landing, const Pose& pose);

}  // namespace scenes::props
