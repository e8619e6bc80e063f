// The donut level on its real scene, opened at the stage in question. The walkthrough plays it from end to end.
#include "game/levels/donuts/donuts.h"

#include <functional>

#include "game/frame/idle_motion.h"
#include "game/levels/cupcake/cupcake.h"
#include "scenes/catalogue.h"
#include "support/world_test.h"

namespace game {
namespace {

// Exercises the donut level from the batter through the machine, the pan and the glaze to
// decorating and eating. The fixture opens the scene at a chosen step and, for later stages, also
// puts the tray and rings where the earlier ones would have left them. Its helpers work the
// pointer and wait on conditions, and the finger stays down between carrying and letGo, so those
// calls must keep their order. Tests that pin a duration use the frame count from runUntil, while
// coins, fillValue and armed shapes tell how a step ended.
class DonutTest : public WorldTest {
 protected:
  // A stage after the balls finds the tray where they left it, with the rings cut.
  void openAt(Routine (level4::*step)(), bool afterTheBalls = false) {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
    world().open(*scenes.byId("sweets/donuts"));
    level = level4::instance;
    level->openWith(step);
    // Done after openWith but before any time runs, so the step finds the prepared tray when it
    // goes on. From here bowl3 refers to the object that bowl33 names, and tests reach the tray
    // through it.
    if (afterTheBalls) {
      level->bowl3 = level->bowl33;
      level->bowl3->name = "bowl3";
      level->bowl3->setLocalPosition({3.45F, -1.23F});
      for (const Obj ring : level->shapes) ring->show();
    }
    run(5);
  }

  // The number of frames that it took.
  static int runUntil(const std::function<bool()>& done) {
    // The condition is tested before each frame, so one that already holds gives 0. After 3000
    // frames the wait gives up and the expectation fails, which keeps a stuck step from hanging
    // the test.
    int count = 0;
    for (; !done() && count < 3000; ++count) frames();
    EXPECT_TRUE(done());
    return count;
  }

  static void carry(Obj item, Vec3 to) {
    press(item->position());
    moveTo(to);
  }
  // Carries the item so that its part, which the press may have moved, lands on the place.
  static void carryPart(Obj item, Obj part, Vec3 to) {
    press(item->position());
    // The offset is measured after the press for that reason: with the part 0.5 above its item,
    // the pointer has to stop 0.5 below the place.
    moveTo(to - (part->position() - item->position()));
  }
  static void letGo() { release(pointer().position()); }
  static int coins() { return prefs().getInt("TotalCoins"); }
  static bool isArmed(Obj thing) { return thing->get<Shape>()->enabled(); }
  // Freezing stops the DragTool and is separate from arming, which concerns the Shape; an object
  // can be checked for either.
  static bool isFrozen(Obj item) { return item->get<DragTool>()->isStop; }

  // Puts the six rings in the pan, as the child would.
  void fillThePan() {
    runUntil([&] { return isArmed(level->oil); });
    // The oil is held one unit above its place in the stove until it is disarmed, which marks the
    // end of the pour.
    carry(level->oil, level->stove->child(level4::kOil)->position() + Vec3{0, 1});
    runUntil([&] { return !isArmed(level->oil); });
    letGo();
    for (int i = 0; i < level4::kPieces; ++i) {
      const Obj donut = level->itemP2[i];
      // A ring has to be armed before it is pressed, and it is let go only when its DragTool has
      // stopped, the sign that the pan has taken it.
      runUntil([&] { return isArmed(donut); });
      carry(donut, level->itemsShadow2[i]->position());
      runUntil([&] { return isFrozen(donut); });
      letGo();
      run(0.5F);
    }
  }

  Ref<level4> level;
};

TEST_F(DonutTest, TheBatterPaysAPourAndTheEggNothing) {
  openAt(&level4::bowlCome);
  for (const auto step : {&BatterStage::powderPourFun, &BatterStage::waterPourFun, &BatterStage::powderPourFun2,
                          &BatterStage::milkPourFun, &BatterStage::sugarPourFun}) {
    const int before = coins();
    // Makes 163 calls, so the one after the loop is the 164th and the only one that may pay.
    for (int i = 1; i < 164; ++i) std::invoke(step, level->batter);
    EXPECT_EQ(coins(), before);
    std::invoke(step, level->batter);
    EXPECT_EQ(coins(), before + 1);
  }
  level->batter.eggCrackFun();
  run(3);
  // The five pours account for all five coins, so the egg has added none.
  EXPECT_EQ(coins(), 5);
  for (const int layer :
       {level4::kFlourLayer, level4::kWaterLayer, level4::kPowder2Layer, level4::kMilkLayer, level4::kSugarLayer}) {
    EXPECT_EQ(level->batter.bowl->child(layer)->alpha(), kOpaque) << layer;
  }
}

TEST_F(DonutTest, AJarLetGoFiveUnitsAwayIsHomeInFiveFrames) {
  openAt(&level4::bowlCome);
  const Vec3 home = level->batter.powder->position();
  press(home);
  // The offset of 3 and 4 is a distance of 5, so coming home in five frames means one unit a
  // frame.
  moveTo(home + Vec3{-3, 4});
  letGo();  // the first of the five
  // A tolerance of 0 asks for the exact place. One frame was already spent in letGo, which leaves
  // four.
  EXPECT_EQ(runUntil([&] { return isNear(level->batter.powder->position(), home, 0); }), 4);
  EXPECT_EQ(level->batter.powder->angle(), 0);
}

TEST_F(DonutTest, TheMachineIsDoneTheFrameAfterThe486thHeldFrameHoweverOftenItIsLetGo) {
  openAt(&level4::machineIndi);
  level->batter.bowl->setLocalPosition({0.65F, -0.59F});
  // The machine and the batter bowl are one object, so moving the bowl above has moved the
  // machine, and the name checked next belongs to both.
  ASSERT_EQ(level->machine, level->batter.bowl);
  EXPECT_EQ(level->batter.bowl->name, "machineF");
  const Obj handle = level->handle;
  const Vec3 place = handle->position();
  int held = 0;
  for (const int frames : {100, 250}) {
    press(place);
    moveTo(place + Vec3{2, 1});
    // Pressing and moving take a frame each and count as holding: 2 + 98 makes 100 on the first
    // pass, 2 + 248 makes 250 on the second.
    held += 2;
    // The qualified name is needed because the loop variable frames hides the function.
    WorldTest::frames(frames - 2);
    held += frames - 2;
    letGo();
    EXPECT_FALSE(level->isMachineWorking);
    EXPECT_FALSE(level->machine->child(level4::kWhirl)->get<Rotate>()->enabled());
    EXPECT_TRUE(isNear(handle->position(), place)) << "it stays where it is";
    const float kept = level->statusSlider->value();
    // On release the mix is 0.002 fainter than the bar stands; it becomes fully opaque only when
    // the machine is done.
    EXPECT_EQ(level->machine->child(level4::kMix)->alpha(), kept - 0.002F);
    run(1);
    EXPECT_EQ(level->statusSlider->value(), kept);
  }
  press(place);
  // With 350 frames already held, the press and the wait together must take 137: the 136 still
  // missing and the one that finds the work done.
  held += 1 + runUntil([&] { return !isArmed(handle); });
  EXPECT_EQ(held, 486 + 1);
  EXPECT_EQ(level->machine->child(level4::kMix)->alpha(), kOpaque);
  EXPECT_FALSE(level->statusSlider->object()->shown());
  letGo();
  EXPECT_EQ(coins(), 0);
}

TEST_F(DonutTest, ARawDonutTappedWhileThePanFriesIsOnlyChosen) {
  openAt(&level4::stoveCome, true);
  fillThePan();
  runUntil([&] { return isArmed(level->stove); });
  tap(level->stove);
  runUntil([&] { return isArmed(level->spoonD); });
  const int before = coins();
  for (int i = 0; i < level4::kPieces; ++i) tap(level->itemP2[i]);
  run(1);
  // itemCount holds the index of the donut tapped last, 5 for the sixth, so the taps were noticed
  // although they placed nothing.
  EXPECT_EQ(level->itemCount, 5);
  EXPECT_EQ(coins(), before);
  // The places in the pan must stay hidden and disarmed, or a ring could be put down a second time
  // while it fries.
  for (const Obj place : level->itemsShadow2) {
    EXPECT_FALSE(place->shown());
    EXPECT_FALSE(isArmed(place));
  }
}

TEST_F(DonutTest, OnlyTheFriedDonutsThatAreStillInThePanCanBePutOnTheTray) {
  openAt(&level4::stoveCome, true);
  fillThePan();
  runUntil([&] { return isArmed(level->stove); });
  tap(level->stove);
  runUntil([&] { return isArmed(level->spoonD); });
  // The first child of the spoon is what has to reach the donut, and the spoon is held there until
  // isDonutBaked turns true.
  carryPart(level->spoonD, level->spoonD->child(0), level->itemP2[2]->position());
  runUntil([&] { return level->isDonutBaked; });
  letGo();
  const int before = coins();
  for (int i = 3; i < level4::kPieces; ++i) {  // the front row, over the others in the pan
    const Obj donut = level->itemP3[i];
    runUntil([&] { return isArmed(donut); });
    carry(donut, level->bowl3->position());
    runUntil([&] { return isFrozen(donut); });
    letGo();
    run(1);
    // Rechecks every donut placed so far, because readying the next one must not arm them again:
    // for i = 5 that is 3, 4 and 5. Donut 0 is still in the pan and has to stay available.
    for (int placed = 3; placed <= i; ++placed) EXPECT_FALSE(isArmed(level->itemP3[placed])) << i << placed;
    EXPECT_TRUE(isArmed(level->itemP3[0]));
  }
  EXPECT_EQ(level->itemDropCount, 3);
  // Three of the six donuts on the tray pay no coin.
  EXPECT_EQ(coins(), before);
}

// Starts at the glazing with the tray and rings prepared, and waits a little longer before the
// jars are used.
class DonutGlazeTest : public DonutTest {
 protected:
  void SetUp() override {
    openAt(&level4::jamCome, true);
    run(2);
  }

  void pour(int jar, int donut) {
    // The nozzle, and not the jar's own position, has to lie over the donut.
    carryPart(level->creams[jar], level->creams[jar]->child(level4::kJarNozzle), level->creamBowl[donut]->position());
  }
  // Holds the jar on the donut until the glaze is finished, and keeps the finger down.
  void glaze(int jar, int donut) {
    const int before = coins();
    pour(jar, donut);
    runUntil([&] { return coins() > before; });
  }
};

TEST_F(DonutGlazeTest, AFinishedJarGlazesNothingOnItsWayHome) {
  glaze(0, 0);
  EXPECT_FALSE(isArmed(level->creams[0]->child(level4::kJarNozzle)));
  const Obj jar = level->creams[0];
  // The finger is still down after glaze, so this brings the nozzle of the finished jar over donut
  // 1 without a new press.
  moveTo(level->creamBowl[1]->position() - (jar->child(level4::kJarNozzle)->position() - jar->position()));
  frames(10);
  // Calls the pour itself on another donut, so the refusal is tested apart from the nozzle's
  // disabled shape.
  level->creamPour(level->creams[0], level->creamBowl[2]);
  EXPECT_EQ(level->creamBowl[1]->child(level4::kGlaze)->alpha(), 0);
  EXPECT_EQ(level->creamBowl[2]->child(level4::kGlaze)->alpha(), 0);
  EXPECT_EQ(level->fillValue, 0);
  letGo();
}

TEST_F(DonutGlazeTest, EachDonutTakesTheLookOfItsJarAndEveryGlazePays) {
  for (int i = 0; i < 3; ++i) {
    // Jar and donut numbers differ on purpose: jar 1 goes to donut 0, jar 2 to donut 1 and jar 3
    // to donut 2, so using the wrong index would show.
    glaze(i + 1, i);
    letGo();
    run(2);
  }
  // Glazing the same donut again pays as well, which makes the total 3 + 1 = 4.
  glaze(1, 0);  // again
  letGo();
  EXPECT_EQ(coins(), 4);
  EXPECT_EQ(level->creamBowl[0]->child(level4::kGlaze)->sprite(), level->creamSprite[1]);
  // The two donuts take their sprites from different lists, but the index in both is that of the
  // jar.
  EXPECT_EQ(level->creamBowl[2]->child(level4::kGlaze)->sprite(), level->creamSprite3[3]);
}

TEST_F(DonutGlazeTest, TheTickEndsTheGlazingOnceAndForAll) {
  glaze(2, 3);
  letGo();
  run(2);
  pour(4, 5);
  // Twenty frames leave the glaze unfinished, so the tick has a fill above 0 to clear.
  frames(20);
  letGo();
  ASSERT_GT(level->fillValue, 0);
  tap(level->tickBtn3);
  EXPECT_FALSE(level->tickBtn3->shown());
  EXPECT_EQ(level->fillValue, 0);
  EXPECT_EQ(level->statusSlider->value(), 0);
  EXPECT_FALSE(level->statusSlider->object()->shown());
  level->tickPress3();  // a second press does nothing more
  run(3);
  for (const Obj jar : level->creams) {
    EXPECT_FALSE(jar->shown());
    EXPECT_FALSE(isArmed(jar));
  }
  EXPECT_TRUE(level->decoration.gridBtns->shown());
}

// A glaze just finished offers the jars again a moment later; a tick pressed meanwhile has the last word.
TEST_F(DonutGlazeTest, ATickRightAfterAGlazeKeepsTheJarsAway) {
  glaze(2, 3);
  letGo();
  // Pressed with no run after the release, while the return of the jars is still pending; the run
  // that follows gives it time to happen if the tick did not prevent it.
  tap(level->tickBtn3);
  run(3);
  for (const Obj jar : level->creams) {
    EXPECT_FALSE(jar->shown());
    EXPECT_FALSE(isArmed(jar));
    EXPECT_TRUE(isFrozen(jar));
  }
}

TEST_F(DonutGlazeTest, SixDonutsAreEatenOneByOneAndNoMore) {
  glaze(0, 0);
  letGo();
  tap(level->tickBtn3);
  run(2);
  DecorationStage& decoration = level->decoration;
  tap(decoration.gridBtns->find("3"));
  run(1);
  tap(decoration.decGrids[3]->find("2"));
  tap(level->creamBowl[4]->position());
  // The chosen decoration becomes a child of the glaze on the tapped donut.
  EXPECT_EQ(level->creamBowl[4]->child(level4::kGlaze)->childCount(), 1);
  tap(decoration.tickBtnDec);
  // A second press, made directly, must not disturb the eating that the first one started.
  level->decoration.tickBtndecPress();
  for (int i = 0; i < level4::kPieces; ++i) {
    tap(level->creamBowl[i]->position());
    // The next donut is tapped too early and must stay uneaten, so the count is i + 1 and not i +
    // 2. On the last pass the index wraps from 5 to donut 0, which is already gone.
    tap(level->creamBowl[(i + 1) % level4::kPieces]->position());  // while the last bite is eaten
    run(2.1F);
    EXPECT_EQ(level->eating.eatCount, i + 1);
    EXPECT_FALSE(level->creamBowl[i]->shown());
  }
  // The end panel does not come with the last bite but a moment after it.
  EXPECT_FALSE(level->levelUp->shown());
  run(1.5F);
  EXPECT_TRUE(level->levelUp->shown());
}

// The steps find these parts by their place among their parent's children, which the props decide.
TEST_F(DonutTest, TheStepsFindTheirPartsWhereTheyLook) {
  openAt(&level4::bowlCome);
  const Obj bowl = level->batter.bowl;
  for (const int layer : {level4::kFlourLayer, level4::kWaterLayer, level4::kPowder2Layer, level4::kMilkLayer,
                          level4::kSugarLayer, level4::kMix}) {
    EXPECT_TRUE(bowl->child(layer)->get<SpriteRenderer>()) << layer;
    EXPECT_EQ(bowl->child(layer)->alpha(), 0) << layer;
  }
  for (const int whirl : {level4::kWhirl, level4::kWhirl2}) EXPECT_TRUE(bowl->child(whirl)->get<Rotate>()) << whirl;
  EXPECT_EQ(level->handle->name, "handle");

  EXPECT_EQ(level->stove->child(level4::kOil)->alpha(), 0);
  EXPECT_TRUE(level->stove->child(level4::kFlame)->get<ParticleSystem>());
  EXPECT_EQ(level->stove->child(level4::kKnob)->name, "knob");
  EXPECT_EQ(level->spoonD->child(level4::kSpoonNozzle)->name, "spoonDCollider");
  for (const Obj jar : level->creams) EXPECT_EQ(jar->child(level4::kJarNozzle)->name, "jamCollider");

  for (const Obj donut : level->creamBowl) {
    const Obj glaze = donut->child(level4::kGlaze);
    EXPECT_EQ(glaze->tag, level4::kStampTag);
    // When the level opens, the glaze must be neither tappable nor draggable, while the donut that
    // carries it can still be dragged.
    EXPECT_FALSE(isArmed(glaze));
    EXPECT_TRUE(isFrozen(glaze));
    EXPECT_FALSE(isFrozen(donut));
  }
  // The last child of each grid is something other than a button, so a new choice has to go in
  // before it.
  for (const Obj grid : level->decoration.decGrids) EXPECT_FALSE(grid->child(grid->childCount() - 1)->get<Button>());
}

TEST_F(DonutTest, TheCupcakesLeadHereAndReplayBringsTheDonutsAgain) {
  scenes = ::scenes::catalogue();
  scenes.buildPersistent = {};
  world().open(*scenes.byId("sweets/cupcake"));
  frames();
  level2::instance->Next();
  // The scene change needs this frame; level4::instance is used right after it and belongs to the
  // donut scene.
  frames();
  EXPECT_EQ(world().scene()->id, "sweets/donuts");
  level4::instance->GoTolevel4();
  frames();
  EXPECT_EQ(world().scene()->id, "sweets/donuts");
}

}  // namespace
}  // namespace game
