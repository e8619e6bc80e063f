// The one-tray oven on its real scene: how long the heat takes to spoil a cake, that the first ending wins, and where
// a baked cake leads by the stored choice of level.
#include "game/levels/cake_making/oven.h"

#include <cmath>
#include <functional>
#include <string>

#include "scenes/catalogue.h"
#include "support/world_test.h"

namespace game {
namespace {

class OvenTest : public WorldTest {
 protected:
  void open(int baked = 0) {
    restart();
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
    prefs().setInt(OvenManager::kBakedKey, baked);
    world().open(*scenes.byId("bakery/oven"));
    oven = CakeMakingManager1::instance;
    run(1.5F);
    oven->OvenTouch(oven->Shape3, oven->Oven);
    run(1.2F);  // the oven's button comes, and the heat starts to sink
  }

  // Steps until the condition holds, and tells in how many heat steps of the oven it did.
  static int ticksUntil(const std::function<bool()>& done) {
    int count = 0;
    for (; !done() && count < 60 * 60; ++count) frames();
    EXPECT_TRUE(done());
    return static_cast<int>(std::lround(static_cast<float>(count) / (OvenManager::kTick * kFramesPerSecond)));
  }

  Ref<CakeMakingManager1> oven;
};

TEST_F(OvenTest, HeldWithoutPauseItBurnsOnTheTwentyFirstStepAndTheSceneStandsStill) {
  open();
  oven->statusSlider->setValue(0.7F);  // the burn comes with the cake baked, and still only burns it
  oven->TurnOnStove();
  const float heat = oven->NewBar->value();
  const int ticks = ticksUntil([&] { return !oven->NewBar->object()->shown(); });
  EXPECT_NEAR(static_cast<float>(ticks), (OvenManager::kBurnt - heat) / OvenManager::kHeating, 1.5F);
  EXPECT_NEAR(oven->statusSlider->value() - 0.7F, static_cast<float>(ticks) * OvenManager::kBaking, 0.015F);
  oven->TurnOffStove();
  run(3);
  EXPECT_TRUE(oven->Burntpanel->shown());
  EXPECT_FALSE(oven->isDone);
  EXPECT_EQ(world().timeScale, 0);
  EXPECT_EQ(prefs().getInt(OvenManager::kBakedKey), 0);
  EXPECT_EQ(world().scene()->id, "bakery/oven");

  oven->skip();
  frames(2);
  EXPECT_EQ(world().timeScale, 1);
  EXPECT_EQ(prefs().getInt(OvenManager::kBakedKey), 1);
  EXPECT_EQ(world().scene()->id, "sweets/slush");
}

TEST_F(OvenTest, LeftAloneItGoesColdAndEveryWayOutLetsTimeRunAgain) {
  open();
  const float heat = oven->NewBar->value();
  const int ticks = ticksUntil([&] { return oven->UnbakePanel->shown(); });
  EXPECT_NEAR(static_cast<float>(ticks), (heat - OvenManager::kCold) / OvenManager::kCooling + 42, 3);
  run(1);
  EXPECT_EQ(world().timeScale, 0);
  oven->TurnOnStove();  // a press after the end changes nothing
  EXPECT_FALSE(oven->OvenLight->shown());
  oven->GoTolevel1();
  frames(2);
  EXPECT_EQ(world().timeScale, 1);
  EXPECT_EQ(world().scene()->id, "sweets/slush");
}

// Short presses keep the heat between the warnings; a release once it is baked takes it out, and the game goes on.
TEST_F(OvenTest, ABakedCakeLeadsToTheChosenLevelOrOffersAWayOn) {
  struct Case {
    int stored;
    int storesThen;
    std::string scene;
  };
  for (const Case& way : {Case{0, 1, "sweets/slush"}, Case{8, 9, "sweets/frozen-slush"}, Case{3, 3, "bakery/oven"}}) {
    SCOPED_TRACE(way.stored);
    open(way.stored);
    oven->statusSlider->setValue(0.85F);
    oven->TurnOnStove();
    run(0.3F);
    oven->TurnOffStove();
    run(7);
    EXPECT_EQ(prefs().getInt(OvenManager::kBakedKey), way.storesThen);
    EXPECT_EQ(world().scene()->id, way.scene);
    if (way.scene == "bakery/oven") {
      EXPECT_TRUE(oven->levelUp->shown());
    }
  }
}

}  // namespace
}  // namespace game
