// The fruit drink on its real scene, opened at the stage in question. The walkthrough plays it from end to end.
#include "game/levels/fruit_drink/fruit_drink.h"

#include <functional>

#include "game/levels/level_test.h"

namespace game {
namespace {

// The one-argument openAt hides the base's overloads of that name, so a test that needs a step
// inside one of the level's stages has to call LevelTest::openAt by its full name, as the
// decoration test does. The lookups read the level afresh at each call, so they hold only once a
// scene has been opened.
class FruitDrinkTest : public LevelTest<level8, 2000> {
 protected:
  void openAt(Routine (level8::*step)()) { LevelTest::openAt(step, "sweets/fruit-drink"); }
  Obj drink() const { return level->glass->child(level8::kDrinkChild); }
  Obj machineButton() const { return level->machine->child(level8::kMachineButton); }
  // Flavour buttons are found by their number written as a name, and the same number indexes
  // scopeSprite: button "1" gives the drink scopeSprite[1].
  Obj flavourButton(int flavour) const { return level->gridMachine->find(std::to_string(flavour)); }
};

// The fruit is first chosen by a real drag onto the tray, which shows its twin in FruitList at the
// same index. The knife's contacts are then reported by direct calls, so the count is exact and
// doesn't depend on physics timing.
TEST_F(FruitDrinkTest, AFruitIsCutIn306ReportsAndPaysNoCoin) {
  openAt(&level8::cuttingBoardCome);
  press(level->cutting.fruitG[2]->position());
  moveTo(level->cutting.CuttingTray->position());
  run(0.2F);
  release(level->cutting.CuttingTray->position());
  ASSERT_TRUE(level->cutting.FruitList[2]->shown());
  const Obj body = level->cutting.FruitList[2]->child(0);
  // Runs for reports 1 to 305, leaving the fruit armed; the single call after the loop is the
  // 306th and disarms it.
  for (int report = 1; report < 306; ++report) level->cutting.ArrowCollider(level->cutting.knife, body);
  EXPECT_TRUE(isArmed(body));
  level->cutting.ArrowCollider(level->cutting.knife, body);
  EXPECT_FALSE(isArmed(body));
  EXPECT_EQ(coins(), 0);
  run(2);
  // The same fruit cannot be chosen again; the others can.
  EXPECT_FALSE(level->cutting.fruitG[2]->shown());
  EXPECT_TRUE(isArmed(level->cutting.fruitG[0]));
}

TEST_F(FruitDrinkTest, TheJuicerIsHeldFor486FramesAndKeepsItsJuiceBetweenHolds) {
  openAt(&level8::juicerIndi);
  level->bakery.juices.juicer->setLocalPosition({3.64F, -1.28F});
  frames();
  const Obj juice = level->jugJuicer->child(Juicing::kJuiceLayer);
  press(level->bakery.juices.juicer->position());
  frames(199);
  release(level->bakery.juices.juicer->position());
  // The press and the 199 frames after it make 200 frames of holding. A bar near 0.4 therefore
  // means about 0.002 a frame, which puts 0.97 some 485 frames in.
  const float kept = level->statusSlider->value();
  EXPECT_NEAR(kept, 0.4F, 0.01F);
  EXPECT_FALSE(level->juicerSound->isPlaying());
  frames(30);
  // Compared exactly, because a released juicer must neither fill nor drain the bar; the juice's
  // alpha follows the bar, hence the tolerance there.
  EXPECT_EQ(level->statusSlider->value(), kept);
  EXPECT_NEAR(juice->alpha(), kept, 0.01F);

  press(level->bakery.juices.juicer->position());
  const int more = runUntil([&] { return !isArmed(level->bakery.juices.juicer); });
  // Each press takes a frame of holding too; the frame after the bar passes 0.97 ends the machine.
  EXPECT_EQ(200 + 1 + more, 487);
  release(level->bakery.juices.juicer->position());
  // The bar need only pass 0.97, yet the juice must end fully opaque, so following the bar is not
  // enough at the finish.
  EXPECT_EQ(juice->alpha(), kOpaque);
  EXPECT_FALSE(level->juicerSound->isPlaying());
  EXPECT_FALSE(level->handIndi->shown());
}

// Once the flavour is settled, neither a flavour button on its way out nor a second tick brings the machine back.
// The jug's pourers and their pours are those of the rainbow slush too.
TEST_F(FruitDrinkTest, TheWaterTipsWhileHeldOverTheOpenJugAndItsLastReportMakesWayForTheSugar) {
  openAt(&level8::jugCome22);
  const Obj water = level->filling.jug;
  const Obj lid = level->jugJuicer->child(Juicing::kLid);
  const Obj layer = level->jugJuicer->child(Juicing::kWaterLayer);
  // Angles read back as turns between 0 and 360 degrees.
  const auto turned = [](float angle) { return angle < 0 ? angle + 360 : angle; };
  // The press goes straight to the level's rules, without a pointer, so the tilt and the lid can
  // be checked before any frame runs.
  level->rules().press(water);
  EXPECT_EQ(lid->angle(), turned(Juicing::kLidOpen));
  EXPECT_EQ(water->angle(), turned(JugFilling::kPouringTilt));
  EXPECT_TRUE(isArmed(level->jugJuicer));
  for (int report = 0; report < 20; ++report) level->filling.waterPourFun();
  EXPECT_TRUE(level->waterSound->isPlaying());
  EXPECT_TRUE(streamOf(water)->isEmitting());
  level->rules().release(water);
  EXPECT_EQ(lid->angle(), 0);
  EXPECT_EQ(water->angle(), 0);
  EXPECT_FALSE(level->waterSound->isPlaying());
  EXPECT_FALSE(streamOf(water)->isEmitting());
  EXPECT_FALSE(isArmed(level->jugJuicer));
  const float poured = layer->alpha();
  EXPECT_GT(poured, 0);
  // A second without reports must add no water: the pour advances by reports, not by time.
  run(1);
  EXPECT_EQ(layer->alpha(), poured);

  const int before = coins();
  level->rules().press(water);
  // The coin marks the last report. The limit of 500 keeps the loop from running forever if no
  // coin is paid, and the check below then fails.
  for (int report = 0; report < 500 && coins() == before; ++report) level->filling.waterPourFun();
  EXPECT_EQ(coins(), before + 1);
  EXPECT_EQ(layer->alpha(), kOpaque);
  // No release has been sent this time, so the last report itself must shut the lid, freeze the
  // water and stop the sound.
  EXPECT_EQ(lid->angle(), 0);
  EXPECT_TRUE(isFrozen(water));
  EXPECT_FALSE(level->waterSound->isPlaying());
  runUntil([&] { return isArmed(level->filling.sugar); });
  EXPECT_TRUE(isNear(water->localPosition(), JugFilling::kPourerAway));
  EXPECT_TRUE(isNear(level->filling.sugar->localPosition(), JugFilling::kPourerPlace));
}

// The last flavour tapped before the tick wins: 3, then 1, leaves scopeSprite[1], and tapping 4
// afterwards changes nothing.
TEST_F(FruitDrinkTest, TheFlavourTickActsOnce) {
  openAt(&level8::machineCome);
  run(2);
  tap(flavourButton(3));
  tap(flavourButton(1));
  EXPECT_EQ(drink()->sprite(), level->scopeSprite[1]);
  EXPECT_EQ(drink()->alpha(), 0);  // the machine fills it, later
  ASSERT_TRUE(level->bakery.tickBtn2->shown());
  tap(level->bakery.tickBtn2);
  EXPECT_FALSE(level->bakery.tickBtn2->shown());
  tap(flavourButton(4));
  EXPECT_FALSE(level->bakery.tickBtn2->shown());
  EXPECT_EQ(drink()->sprite(), level->scopeSprite[1]);
  // Called directly because the hidden tick can no longer be tapped. This repeat comes while the
  // machine is still on its way; the later one comes after it has finished, when it must not arm
  // the button again.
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
  LevelTest::openAt(&level8::decoration, &DecorationStage::decGridCome, "sweets/fruit-drink");
  run(1);
  // Shown by hand, so that the test can reach the tick without choosing any decoration first.
  level->decoration.tickBtnDec->show();
  tap(level->decoration.tickBtnDec);
  // The second press follows at once, before the ending has had time to play, and the level must
  // still reach its final panel with the tick hidden.
  level->decoration.tickBtndecPress();
  run(2);
  EXPECT_TRUE(level->levelUp->shown());
  EXPECT_FALSE(level->decoration.tickBtnDec->shown());
}

}  // namespace
}  // namespace game
