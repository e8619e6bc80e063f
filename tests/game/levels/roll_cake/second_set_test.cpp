// The roll cake's second set of steps, on the scene that opens at its mixer, started at the step in question.
#include <functional>
#include <string_view>

#include "game/levels/level_test.h"
#include "game/levels/roll_cake/roll_cake.h"
#include "game/stages/slush_glass.h"

namespace game {
namespace {

// Plays single steps and checks what they leave behind: which things are armed, frozen or shown,
// how far the bar is and how many coins were paid. Through openAt the level starts at one routine
// of SecondSet or of a stage inside it, and a test then waits with run or runUntil for that step
// to offer its items. Some tests work through the pointer, with frames passing while it is held;
// others call a stage's report method directly, which gives exact counts. Where a step depends on
// a counter or a glass from before it, the test sets that state by hand.
class SecondSetTest : public LevelTest<level3> {
 protected:
  void openAt(Routine (SecondSet::*step)(), std::string_view scene = "sweets/roll-cake-mixer") {
    // The base class has to be named in full: the openAt overloads declared here hide the
    // inherited ones, so a bare call would look only among these.
    LevelTest::openAt(&level3::secondSet, step, scene);
  }
  // Spares the jar tests from naming the stage: the type of the step already tells that it belongs
  // to jarsStage.
  void openAt(Routine (JarsStage::*step)()) { openAt(&SecondSet::jarsStage, step); }
  template <class Stage>
  void openAt(Stage SecondSet::*stage, Routine (Stage::*step)()) {
    LevelTest::openAt(&level3::secondSet, stage, step, "sweets/roll-cake-mixer");
  }
};

TEST_F(SecondSetTest, TheBatterPouredIntoTheMixerOpensItsFirstButton) {
  openAt(&SecondSet::mixerCome);
  // The button must still be closed right after opening, or the check after the wait would prove
  // nothing about the pour.
  EXPECT_FALSE(isArmed(level->secondSet.mixer.btn1));
  run(8);
  EXPECT_TRUE(isArmed(level->secondSet.mixer.btn1));
  EXPECT_FALSE(isFrozen(level->secondSet.mixer.btn1));
  EXPECT_TRUE(level->handIndi->shown());
  EXPECT_TRUE(isNear(level->secondSet.mixer.machineM->localPosition(), {0.7F, -0.26F}));
}

TEST_F(SecondSetTest, AButtonLetGoKeepsItsFillAndEachFillsIn486HeldFrames) {
  openAt(&SecondSet::colorDone);
  run(2);
  const Obj buttons[]{level->secondSet.mixer.btn1, level->secondSet.mixer.btn2, level->secondSet.mixer.btn3,
                      level->secondSet.mixer.btn4};
  for (int i = 0; i < SecondSet::kMixerButtons; ++i) {
    runUntil([&] { return isArmed(buttons[i]); });
    press(buttons[i]->position());
    // These 199 frames and the press before them make 200 steps of 0.002, which is the 0.4
    // expected below.
    frames(199);
    letGo();
    const float kept = bar();
    EXPECT_NEAR(kept, 0.4F, 0.001F) << i;
    frames(30);
    // Compared exactly, not nearly: over 30 frames without a finger the bar may neither drain nor
    // creep on.
    EXPECT_EQ(bar(), kept) << i;
    EXPECT_FALSE(level->secondSet.machineSound2->isPlaying()) << i;
    press(buttons[i]->position());
    const int more = runUntil([&] { return !isArmed(buttons[i]); });
    // 200 steps from the first hold, 1 for the second press and the frames counted since add up to
    // 487, so `more` has to be 286. A bar that started over after the let-go would need far more.
    EXPECT_EQ(200 + 1 + more, 487) << i;
    EXPECT_TRUE(isFrozen(buttons[i])) << i;
    EXPECT_FALSE(level->statusSlider->object()->shown()) << i;
    // The finger is still down, and letting go changes nothing.
    letGo();
    EXPECT_FALSE(level->handIndi->shown()) << i;
  }
  run(3);
  EXPECT_TRUE(level->secondSet.isSmallBowlTurn);
  // The last button leads on by itself: the pouring bowl is armed without any further press.
  EXPECT_TRUE(isArmed(level->bowl2));
  EXPECT_EQ(coins(), 0);
}

TEST_F(SecondSetTest, ThePouringBowlFillsEachCreamBowlAndTheFourthEndsTheStage) {
  openAt(&SecondSet::creamBowlCome);
  run(3);
  // A bowl held between two fills both.
  while (level->secondSet.mixtureCounter < SecondSet::kCreamBowls) {
    // The counter is remembered because one pass may raise it by more than one; that is also why
    // the loop runs on the counter and not over the bowls.
    const int before = level->secondSet.mixtureCounter;
    Obj bowl;
    for (const Obj each : level->secondSet.creamBowl) {
      // Takes the first bowl that is still armed, so a bowl filled along with its neighbour in an
      // earlier pass is skipped.
      if (!bowl && isArmed(each)) bowl = each;
    }
    press(level->bowl2->position());
    // The pouring bowl is held 1.2 above the small one, not on top of it, and stays in the hand
    // until that bowl is full.
    moveTo(bowl->position() + Vec3{0, 1.2F});
    runUntil([&] { return !isArmed(bowl); });
    letGo();
    frames(40);
    EXPECT_TRUE(isNear(bowl->child(SecondSet::kCreamLayer)->scale(), {0.55F, 0.36F, 0}));
    EXPECT_GT(level->secondSet.mixtureCounter, before);
  }
  EXPECT_FALSE(isArmed(level->bowl2));
  EXPECT_EQ(level->secondSet.cutting.sliceOrder, 41);
  EXPECT_FALSE(level->waterSound->isPlaying());
  EXPECT_FALSE(level->statusSlider->object()->shown());
}

// Four plates, each tipped into the jug and juiced while the juicer is held; a let-go keeps the bar, and the bowl of
// each juice comes only once the fruit is juice. After the fourth pour the juicer leaves and the spoon comes.
TEST_F(SecondSetTest, TheJuicerGoesOnFromALetGoAndTheFourthPourBringsTheSpoon) {
  openAt(&SecondSet::juicing, &JuicerStage::juicerCome);
  JuicerStage& juicing = level->secondSet.juicing;
  for (int plate = 0; plate < JuicerStage::kPlates; ++plate) {
    runUntil([&] { return isArmed(juicing.plate2); });
    EXPECT_TRUE(juicing.fruitsPlate[plate]->shown()) << plate;
    // Called directly in place of dragging the plate to the jug, so the test depends on the step's
    // rules and not on a path of the finger.
    juicing.fruitMoveFun();
    // Neither may be armed while the fruit is on its way: the plate could be tipped twice, or the
    // jug poured before there is juice in it.
    EXPECT_FALSE(isArmed(juicing.plate2) || isArmed(juicing.jugJuicer)) << plate;
    runUntil([&] { return isArmed(juicing.juicer); });

    press(juicing.juicer->position());
    frames(199);
    letGo();
    const float kept = bar();
    // The same sum as for the mixer's buttons: 200 steps of 0.002 make 0.4.
    EXPECT_NEAR(kept, 0.4F, 0.001F) << plate;
    frames(30);
    EXPECT_EQ(bar(), kept) << plate;
    EXPECT_FALSE(juicing.juicerSound->isPlaying()) << plate;
    press(juicing.juicer->position());
    const int more = runUntil([&] { return !isArmed(juicing.juicer); });
    EXPECT_EQ(200 + 1 + more, 487) << plate;
    // The whole fruit in the jug has to be fully faded by the moment the juicer is disarmed, not
    // some time later.
    EXPECT_EQ(juicing.fruitsJug[plate]->alpha(), 0) << plate;
    letGo();
    EXPECT_FALSE(level->handIndi->shown()) << plate;
    EXPECT_FALSE(level->isJuicerWorking) << plate;

    runUntil([&] { return isArmed(juicing.jugJuicer); });
    const Obj bowl = level->secondSet.creamBowl[plate];
    // The bowl is matched to the plate by its index and must already stand in its place when the
    // jug can be poured.
    EXPECT_TRUE(isNear(bowl->localPosition(), juicing.places().bowl)) << plate;
    juicing.juicePourFun();
    EXPECT_FALSE(isArmed(juicing.jugJuicer) || isArmed(bowl)) << plate;
    // fruitCounter moves on only some time after the pour has begun, so the next plate is not
    // looked for until it does.
    runUntil([&] { return juicing.fruitCounter == plate + 1; });
  }
  runUntil([&] { return isArmed(level->secondSet.spoon); });
  EXPECT_TRUE(isNear(juicing.juicer->localPosition(), juicing.places().juicerAway));
  for (const Obj bowl : level->secondSet.creamBowl) EXPECT_TRUE(isArmed(bowl));
  // The stirring that follows counts bowls with the same counter, so it has to start again from
  // zero.
  EXPECT_EQ(level->secondSet.mixtureCounter, 0);
  EXPECT_EQ(coins(), 0);
}

// A bowl's mixed layer shows on the 140th stir; the bar runs on across the bowls, and the fourth sends the spoon away
// and brings the slush machine.
TEST_F(SecondSetTest, EachBowlIsStirredOnItsHundredAndFortiethStepAndTheFourthEndsTheStirring) {
  openAt(&SecondSet::spoonCome);
  runUntil([&] { return isArmed(level->secondSet.spoon); });
  for (int i = 0; i < SecondSet::kCreamBowls; ++i) {
    const Obj bowl = level->secondSet.creamBowl[i];
    int steps = 0;
    // The cap of 200 ends the loop if a bowl never finishes; the count of 140 below then fails
    // instead of the test hanging.
    while (isArmed(bowl) && steps < 200) {
      level->secondSet.juicing.spoonRub(bowl);
      ++steps;
    }
    EXPECT_EQ(steps, 140) << i;
    EXPECT_EQ(bowl->child(SecondSet::kCreamLayer)->alpha(), 0) << i;
    EXPECT_GE(bowl->child(SecondSet::kMixedLayer)->alpha(), 1) << i;
    // Each bowl adds 0.0018 * 140 = 0.252, so the bar stands at 0.252, 0.504 and 0.756 after the
    // first three. The fourth is left out because finishing it empties the bar, as checked after
    // the loop.
    if (i < SecondSet::kCreamBowls - 1) {
      EXPECT_NEAR(bar(), 0.0018F * 140 * static_cast<float>(i + 1), 0.001F) << i;
    }
  }
  EXPECT_FALSE(isArmed(level->secondSet.spoon));
  EXPECT_EQ(bar(), 0);
  EXPECT_FALSE(level->mixSound->isPlaying());
  EXPECT_EQ(level->jarCounter, 0);
  run(3);
  EXPECT_TRUE(level->secondSet.slushMachine.isMiXDone);
}

TEST_F(SecondSetTest, AFullGlassHandsBackToTheCupsAndClosesTheTaps) {
  openAt(&SecondSet::wafferCome);
  run(3);
  const auto stage = DecoManager::instance;
  level->secondSet.slushMachine.wafflesPlaceFun(level->secondSet.slushMachine.waffles[2]);
  // The glass is known by its name, which matches the index of the waffle that was placed.
  EXPECT_EQ(stage->CurrentGlass->name, "2");
  level->tickPress5();
  level->tickPress5();  // a second press does nothing more
  run(1);
  EXPECT_FALSE(level->secondSet.slushMachine.tickBtn5->shown());
  press(level->secondSet.slushMachine.tap[1]->position());
  // The level's own CurrentGlass is empty until the glass is full, so its being set marks the
  // hand-over. The finger holds the tap all this time.
  runUntil([&] { return static_cast<bool>(level->secondSet.CurrentGlass); }, 2000);
  EXPECT_EQ(level->secondSet.CurrentGlass, stage->CurrentGlass);
  // Checked before letting go: the taps must close because the glass is full, not because the
  // finger was lifted.
  for (const Obj tap : level->secondSet.slushMachine.tap) EXPECT_FALSE(isArmed(tap));
  letGo();
  run(2);
  EXPECT_TRUE(isNear(level->secondSet.CurrentGlass->position(), {1, -1}));
  EXPECT_TRUE(level->glazeAndCups.gridCups->shown());
}

TEST_F(SecondSetTest, TheHammerCrushesTheIceIn164ReportsForOneCoin) {
  openAt(&SecondSet::wafferCome);
  run(3);
  // Opened at this step, the level has not been handed a glass by the machine, so one is put in
  // for the hammer to work on.
  level->secondSet.CurrentGlass = DecoManager::instance->Glasses2[0];
  // Starting from 1 gives 163 reports, one short of the end; the single call below is the 164th
  // and the one that pays.
  for (int i = 1; i < 164; ++i) level->secondSet.ice.hammerMoveFun();
  EXPECT_EQ(coins(), 0);
  EXPECT_GT(level->secondSet.CurrentGlass->child(7)->alpha(), 0);
  level->secondSet.ice.hammerMoveFun();
  EXPECT_EQ(coins(), 1);
  EXPECT_EQ(level->secondSet.CurrentGlass->child(7)->alpha(), 0);
  EXPECT_FALSE(level->secondSet.ice.hammer->shown());
  EXPECT_FALSE(level->secondSet.ice.hammerSound->isPlaying());
}

TEST_F(SecondSetTest, TheGlassDecorationsTickStandsClearOfEveryChoiceGrid) {
  openAt(&SecondSet::decGridCome, "sweets/roll-cake-ice");
  run(2);
  level->secondSet.glassDecoration.tickBtnDec->show();
  const Rect tick = level->secondSet.glassDecoration.tickBtnDec->get<Image>()->bounds();
  // Cutting a rectangle to the view leaves it unchanged only when it lies wholly inside, so this
  // covers all four edges at once.
  EXPECT_EQ(tick.cutTo(world().camera().view()), tick) << "in view";
  for (int i = 0; i < level->secondSet.glassDecoration.decGrids.count(); ++i) {
    level->secondSet.glassDecoration.current = i;
    level->secondSet.glassDecoration.decgridIn1();
    // The grid has to finish sliding in before its bounds are read, or it could seem clear merely
    // because it is still outside.
    run(1);
    EXPECT_FALSE(tick.overlaps(level->secondSet.glassDecoration.decGrids[i]->get<Image>()->bounds())) << i;
  }
}

// A choice pressed as the grids leave changes nothing, so the tick cannot come back and serve the treat again.
TEST_F(SecondSetTest, AGlassChoiceAfterTheTickChangesNothing) {
  openAt(&SecondSet::decGridCome, "sweets/roll-cake-ice");
  run(2);
  DecorationStage& decoration = level->secondSet.glassDecoration;
  tap(decoration.gridBtns->find("2"));
  run(1);
  tap(decoration.decGrids[2]->find("1"));
  const Obj place = level->secondSet.CurrentGlass->child(11);
  // An assertion, since the last check would mean nothing if the first choice had never reached
  // the glass.
  ASSERT_EQ(place->sprite(), decoration.decSprites3[1]);
  tap(decoration.tickBtnDec);
  EXPECT_TRUE(level->cakeEat->shown());
  tap(decoration.decGrids[2]->find("2"));  // the grid is still on its way out
  EXPECT_FALSE(decoration.tickBtnDec->shown());
  EXPECT_EQ(place->sprite(), decoration.decSprites3[1]);
}

TEST_F(SecondSetTest, GlitterPaysForEveryPourAndItsTickActsOnce) {
  openAt(&SecondSet::glitterCome);
  run(3);
  // Bowl 1 gets bottle 2: with different numbers, a mix-up of the two indices would show in the
  // sprite and the name.
  const Obj bowl = level->secondSet.creamBowl[1];
  level->jarCounter = 2;
  for (int i = 1; i < 164; ++i) level->secondSet.jarsStage.glitterPour(level->secondSet.jarsStage.glitters[2], bowl);
  EXPECT_EQ(coins(), 0);
  level->secondSet.jarsStage.glitterPour(level->secondSet.jarsStage.glitters[2], bowl);
  EXPECT_EQ(coins(), 1);
  const Obj glitter = bowl->child(SecondSet::kMixedLayer);
  EXPECT_EQ(glitter->alpha(), 0);
  EXPECT_EQ(glitter->child(0)->sprite(), level->secondSet.jarsStage.glitterSprites[2]);
  EXPECT_EQ(glitter->name, "2");
  EXPECT_TRUE(level->tickBtn4->shown());

  level->tickPress4();
  run(4);
  // Set by hand as if two bowls had been stirred; a second tick that started the spoon step again
  // would lose this count.
  level->secondSet.mixtureCounter = 2;
  level->tickPress4();  // the tick is gone: the spoon is not called back, and the bowls already stirred count
  run(4);
  EXPECT_EQ(level->secondSet.mixtureCounter, 2);
  // The bottles that were re-offered after the pour have left for good.
  for (const Obj bottle : level->secondSet.jarsStage.glitters) EXPECT_FALSE(isArmed(bottle));
}

TEST_F(SecondSetTest, TheEighthFullCellSendsTheJugAwayAndTheBatterToTheFridge) {
  openAt(&SecondSet::jugCome2);
  run(3);
  const List<Obj> cells = level->secondSet.trayIce->children();
  for (int cell = 0; cell < 8; ++cell) {
    // 49 reports are enough to fill and disarm one cell, so the whole tray takes at most 8 * 49 =
    // 392.
    for (int i = 0; i < 49; ++i) level->secondSet.jarsStage.pourWater2(cells[cell]);
    EXPECT_FALSE(isArmed(cells[cell])) << cell;
  }
  EXPECT_EQ(level->secondSet.mixtureCounter, 8);
  EXPECT_FALSE(isArmed(level->secondSet.jarsStage.jug2));
  EXPECT_FALSE(level->waterSound->isPlaying());
  run(4);
  EXPECT_TRUE(isArmed(level->bowl3));
}

TEST_F(SecondSetTest, TheJarsTickEndsTheirReOfferAndForgetsAHalfDonePour) {
  openAt(&JarsStage::jarsCome2);
  run(3);
  level->jarCounter = 1;
  // A jar pours a hundredth of what is left at each report, so from an empty bar it is done on the 230th.
  for (int i = 0; i < 229; ++i) level->secondSet.jarsStage.jarPour();
  // After 229 pours the bar is at 1 - 0.99^229, about 0.8999, and one more brings it to about
  // 0.9009, so the last report is what carries it past 0.9.
  EXPECT_EQ(coins(), 0);
  level->secondSet.jarsStage.jarPour();
  EXPECT_EQ(coins(), 1);
  EXPECT_TRUE(level->tickBtn->shown());
  level->jarCounter = 3;
  for (int i = 0; i < 50; ++i) level->secondSet.jarsStage.jarPour();
  // 50 reports from an empty bar give 1 - 0.99^50, about 0.395, so this jar is well begun but far
  // from done when the tick is pressed.
  EXPECT_GT(level->fillValue, 0.3F);
  level->tickJarsPress();
  EXPECT_EQ(level->fillValue, 0);
  EXPECT_FALSE(level->tickBtn->shown());
  run(3);
  for (const Obj jar : level->secondSet.jars) EXPECT_FALSE(isArmed(jar));
  EXPECT_TRUE(level->secondSet.granderTurn2);
  EXPECT_TRUE(isArmed(level->grander));
}

// The jars go home after each pour; one that the child picks up meanwhile stays in the hand.
TEST_F(SecondSetTest, AJarPickedUpAsThePouredOneGoesHomeFollowsTheFinger) {
  openAt(&JarsStage::jarsCome2);
  run(3);
  level->jarCounter = 1;
  for (int i = 0; i < 230; ++i) level->secondSet.jarsStage.jarPour();
  ASSERT_EQ(coins(), 1);
  const Obj jar = level->secondSet.jars[3];
  const Vec3 away = jar->position() + Vec3{1.5F, 0.5F};
  carry(jar, away);
  // Looked at frame by frame, because a glide home would pull the jar from the finger only for a
  // while and a single check at the end could miss it.
  for (int frame = 0; frame < 40; ++frame) {
    frames();
    ASSERT_TRUE(isNear(jar->position(), away)) << frame;
  }
  letGo();
}

TEST_F(SecondSetTest, TheSecondWhiskTakes460ReportsAndLeadsToTheCreamBowls) {
  openAt(&JarsStage::granderCome2);
  run(3);
  for (int i = 1; i < 460; ++i) level->secondSet.jarsStage.granderRub2();
  EXPECT_EQ(coins(), 0);
  level->secondSet.jarsStage.granderRub2();
  EXPECT_EQ(coins(), 1);
  // Of these layers only the last, 12, may be left visible; one that had not faded out would show
  // along with it.
  for (int i = 7; i <= 12; ++i) EXPECT_EQ(level->bowlItems[i]->alpha(), i == 12 ? kOpaque : 0) << i;
  run(3);
  EXPECT_TRUE(level->secondSet.isSmallBowlTurn);
}

}  // namespace
}  // namespace game
