// The fruit drink on its real scene, opened at the stage in question. The walkthrough plays it from end to end.
#include "game/levels/level8/level8.h"

#include <functional>

#include "game/levels/level_test.h"

namespace game {
namespace {

class FruitDrinkTest : public LevelTest<level8, 2000> {
 protected:
  void openAt(Routine (level8::*step)()) { LevelTest::openAt(step, "sweets/fruit-drink"); }
  Obj drink() const { return level->glass->child(level8::kDrinkChild); }
  Obj machineButton() const { return level->machine->child(level8::kMachineButton); }
  Obj flavourButton(int flavour) const { return level->gridMachine->find(std::to_string(flavour)); }
};

TEST_F(FruitDrinkTest, AFruitIsCutIn306ReportsAndPaysNoCoin) {
  openAt(&level8::cuttingBoardCome);
  press(level->fruitG[2]->position());
  moveTo(level->cutting.CuttingTray->position());
  run(0.2F);
  release(level->cutting.CuttingTray->position());
  ASSERT_TRUE(level->cutting.FruitList[2]->shown());
  const Obj body = level->cutting.FruitList[2]->child(0);
  for (int report = 1; report < 306; ++report) level->ArrowCollider(level->cutting.knife, body);
  EXPECT_TRUE(isArmed(body));
  level->ArrowCollider(level->cutting.knife, body);
  EXPECT_FALSE(isArmed(body));
  EXPECT_EQ(coins(), 0);
  run(2);
  // The same fruit cannot be chosen again; the others can.
  EXPECT_FALSE(level->fruitG[2]->shown());
  EXPECT_TRUE(isArmed(level->fruitG[0]));
}

TEST_F(FruitDrinkTest, TheJuicerIsHeldFor486FramesAndKeepsItsJuiceBetweenHolds) {
  openAt(&level8::juicerIndi);
  level->juicer->setLocalPosition({3.64F, -1.28F});
  frames();
  const Obj juice = level->jugJuicer->child(Juicing::kJuiceLayer);
  press(level->juicer->position());
  frames(199);
  release(level->juicer->position());
  const float kept = level->statusSlider->value();
  EXPECT_NEAR(kept, 0.4F, 0.01F);
  EXPECT_FALSE(level->juicerSound->isPlaying());
  frames(30);
  EXPECT_EQ(level->statusSlider->value(), kept);
  EXPECT_NEAR(juice->alpha(), kept, 0.01F);

  press(level->juicer->position());
  const int more = runUntil([&] { return !isArmed(level->juicer); });
  // Each press takes a frame of holding too; the frame after the bar passes 0.97 ends the machine.
  EXPECT_EQ(200 + 1 + more, 487);
  release(level->juicer->position());
  EXPECT_EQ(juice->alpha(), kOpaque);
  EXPECT_FALSE(level->juicerSound->isPlaying());
  EXPECT_FALSE(level->handIndi->shown());
}

// Once the flavour is settled, neither a flavour button on its way out nor a second tick brings the machine back.
TEST_F(FruitDrinkTest, TheFlavourTickActsOnce) {
  openAt(&level8::machineCome);
  run(2);
  tap(flavourButton(3));
  tap(flavourButton(1));
  EXPECT_EQ(drink()->sprite(), level->scopeSprite[1]);
  EXPECT_EQ(drink()->alpha(), 0);  // the machine fills it, later
  ASSERT_TRUE(level->tickBtn2->shown());
  tap(level->tickBtn2);
  EXPECT_FALSE(level->tickBtn2->shown());
  tap(flavourButton(4));
  EXPECT_FALSE(level->tickBtn2->shown());
  EXPECT_EQ(drink()->sprite(), level->scopeSprite[1]);
  level->tickMachinepress();
  run(1);
  EXPECT_TRUE(isArmed(machineButton()));

  press(machineButton()->position());
  runUntil([&] { return !isArmed(machineButton()); });
  release(machineButton()->position());
  EXPECT_EQ(drink()->alpha(), kOpaque);
  run(3);
  level->tickMachinepress();
  run(1);
  EXPECT_FALSE(isArmed(machineButton()));
  EXPECT_FALSE(level->handIndi->shown());
}

TEST_F(FruitDrinkTest, TheDecorationsTickEndsTheLevelOnce) {
  openAt(&level8::decGridCome);
  run(1);
  level->decoration.tickBtnDec->show();
  tap(level->decoration.tickBtnDec);
  level->tickBtndecPress();
  run(2);
  EXPECT_TRUE(level->levelUp->shown());
  EXPECT_FALSE(level->decoration.tickBtnDec->shown());
}

}  // namespace
}  // namespace game
