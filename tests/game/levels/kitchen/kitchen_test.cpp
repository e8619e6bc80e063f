#include "game/levels/kitchen/kitchen.h"

#include <gmock/gmock.h>

#include "kitchen_fixture.h"

namespace game {
namespace {

Routine noted(std::string& started, std::string step) {
  started = std::move(step);
  co_return;
}

// Each dish opens on its own first step, a tenth of a second in, and its panel's Next leads to the scene after it.
TEST_F(KitchenTest, EachDishOpensOnItsFirstStepAndLeadsOn) {
  struct Case {
    const char* scene;
    const char* firstStep;
    const char* next;
  };
  for (const Case& each : {Case{"level1", "potatoCome", "level2"}, Case{"level2", "cuttingBoardCome2", "level3"},
                           Case{"level3", "bowl5Come", "level4"}, Case{"level5", "meatCome", "level6"},
                           Case{"level6", "knifeCome3", "level7"}, Case{"level8", "knifeCome4", "level9"},
                           Case{"level9", "potatoCome", "level10"}}) {
    SCOPED_TRACE(each.scene);
    std::string started;
    openKitchen(each.scene, [&started](levelFries& kitchen) {
      for (kitchen::StepLink* link :
           {&kitchen.steps.potatoCome, &kitchen.steps.cuttingBoardCome2, &kitchen.steps.bowl5Come,
            &kitchen.steps.meatCome, &kitchen.steps.knifeCome3, &kitchen.steps.knifeCome4}) {
        *link = [&started, link] { return noted(started, std::string(link->name())); };
      }
    });
    run(0.05F);
    EXPECT_EQ(started, "");
    run(0.1F);
    EXPECT_EQ(started, each.firstStep);
    EXPECT_EQ(levelFries::nextAfter(each.scene), each.next);
  }
}

// Elsewhere the controller cooks nothing, and Next goes nowhere.
TEST_F(KitchenTest, AnotherSceneStartsNothing) {
  openKitchen("level4");
  run(1);
  EXPECT_EQ(level->dish(), levelFries::Dish::none);
  level->Next();
  frames(2);
  EXPECT_EQ(sceneName(), "level4");
}

// The roll cake's bowl reaches the kitchen's fridge only while a kitchen runs: once its scene has ended there is none.
TEST_F(KitchenTest, OnlyARunningKitchenAnswersAnotherLevel) {
  addScenes({"test/elsewhere"});
  openKitchen("level9");
  EXPECT_EQ(KitchenCalls::running(), static_cast<KitchenCalls*>(level.get()));
  world().open(*scenes.byId("test/elsewhere"));
  frames();
  EXPECT_EQ(KitchenCalls::running(), nullptr);
}

}  // namespace
}  // namespace game
