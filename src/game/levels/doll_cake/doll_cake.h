// The doll cake. The shelf is tidied, the batter is topped with a cream and a fruit and baked, and the cake becomes
// the skirt of a doll: the cone pipes it on, spot by spot, before it is decorated.
#pragma once

#include "game/levels/cake_steps/cake_level.h"

namespace game {

class level6 final : public CakeLevel {
 public:
  static constexpr int kShelfItems = 9;
  enum DollChild { kDress = 1, kSpots };

  inline static Ref<level6> instance;
  static Ref<level6> Instance() { return instance; }

  Obj zoomInDoll;  // the close-up, with the doll in it
  Obj doll;

  level6();
  void onStart() override;

  Routine coneCome();
  Routine coneDone();
};

class level6DragTool final : public CakeDragTool {
  CakeLevel& cake() const override { return *level6::instance; }
};

class level6Collider final : public ItemCollider {
  RecipeLevel& level() const override { return *level6::instance; }
};

}  // namespace game
