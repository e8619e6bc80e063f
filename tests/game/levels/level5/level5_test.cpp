// The frozen slush on its real scene, opened at the step in question. The walkthroughs play it from end to end.
#include "game/levels/level5/level5.h"

#include <functional>

#include "game/stages/slush_glass.h"
#include "scenes/catalogue.h"
#include "support/world_test.h"

namespace game {
namespace {

class FrozenSlushTest : public WorldTest {
 protected:
  FrozenSlushTest() {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
  }

  void open(Routine (level5::*step)() = nullptr, std::string_view scene = "sweets/frozen-slush") {
    world().open(*scenes.byId(scene));
    level = level5::instance;
    if (step) level->openAt(step);
    run(3);
  }

  // How often `report` has to be called for `done` to hold.
  static int count(const std::function<void()>& report, const std::function<bool()>& done) {
    int reports = 0;
    for (; !done() && reports < 3000; ++reports) report();
    return reports;
  }
  static bool isArmed(Obj thing) { return thing->get<Shape>()->enabled(); }
  static int coins() { return prefs().getInt("TotalCoins"); }
  static void hold(Obj button) { press(button->position()); }
  static void letGo() { release(pointer().position()); }

  Ref<level5> level;
};

TEST_F(FrozenSlushTest, AFruitTakesTwoCutsOfThreeArrowsAndRestsAtItsOwnPlace) {
  open();
  level->fCounter = 3;
  level->fruitPlace();
  const Obj fruit = level->cutting.FruitList[3];
  const Obj body = fruit->child(0);
  // Fifty-one reports light an arrow, and six arrows make the two cuts.
  EXPECT_EQ(count([&] { level->ArrowCollider(level->cutting.knife, body); }, [&] { return !isArmed(body); }), 306);
  EXPECT_FALSE(fruit->child(1)->shown());
  run(1);
  EXPECT_EQ(fruit->scale(), Vec3(0.5F, 0.5F, 0.6F));
  EXPECT_EQ(level->cutting.counter, 1);
}

// The ice tray leaves the count at four; the batter still goes into all eight cups before the creams come.
TEST_F(FrozenSlushTest, TheIceCreamMachineFillsAllEightCups) {
  open();
  level->mixtureCounter = 4;
  level->start(level->iceCreamMachineComes());
  run(3);
  ASSERT_TRUE(level->isSmallBowlTurn);
  for (int cup = 0; cup < level5::kCups; ++cup) {
    const Obj target = level->creamBowl[cup];
    EXPECT_EQ(count([&] { level->mixturePourInsmallBowl(target); }, [&] { return !isArmed(target); }), 98);
    if (cup < level5::kCups - 1) {
      EXPECT_TRUE(isArmed(level->bowl)) << cup;
    }
  }
  EXPECT_FALSE(isArmed(level->bowl));
  run(2);
  EXPECT_TRUE(isArmed(level->creams2[0]));
}

TEST_F(FrozenSlushTest, TheTrayTakesTheStyleThatTouchesItAndItsTickActsOnce) {
  open(&level5::gridTrayCome);
  run(2);
  level->itemCount = 0;  // as an earlier release left it
  level->trayPlaceFun(level->trays[2]);
  EXPECT_EQ(level->trayIce->sprite(), level->traySprites[2]);
  EXPECT_EQ(level->trayIce2->sprite(), level->traySprites2[2]);
  run(1.1F);
  ASSERT_TRUE(level->tickBtn2->shown());

  level->tryasBlinkFun();
  level->tick2Press();
  EXPECT_FALSE(level->tickBtn2->shown());
  level->trayPlaceFun(level->trays[1]);
  run(2);
  EXPECT_FALSE(level->tickBtn2->shown());
  EXPECT_FALSE(isArmed(level->trays[0]) || isArmed(level->trayIce));
  level->tick2Press();
  run(3);
  EXPECT_TRUE(isArmed(level->jug2));
}

// A pour that was half done when the colours were confirmed is forgotten, and the bottles do not come back.
TEST_F(FrozenSlushTest, TheColourTickForgetsAHalfDonePourAndEndsTheReoffer) {
  open(&level5::creamCome);
  run(2);
  level->jarCounter = 1;
  const Obj mould = level->basketCollider[2];
  count([&] { level->creamPour(level->creams[1], mould); }, [&] { return !isArmed(mould); });
  EXPECT_EQ(coins(), 1);
  ASSERT_TRUE(level->tickBtn->shown());
  for (int step = 0; step < 40; ++step) level->creamPour(level->creams[0], level->basketCollider[0]);
  ASSERT_GT(level->fillValue, 0);

  level->tickPress1();
  EXPECT_EQ(level->fillValue, 0);
  EXPECT_EQ(level->statusSlider->value(), 0);
  EXPECT_FALSE(level->statusSlider->object()->shown() || level->tickBtn->shown());
  run(3);
  for (const Obj bottle : level->creams) EXPECT_FALSE(isArmed(bottle));
  EXPECT_TRUE(isArmed(level->jug3));
}

TEST_F(FrozenSlushTest, HeldMachinesFinishOnlyAboveTheirMarkAndGoOnFromWhereTheyWereLetGo) {
  open(&level5::btnIndi1);
  level->hanger3->setPosition({3.27F, -0.46F});
  run(1);
  hold(level->btn1);
  frames(243);
  letGo();
  const float halfway = level->statusSlider->value();
  EXPECT_NEAR(halfway, 0.486F, 0.003F);
  frames(30);
  EXPECT_EQ(level->statusSlider->value(), halfway);

  hold(level->btn1);
  level->statusSlider->setValue(0.97F);
  frames(1);
  EXPECT_TRUE(level->isBtnWorking1);
  frames(1);
  EXPECT_FALSE(level->isBtnWorking1);
  for (const Obj mould : level->basketCollider) EXPECT_GE(mould->child(level5::kFrozen)->alpha(), 1);
  letGo();
}

TEST_F(FrozenSlushTest, TheColourMachineGrowsOnlyLayersThatAreNotFullYet) {
  open(&level5::machineColorIndi5);
  level->machine4->show();
  level->machine4->setLocalPosition({1.75F, -0.02F});
  run(1);
  level->colorMachine4[0]->setScale(0.98F);
  const float start = level->colorMachine4[1]->scale().x;
  hold(level->btnMachine5);  // the frame of the press is a held one too
  frames(10);
  letGo();
  EXPECT_EQ(level->colorMachine4[0]->scale().x, 0.98F);
  EXPECT_NEAR(level->colorMachine4[1]->scale().x, start + 11 * 0.00162F, 1e-4F);
}

}  // namespace
}  // namespace game
