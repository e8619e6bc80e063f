// The chocolate-covered cake. The shelf is tidied and a batter with cheese in it is baked straight away; then
// chocolate and oil melt on the stove, a spoon carries two spoonfuls into the cone, and the cone covers the cake with
// it before it is decorated.
#pragma once

#include "game/levels/cake/cake_level.h"

namespace game {

class level7 final : public CakeLevel {
 public:
  static constexpr int kShelfItems = 6;

  inline static Ref<level7> instance;
  static Ref<level7> Instance() { return instance; }

  level7();
  void onStart() override;

 private:
  Routine afterWater() override { return plateCheezCome(); }
  Routine afterBatter() override { return OvenCome(); }
  Routine afterBaking() override { return stoveCome(); }
  void ovenArrives() override;
  Obj replacedByMilk() const override { return plateCheez; }
  Obj pipedLayer() const override { return tray->child(kTrayCoat); }
  Obj spotHolder() const override { return pipedLayer()->child(0); }
  Vec3 coneExit() const override { return {3.59F, -10.41F}; }
  Routine coneDone() override;
  Obj coneAimsAt() const override { return tray; }
};

class level7DragTool final : public CakeDragTool {
  CakeLevel& cake() const override { return *level7::instance; }
};

class level7Collider final : public ItemCollider {
  RecipeLevel& level() const override { return *level7::instance; }
};

}  // namespace game
