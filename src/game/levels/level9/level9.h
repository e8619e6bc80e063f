// The bakery. Every dish starts with the same batter; the scene's name then says what it becomes: a chocolate cake
// ("level7"), the same cake from the fuller batter ("level9"), or only the batter, which goes on to the rainbow slush
// ("level10"). The cakes are baked in an oven that never burns, covered in chocolate from the stove through the cone,
// and decorated.
#pragma once

#include <string>
#include <string_view>

#include "game/levels/cake/cake_level.h"

namespace game {

class level9 final : public CakeLevel {
 public:
  static constexpr float kBakeStep = 0.002F;  // of the bar, each frame the oven's button is held

  inline static Ref<level9> instance;
  static Ref<level9> Instance() { return instance; }

  level9();
  void onStart() override;
  // The oven only bakes: the bar fills while its button is held, and the cake shows as it fills.
  void onFrame() override;

  // After the batter, in the scene that only makes the batter.
  Routine level10Part2();

 private:
  // The scenes whose batter becomes a cake in the tray.
  static bool bakesCake(std::string_view scene) { return scene == "level7" || scene == "level9"; }

  Routine afterWater() override;
  Routine afterWhisk() override;
  Routine afterBatter() override { return OvenCome(); }
  Routine afterBaking() override { return stoveCome(); }
  void ovenArrives() override;
  Obj pipedLayer() const override { return tray->child(kTrayCoat); }
  Obj spotHolder() const override { return pipedLayer()->child(0); }
  Vec3 coneExit() const override { return {3.59F, -10.41F}; }
  Routine coneDone() override;
  Obj coneAimsAt() const override { return tray; }

  std::string scene_;  // the one this level was opened in, which replay opens again
};

class level9DragTool final : public CakeDragTool {
  CakeLevel& cake() const override { return *level9::instance; }
};

class level9Collider final : public ItemCollider {
  RecipeLevel& level() const override { return *level9::instance; }
};

}  // namespace game
