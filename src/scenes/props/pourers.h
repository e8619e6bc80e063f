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
  // A bottle is drawn in parts: what it holds, which goes down as it pours, with its bottom at `contentsAt`; a label in
  // front of that; and a cap that is off once it pours.
  Picture contents{};
  Vec2 contentsAt{};
  Picture front{};
  Picture cap{};
  // How far it is drawn tipped while it pours, where the hand tips it less: a bottle pours mouth down.
  float pourLean = 0;

  // The same, for a step that tips it to the right.
  constexpr Ingredient tippedRight() const {
    Ingredient right = *this;
    right.spout.x = -spout.x;
    right.mirrored = !mirrored;
    return right;
  }
};

inline constexpr Ingredient kFlour{art::kitchen::flour, {-0.4F, 1.05F}, {Flow::powder, rgb(0xfffdf7)}};
inline constexpr Ingredient kCustardPowder{art::kitchen::custardTin, {-0.45F, 1}, {Flow::powder, rgb(0xffd45e)}};
inline constexpr Ingredient kBerryPowder{art::kitchen::berryPowder, {-0.35F, 1.05F}, {Flow::powder, rgb(0xff9cc0)}};
inline constexpr Ingredient kSugar{art::kitchen::sugar, {-0.4F, 0.95F}, {Flow::grains, rgb(0xfff4fa)}};
inline constexpr Ingredient kWater{art::kitchen::waterJug, {-1.05F, 1.25F}, {Flow::liquid, rgb(0x8fdcff)}};
inline constexpr Ingredient kMilk{.picture = art::kitchen::milkBottle,
                                  .spout = {-0.12F, 1.42F},
                                  .flow = {Flow::liquid, rgb(0xffffff)},
                                  .contents = art::kitchen::milkBottleMilk,
                                  .contentsAt = {0, -1.43F},
                                  .front = art::kitchen::milkBottleLabel,
                                  .cap = art::kitchen::milkBottleCap,
                                  .pourLean = 130};

// Child 0 is the stream. Its box shape is off.
Obj pourer(Obj parent, const Ingredient& ingredient, Landing landing, const Pose& pose);
// Makes a vessel drawn in parts empty as it pours: its contents, whose bottom is their pivot and which stand so high
// when full, go down, and its cap comes off.
void drains(Obj vessel, Ref<ParticleSystem> stream, Obj contents, float height, Obj cap = {});
// A bottle's contents go down as this layer of what it pours into comes up; without it, as it pours.
void drainsInto(Obj pourer, Obj layer);
// A bottle brought back for another pour is full again, its cap on.
void refill(Obj pourer);

// A bag of ice cubes for the hammer: child 0 is the cubes, 1 the crushed ice, unseen, and 2 the stream of a tip to the
// right. Its box shape is off.
Obj iceBag(Obj parent, Landing landing, const Pose& pose);

}  // namespace scenes::props
