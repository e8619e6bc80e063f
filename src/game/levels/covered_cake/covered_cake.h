// The chocolate-covered cake. The shelf is tidied and a batter with cheese in it is baked straight away; then
// chocolate and oil melt on the stove, a spoon carries two spoonfuls into the cone, and the cone covers the cake with
// it before it is decorated.
#pragma once

#include "game/levels/cake_steps/cake_level.h"

namespace game {

class level7 final : public CakeLevel {
 public:
  static constexpr int kShelfItems = 6;
  static constexpr int kCheeseInBowl = BatterStage::kPowder2Layer;
  // The milk is tipped over the bowl with its mouth down, so that it is seen to pour.
  inline static constexpr BatterStage::Places kBatterPlaces = [] {
    BatterStage::Places places = BatterStage::besideTheBowl(37);
    places.milkLean = {110, -60};
    return places;
  }();

  inline static Ref<level7> instance;
  static Ref<level7> Instance() { return instance; }

  // The finished dome starts over the covered cake in its tin, as wide as it, and comes to be decorated.
  // The tin comes back this much larger for its coat, as close as the dome is decorated.
  static constexpr float kCoatedCloser = 2.0F;
  static constexpr float kTurnedOutScale = 1.0F;
  static constexpr Vec3 kTurnedOutRise{0, 0.1F};
  static constexpr Vec3 kDecorated{0.16F, -1.03F};

  level7();
  void onStart() override;
  Routine coneDone();
};

class level7DragTool final : public CakeDragTool {
  CakeLevel& cake() const override { return *level7::instance; }
};

class level7Collider final : public ColliderOf<level7> {};

}  // namespace game
