// The doll cake. The shelf is tidied, the batter is topped with a cream and a fruit and baked, and the cake becomes
// the skirt of a doll: the cone pipes it on, spot by spot, before it is decorated.
#pragma once

#include "game/levels/cake_steps/cake_level.h"

namespace game {

class level6 final : public CakeLevel {
 public:
  static constexpr int kShelfItems = 9;
  enum DollChild { kDress = 1, kSpots };
  static constexpr Vec3 kConeWaits{-3.59F, -0.41F};  // beside the doll, to be picked up
  // The milk is tipped over the bowl with its mouth down, so that it is seen to pour.
  static constexpr float kMilkInHand = 110;
  // The tools come in at the bowl's right, and the sugar a little further.
  inline static constexpr BatterStage::Places kBatterPlaces{.powder = {4, -1},
                                                            .powderAway = {3.72F, -11.42F},
                                                            .jug = {4, -1},
                                                            .jugAway = {4, -11},
                                                            .powder2 = {4, -1},
                                                            .powder2Rest = {4, -1},
                                                            .beforeMilkAway = {4, -11.37F},
                                                            .milk = {4, -0.54F},
                                                            .milkAway = {3.07F, -11.37F},
                                                            .egg = {3.07F, -1.2F},
                                                            .sugar = {4.1F, -0.54F},
                                                            .sugarRest = {4.1F, -0.54F},
                                                            .sugarAway = {3.07F, -10.54F},
                                                            .whisk = {5.07F, -0.8F},
                                                            .whiskAway = {3.07F, -10.54F},
                                                            .milkLean = {kMilkInHand, -60},
                                                            .whiskAtRest = -51,
                                                            .bowlScale = 0.6F,
                                                            .bowlAtRest = 0};

  inline static Ref<level6> instance;
  static Ref<level6> Instance() { return instance; }

  Obj zoomInDoll;  // the close-up, with the doll in it
  // Where the close-up is in view, and where it waits below and goes; the scene reads them too.
  static constexpr Vec3 kCloseUp{2.55F, 0.02F};
  static constexpr Vec3 kCloseUpGone{2.55F, -10.02F};
  // The close-up starts over the baked cake in its tin, its dome as wide as the cake.
  static constexpr float kTurnedOutScale = 0.5F;
  static constexpr Vec3 kTurnedOutRise{0, -0.6F};
  // The dressed doll, where she comes straight from the tin: her skirt over the cake in it, as wide as it.
  static constexpr float kDressedFromScale = 0.6F;
  static constexpr Vec3 kDressedRise{0, 0.9F};
  Obj doll;

  level6();
  void onStart() override;

  Routine coneCome();
  Routine coneDone();
  Routine dressedDollComes();
};

class level6DragTool final : public CakeDragTool {
  CakeLevel& cake() const override { return *level6::instance; }
};

class level6Collider final : public ColliderOf<level6> {};

}  // namespace game
