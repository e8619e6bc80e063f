// The fixture for the kitchen's families: a kitchen room under the scene name of a dish, with what a test adds to it,
// and the few words its tests use.
#pragma once

#include <functional>
#include <string>

#include "game/levels/kitchen/kitchen.h"
#include "scenes/diner/kitchen/kitchen_room.h"
#include "support/world_test.h"

namespace game {

class KitchenTest : public WorldTest {
 protected:
  // Opens a kitchen scene of that name; `build` adds the test's things once the room stands.
  void openKitchen(const std::string& name, const std::function<void(levelFries&)>& build = {}) {
    scenes.scenes.push_back({.id = "test/" + name, .name = name, .build = [build] {
                               const auto room = scenes::kitchen::kitchenRoom();
                               quietOpenings(*room.level);
                               if (build) build(*room.level);
                             }});
    world().open(*scenes.byId("test/" + name));
    level = levelFries::instance;
    frames();
    level = levelFries::instance;
  }

  // The dishes' first steps do nothing, unless the test says otherwise.
  static void quietOpenings(levelFries& kitchen) {
    for (kitchen::StepLink* link :
         {&kitchen.steps.potatoCome, &kitchen.steps.cuttingBoardCome2, &kitchen.steps.bowl5Come,
          &kitchen.steps.meatCome, &kitchen.steps.knifeCome3, &kitchen.steps.knifeCome4}) {
      *link = [] { return nothing(); };
    }
  }
  static Routine nothing() { co_return; }

  // A thing that a finger can carry, at a place of the stage.
  static Obj item(std::string name, Vec3 at, bool frozen = false) {
    const Obj made = scenes::sprite(scenes::kStage, kSquare, {.name = std::move(name), .at = at});
    made->add<BoxShape>();
    return scenes::kitchen::kitchenItem(made, {.frozen = frozen});
  }
  // A target with a shape that is off, and layers as its children.
  static Obj target(std::string name, Vec3 at, int layers = 0) {
    const Obj made = scenes::sprite(scenes::kStage, kSquare, {.name = std::move(name), .at = at});
    made->add<BoxShape>()->setEnabled(false);
    made->add<Body>();
    for (int i = 0; i < layers; ++i) scenes::sprite(made, kSquare, {.name = "layer" + std::to_string(i)});
    return made;
  }

  float bar() const { return level->statusSlider->value(); }
  bool barShown() const { return level->statusSlider->object()->active(); }

  Ref<levelFries> level;
};

}  // namespace game
