// What another level may ask of the diner's kitchen: the roll cake's collider sends a bowl that reaches a fridge into
// the kitchen's fridge. Only a running kitchen answers. It names itself as its scene starts, and the name reads as
// empty once that scene has ended, so in any other scene the call finds no kitchen and is skipped.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

class KitchenCalls {
 public:
  // The kitchen of the running scene, or none.
  static KitchenCalls* running() { return dynamic_cast<KitchenCalls*>(running_.get()); }

  virtual void putBowlInfridgeFun() = 0;
  virtual Obj hintHand() const = 0;

 protected:
  KitchenCalls() = default;
  KitchenCalls(const KitchenCalls&) = default;
  ~KitchenCalls() = default;
  static void nameRunning(RecipeLevel& kitchen) { running_ = &kitchen; }

 private:
  inline static Ref<RecipeLevel> running_;
};

}  // namespace game
