// The fixture for a recipe level on its real scene, opened at the step in question: what its tests press, carry and
// wait for.
#pragma once

#include <functional>
#include <string_view>

#include "game/recipe/drag_tool.h"
#include "scenes/catalogue.h"
#include "support/world_test.h"

namespace game {

// `Level` is the level's class; `kPatience` is how many frames a wait may take before the test fails.
template <class Level, int kPatience = 3000>
class LevelTest : public WorldTest {
 protected:
  void openAt(Routine (Level::*step)(), std::string_view scene) {
    open(scene);
    level->openWith(step);
    run(5);
  }
  // The same, at a step of one of the level's stages.
  template <class Stage>
  void openAt(Stage Level::*stage, Routine (Stage::*step)(), std::string_view scene) {
    open(scene);
    level->openWith((*level).*stage, step);
    run(5);
  }
  // The same, at a step of a stage of a part that the level owns.
  template <class Part, class Stage>
  void openAt(Part Level::*part, Stage Part::*stage, Routine (Stage::*step)(), std::string_view scene) {
    open(scene);
    level->openWith((*level).*part.*stage, step);
    run(5);
  }

  // The number of frames that it took.
  static int runUntil(const std::function<bool()>& done, int patience = kPatience) {
    int count = 0;
    for (; !done() && count < patience; ++count) frames();
    EXPECT_TRUE(done());
    return count;
  }

  static void carry(Obj item, Vec3 to) {
    press(item->position());
    moveTo(to);
  }
  static void letGo() { release(pointer().position()); }
  static int coins() { return prefs().getInt("TotalCoins"); }
  static bool isArmed(Obj thing) { return thing->get<Shape>()->enabled(); }
  static bool isFrozen(Obj item) { return item->get<DragTool>()->isStop; }
  float bar() const { return level->statusSlider->value(); }

  Ref<Level> level;

 private:
  void open(std::string_view scene) {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
    world().open(*scenes.byId(scene));
    level = Level::instance;
  }
};

}  // namespace game
