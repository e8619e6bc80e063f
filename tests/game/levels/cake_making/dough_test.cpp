// The full dough's held stove and its stirred pan, on the real scene: the stove is done only when it is let go with
// the bar full, a quick second press fills it twice as fast, and the pan's stirring finishes once.
#include "game/levels/cake_making/cake_making.h"

#include "scenes/catalogue.h"
#include "support/world_test.h"

namespace game {
namespace {

class DoughTest : public WorldTest {
 protected:
  void SetUp() override {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
    world().open(*scenes.byId("bakery/dough"));
    level = CakeMakingManager::instance;
    run(3);
    becomeDraggable(level->cream.FryPan);  // as the cream bowl's pour leaves it
    level->cream.stoveButton->show();
    level->statusSlider->object()->show();
  }

  float bar() const { return level->statusSlider->value(); }

  Ref<CakeMakingManager> level;
};

TEST_F(DoughTest, TheStoveIsDoneOnlyWhenLetGoWithTheBarFull) {
  CreamChain& cream = level->cream;
  cream.TurnOnStove();
  run(5);
  cream.TurnOffStove();
  run(1);
  const float half = bar();
  EXPECT_NEAR(half, 0.51F, 0.02F);  // the loop that was waiting adds one more step
  EXPECT_TRUE(cream.stoveButton->shown());
  cream.TurnOnStove();
  run(4.5F);
  EXPECT_GE(bar(), CakeMakingManager::kBarDone);
  EXPECT_TRUE(cream.stoveButton->shown()) << "held on, it is not done yet";
  cream.TurnOffStove();
  run(1);
  EXPECT_FALSE(cream.stoveButton->shown());
  EXPECT_FALSE(level->statusSlider->object()->shown());
  EXPECT_TRUE(level->spoon->shown());
}

TEST_F(DoughTest, AQuickSecondPressFillsTwiceAsFast) {
  CreamChain& cream = level->cream;
  cream.TurnOnStove();
  run(1);
  cream.TurnOffStove();
  frames(1);
  cream.TurnOnStove();  // while the first loop still waits for its tick
  const float before = bar();
  run(2);
  EXPECT_NEAR(bar() - before, 0.4F, 0.03F);
  cream.TurnOffStove();
}

TEST_F(DoughTest, ThePansStirringFinishesOnce) {
  CreamChain& cream = level->cream;
  const Obj stirred = cream.FryPan->child(CreamChain::kPanStirred);
  while (stirred->alpha() < CreamChain::kPanStirDone) cream.SpoonTouch2();
  run(1);
  const Vec3 away = level->spoon->position();
  for (int i = 0; i < 5; ++i) cream.SpoonTouch2();
  run(1);
  EXPECT_TRUE(isNear(level->spoon->position(), away));
  EXPECT_TRUE(isNear(cream.CreamShape->position(), CreamChain::kPlaces.shapeIn));
}

}  // namespace
}  // namespace game
