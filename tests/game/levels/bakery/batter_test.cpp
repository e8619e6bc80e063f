// The bakery's batter on its real scenes: the roads that the scenes take from it, the tools' leaning, and the cheese.
#include <cmath>

#include "game/frame/sound_bank.h"
#include "game/levels/bakery/bakery_test.h"

namespace game {
namespace {

// The scene's name chooses what follows the water and the whisk, and where the end panel's Next leads.
TEST_F(BakeryTest, EachSceneTakesItsOwnRoadFromTheSameBatter) {
  const struct {
    const char* scene;
    bool secondPowder;
    bool tray;
    const char* afterWhisk;  // the scene that the whisk's end opens, if any
    const char* next;        // the scene that Next opens, if any
  } roads[] = {
      {"sweets/tray-cake", true, true, "", "diner/batter"},
      {"diner/chocolate-cake", false, true, "", "diner/sandwich"},
      {"diner/batter", true, false, "sweets/slush", ""},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.scene);
    openAt(road.scene, &BatterStage::jugCome);
    prefs().setInt("TotalCoins", 0);
    run(1);
    for (int i = 0; i < 163; ++i) level->batter.waterPourFun();
    EXPECT_EQ(coins(), 0) << "the water is done on its 164th call";
    level->batter.waterPourFun();
    EXPECT_EQ(coins(), 1);
    run(1.5F);
    EXPECT_EQ(isArmed(level->batter.powder2), road.secondPowder);
    EXPECT_EQ(isArmed(level->batter.milk), !road.secondPowder);

    level->openWith(&BatterStage::granderCome);
    level->bigBannerCross();
    run(3);
    for (int i = 0; i < 460; ++i) level->batter.granderRub();
    EXPECT_EQ(coins(), 2) << "the whisk is done on its 460th call";
    run(1);
    if (*road.afterWhisk != 0) {
      EXPECT_EQ(sceneId(), road.afterWhisk);
      continue;
    }
    run(1);
    EXPECT_EQ(isArmed(level->batter.bowl), road.tray);
    level->levelUpCall();
    level->Next();
    run(0.2F);
    EXPECT_EQ(sceneId(), road.next);
  }
}

// In the bakery the powders, the jug, the milk and the sugar lean over the bowl in the hand and stand upright again
// when put down or done, and every finished part of the batter, and of the tray and the oven after it, is cheered.
TEST_F(BakeryTest, BatterToolsLeanTheirOwnWayAndEveryFinishIsCheered) {
  const auto upright = [](Obj tool, float angle) {
    return std::abs(std::remainder(tool->angle() - angle, 360.0F)) < 1e-3F;
  };
  const struct {
    Routine (BatterStage::*step)();
    Obj BatterStage::*tool;
    float inHand;
    void (BatterStage::*pour)();
  } pours[] = {
      {&BatterStage::bowlCome, &BatterStage::powder, 65, &BatterStage::powderPourFun},
      {&BatterStage::jugCome, &BatterStage::jug, 65, &BatterStage::waterPourFun},
      {&BatterStage::powderCome2, &BatterStage::powder2, -65, &BatterStage::powderPourFun2},
      {&BatterStage::milkCome, &BatterStage::milk, -65, &BatterStage::milkPourFun},
      {&BatterStage::sugarCome, &BatterStage::sugar, 65, &BatterStage::sugarPourFun},
  };
  for (const auto& pour : pours) {
    openAt("sweets/tray-cake", pour.step);
    run(1.5F);
    const Obj tool = level->batter.*pour.tool;
    SCOPED_TRACE(tool->name);
    ASSERT_TRUE(isArmed(tool));
    press(tool->position());
    EXPECT_TRUE(upright(tool, pour.inHand));
    release(tool->position());
    EXPECT_TRUE(upright(tool, 0));
    hush();
    for (int i = 0; i < 164; ++i) (level->batter.*pour.pour)();
    EXPECT_FALSE(isArmed(tool));
    EXPECT_TRUE(upright(tool, 0));
    EXPECT_TRUE(cheered());
  }

  openAt("sweets/tray-cake", &BatterStage::eggCome);
  run(1.5F);
  hush();
  level->batter.eggCrackFun();
  run(2.4F);
  EXPECT_TRUE(cheered()) << "the egg";

  openAt("sweets/tray-cake", &BatterStage::granderCome);
  run(2.5F);
  hush();
  for (int i = 0; i < 460; ++i) level->batter.granderRub();
  EXPECT_TRUE(cheered()) << "the whisk";

  run(3);
  hush();
  for (int i = 0; i < 164; ++i) level->batter.mixturePourInTray();
  EXPECT_TRUE(cheered()) << "the batter into the tray";
  run(2);
  hush();
  level->oven.trayMoveInOvenFun();
  run(0.75F);
  EXPECT_TRUE(cheered()) << "the door shut on the tray";
}

// The cheese drops once however long it touches the bowl, pays no coin, and the milk takes the jug's place; its empty
// board leaves the counter.
TEST_F(BakeryTest, TheCheeseDropsOnceAndTheMilkTakesTheJugsPlace) {
  openAt("sweets/tray-cake-cheese", &BatterStage::plateCheezCome);
  ASSERT_TRUE(isArmed(level->batter.cheez));
  prefs().setInt("TotalCoins", 0);
  arm(level->batter.bowl);
  level->batter.cheezMoveFun();
  level->batter.cheezMoveFun();
  EXPECT_FALSE(isArmed(level->batter.bowl));
  EXPECT_FALSE(isArmed(level->batter.cheez));
  run(0.95F);
  EXPECT_FALSE(level->batter.cheez->shown());
  EXPECT_TRUE(level->batter.bowl->child(BatterStage::kPowder2Layer)->shown());
  run(1);
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(isArmed(level->batter.milk));
  EXPECT_NEAR(level->batter.jug->localPosition().y, -10.32F, 1e-3F) << "the jug would wait under the milk";
  EXPECT_LT(level->batter.plateCheez->localPosition().y, -5) << "the empty board would stay on the counter";
}

}  // namespace
}  // namespace game
