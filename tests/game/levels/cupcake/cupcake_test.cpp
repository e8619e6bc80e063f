// The cupcake level on its real scenes, opened at the stage in question. The walkthroughs play it from end to end.
#include "game/levels/cupcake/cupcake.h"

#include <algorithm>
#include <functional>

#include "art/cupcake.h"
#include "game/levels/level_test.h"
#include "scenes/catalogue.h"

namespace game {
namespace {

// Checks the cupcake level stage by stage, from batter, rubbing and shapes through juice, syringes
// and cones to baking, decorating and eating. Steps are worked partly by pointer and partly by
// calling their methods directly, and progress is read back from the coins, fillValue and
// statusSlider. A carried tool stays held until letGo, so the order of carry, wait and release is
// part of what is tested. Two derived fixtures share a prepared start: one runs the same tests on
// the syringe rack and the cone rack, the other begins with the tray in the oven.
class CupcakeTest : public LevelTest<level2, 2000> {
 protected:
  // Declaring openAt here hides the inherited overloads, so each of these three names LevelTest
  // explicitly; an unqualified call would look only among the overloads of this class.
  void openAt(Routine (level2::*step)(), std::string_view scene = "sweets/cupcake") { LevelTest::openAt(step, scene); }
  template <class Stage>
  void openAt(Stage level2::*stage, Routine (Stage::*step)(), std::string_view scene = "sweets/cupcake") {
    LevelTest::openAt(stage, step, scene);
  }
  void openAt(Routine (BatterStage::*step)()) { LevelTest::openAt(&level2::batter, step, "sweets/cupcake"); }

  static bool isOnStage(Obj thing) { return world().camera().view().contains(thing->position().xy()); }

  // Holds the tool slightly above the cupcake until the coin total rises, which marks the cream as
  // finished. Comparing with the total from before the pour lets it be used again after earlier
  // coins.
  void pipe(Obj tool, int cupcake) {
    const int before = coins();
    carry(tool, level->syringes.creamBowl[cupcake]->position() + Vec3{0, 0.3F});
    runUntil([&] { return coins() > before; });
    letGo();
  }
};

TEST_F(CupcakeTest, APourTakes164ReportsAndTheWhisk460) {
  openAt(&BatterStage::bowlCome);
  // For each step, one report short of the listed number pays nothing and the next one pays: 163
  // and then the 164th for the powder, 459 and then the 460th for the whisk.
  for (const auto& [step, reports] :
       {std::pair{&BatterStage::powderPourFun, 164}, std::pair{&BatterStage::granderRub, 460}}) {
    const int before = coins();
    for (int i = 1; i < reports; ++i) std::invoke(step, level->batter);
    EXPECT_EQ(coins(), before);
    std::invoke(step, level->batter);
    EXPECT_EQ(coins(), before + 1);
    EXPECT_FALSE(level->statusSlider->object()->shown());
  }
  // Only the batter layer may remain visible, with the ingredients under it at alpha 0. No tween
  // may be left on any of them, or a late one could still change what shows.
  for (int i = 0; i <= BatterStage::kBatterLayer; ++i) {
    EXPECT_EQ(level->batter.bowlItems[i]->alpha(), i == BatterStage::kBatterLayer ? kOpaque : 0) << i;
    EXPECT_EQ(tween::count(level->batter.bowlItems[i]), 0) << i;
  }
}

TEST_F(CupcakeTest, AnInterruptedPourFallsSilentAndKeepsItsFill) {
  openAt(&BatterStage::bowlCome);
  carry(level->batter.powder, level->batter.bowl->position());
  run(1);
  letGo();
  // Read straight after the release and compared with the bar a moment later, so a fill that
  // drained or kept rising would be noticed.
  const float fill = level->fillValue;
  run(1);
  EXPECT_GT(fill, 0.4F);
  EXPECT_EQ(level->statusSlider->value(), fill);
  EXPECT_FALSE(level->powderound->isPlaying());
  EXPECT_EQ(tween::count(level->batter.stainer), 0);
  EXPECT_TRUE(isNear(level->batter.powder->localPosition(), {4, -1}));
}

TEST_F(CupcakeTest, TheRubbingHandIsFoundOnTheCupWhereverTheLastRubLeftIt) {
  openAt(&level2::piecesBlink);
  // The first two passes leave the hand away from the centre of the cup, on opposite sides, and
  // the last one leaves it in the middle. itemDropCount is read afresh each time to find the
  // current piece and its cup.
  for (const Vec3 edge : {Vec3{1.9F, -1.9F}, Vec3{-1.9F, 1.3F}, Vec3{}}) {
    const Vec3 cup = level->cups[level->itemDropCount]->position();
    drag(level->itemP[level->itemDropCount]->position(), cup);
    run(3);
    press(cup);
    // The press aims at the cup, yet the hand must be what is held. A hand still lying where the
    // previous rub ended would not be under the finger.
    ASSERT_EQ(pointer().held(), level->handRub);
    moveTo(cup + edge);
    runUntil([&] { return !isArmed(level->handRub); });
    letGo();
    run(2);
  }
  EXPECT_EQ(coins(), 3);
}

TEST_F(CupcakeTest, ATapOnThePressedTrayDoesNotOpenTheOven) {
  openAt(&level2::shapesCome, "sweets/cupcake-shapes");
  carry(level->shapes, level->tray->position());
  runUntil([&] { return !isArmed(level->shapes); });
  letGo();
  // The shapes are used up but the cups are not shown yet; a tap on the tray in this gap must not
  // arm the oven.
  tap(level->tray);
  EXPECT_FALSE(isArmed(level->oven.Oven));
  EXPECT_FALSE(level->CupsT[0]->shown());
  run(4.5F);
  EXPECT_TRUE(level->CupsT[0]->child(level2::kSetCup)->shown());
}

TEST_F(CupcakeTest, PuttingTheJuicerDownStopsItsSound) {
  openAt(&level2::juices, &JuiceStage::injectBowlCome);
  level->juices.juicer->setLocalPosition(level2::kJuicePlaces.juicer);
  carry(level->juices.juicer, level->juices.injectionBowl[0]->position());
  frames(5);
  ASSERT_TRUE(level->waterSound->isPlaying());
  letGo();
  // Follows the release directly, with no extra time in which the sound could simply run out.
  EXPECT_FALSE(level->waterSound->isPlaying());
}

// Describes one rack through pointers to members of SyringeStage, so that the same tests can work
// on either set of tools. The layer is the child of a cupcake whose alpha shows the cream from
// this rack, and the name ends up in the test's name.
struct RackCase {
  const char* name;
  Routine (SyringeStage::*come)();
  Obj SyringeStage::*rack;
  List<Obj> SyringeStage::*tools;
  Obj SyringeStage::*tick;
  int layer;
};

class CupcakeRackTest : public CupcakeTest, public testing::WithParamInterface<RackCase> {
 protected:
  void SetUp() override { openAt(&level2::syringes, GetParam().come); }
  Obj tool(int number) const { return (level->syringes.*GetParam().tools)[number]; }
  Obj tick() const { return level->syringes.*GetParam().tick; }
  float cream(int cupcake) const { return level->syringes.creamBowl[cupcake]->child(GetParam().layer)->alpha(); }
};

TEST_P(CupcakeRackTest, AToolOnItsWayHomeLeavesTheOtherCupcakesAlone) {
  pipe(tool(0), 3);
  run(3);
  // From the far end of the same row, with the finger still down.
  carry(tool(1), level->syringes.creamBowl[5]->position());
  // Cupcake 5 pays the second coin while the finger stays down, and the tool then goes home along
  // the row. Cupcake 3 must keep its cream, cupcake 4 must stay bare, and a fill of 0 shows that
  // no pour began on the way.
  runUntil([] { return coins() == 2; });
  run(1);
  EXPECT_EQ(cream(3), kOpaque);
  EXPECT_EQ(cream(4), 0);
  EXPECT_EQ(level->fillValue, 0);
}

TEST_P(CupcakeRackTest, AToolThatIsNeverLetGoPipesAgainWhenItIsBackOnOffer) {
  carry(tool(0), level->syringes.creamBowl[3]->position());
  runUntil([] { return coins() == 1; });
  // The finger only moves, with no release and no second press, so a second coin means that the
  // tool is still held when it can pipe again.
  moveTo(level->syringes.creamBowl[5]->position());
  runUntil([] { return coins() == 2; });
  EXPECT_EQ(cream(5), kOpaque);
}

TEST_P(CupcakeRackTest, AToolCarriedAcrossAFinishedCupcakeLeavesItsCreamShowing) {
  pipe(tool(1), 3);
  // Kept before another tool arrives, because the cream layer then starts again from nearly
  // nothing. The finished look has to survive in some child of the cupcake that has this sprite at
  // full alpha.
  const Sprite piped = level->syringes.creamBowl[3]->child(GetParam().layer)->sprite();
  run(3);
  carry(tool(2), level->syringes.creamBowl[3]->position());
  frames(3);
  ASSERT_LT(cream(3), 0.1F);
  EXPECT_TRUE(std::ranges::any_of(level->syringes.creamBowl[3]->children(),
                                  [&](Obj part) { return part->sprite() == piped && part->alpha() >= 1; }));
}

TEST_P(CupcakeRackTest, ATickStraightAfterAPourSendsTheRackAwayForGood) {
  EXPECT_FALSE(tick()->shown());
  pipe(tool(0), 0);
  // A second pour is dropped after ten frames, so the tick meets a fill above 0 that it must clear
  // together with the bar.
  carry(tool(1), level->syringes.creamBowl[5]->position());
  frames(10);
  letGo();
  ASSERT_GT(level->fillValue, 0);
  tap(tick());
  EXPECT_FALSE(tick()->shown());
  EXPECT_EQ(level->fillValue, 0);
  EXPECT_EQ(level->statusSlider->value(), 0);
  run(4);
  EXPECT_FALSE(isOnStage(level->syringes.*GetParam().rack));
  EXPECT_FALSE(isNear(level->tray->position(), {4.06F, -1.17F}));
}

// The last argument names each test after its case, so GoogleTest needs the names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, CupcakeRackTest,
                         testing::Values(RackCase{"Syringes", &SyringeStage::injectionsCome, &SyringeStage::hanger,
                                                  &SyringeStage::creams, &SyringeStage::tickBtn3, level2::kFilling},
                                         RackCase{"Cones", &SyringeStage::creamConeCome, &SyringeStage::hangerCone,
                                                  &SyringeStage::cones, &SyringeStage::tickBtn4, level2::kFrosting}),
                         [](const auto& test) { return test.param.name; });

class CupcakeOvenTest : public CupcakeTest {
 protected:
  // The tray is held until the bake button is armed and only then let go, so the first press of a
  // test is a fresh one on the button.
  void SetUp() override {
    openAt(&level2::oven, &OvenStage::OvenCome);
    carry(level->tray, oven().Oven->position());
    runUntil([&] { return isArmed(oven().btnOven); });
    letGo();
  }

  OvenBake& oven() const { return level->oven; }
  const Graphic& bakedTop() const { return *level->CupsT[0]->find("cup_baked")->get<Graphic>(); }
  // The number of frames that the button was held.
  int holdUntilShown(Obj thing) const {
    press(oven().btnOven->position());
    // The press spends a frame of its own, hence the 1. The wait also ends when the oven stops
    // working, because a bake that completes would otherwise leave it waiting for something that
    // does not appear.
    return 1 + runUntil([&] { return thing->shown() || !oven().isOvenWorking; });
  }
  void burn() const {
    holdUntilShown(oven().burntPanel);
    letGo();
    run(1);
  }
};

TEST_F(CupcakeOvenTest, SeveralHoldsOf571FramesInAllBakeTheCupcakes) {
  int held = 0;
  // The visible bar means that baking is unfinished. Each pass holds until the warning, lets go,
  // and waits for the prompt to hold again or for the bar to vanish.
  while (oven().barOven->shown()) {
    held += holdUntilShown(oven().releaseText);
    const float baked = level->statusSlider->value();
    letGo();
    runUntil([&] { return oven().holdText->shown() || !oven().barOven->shown(); });
    // The bar must stand still between holds, which is why only held frames are added up.
    ASSERT_EQ(level->statusSlider->value(), baked);
  }
  EXPECT_EQ(held, 571 + 1);  // the frame after the last one finds the bar full
  EXPECT_FALSE(oven().burntPanel->shown());
  runUntil([&] { return isArmed(level->syringes.cones[0]); });
}

TEST_F(CupcakeOvenTest, AfterARetryTheHeatRestsAndThenWarnsOnFrame81AndBurnsOn106) {
  burn();
  EXPECT_EQ(bakedTop().color.a, 1);
  EXPECT_LT(bakedTop().color.r, 0.5F) << "the burnt cupcakes look burnt";
  tap(world().find("retry"));
  EXPECT_FALSE(oven().burntPanel->shown());
  EXPECT_EQ(bakedTop().color.a, 0) << "and raw again at once";
  run(2);
  EXPECT_EQ(oven().pointer->localPosition().x, -2);
  EXPECT_TRUE(oven().holdText->shown());
  EXPECT_EQ(holdUntilShown(oven().releaseText), 81);
  // The button is still down from the wait above, so this counts just the remaining 25 frames.
  EXPECT_EQ(runUntil([&] { return oven().burntPanel->shown(); }), 106 - 81);
}

TEST_F(CupcakeOvenTest, SkipCountsAsBakedAndLeavesNoRetry) {
  burn();
  tap(world().find("skip"));
  // Called directly, past the panel's own buttons: once the skip is accepted, a retry must not arm
  // the oven button again.
  level->oven.retry();
  run(1);
  EXPECT_FALSE(isArmed(oven().btnOven));
  runUntil([&] { return isArmed(level->syringes.cones[0]); });
  EXPECT_FALSE(isOnStage(oven().Oven));
  // The default color shows that the dark tint of the burnt tops is gone.
  EXPECT_EQ(bakedTop().color, Color{});
}

TEST_F(CupcakeTest, TheCupcakeThatWasMadeIsEatenInThreeBitesAndReplayBringsItAgain) {
  openAt(&level2::syringes, &SyringeStage::creamConeCome, "sweets/cupcake-shapes");
  level->tray->child(1)->show();
  pipe(level->syringes.cones[1], 2);
  tap(level->syringes.tickBtn4);
  run(4);
  DecorationStage& decoration = level->decoration;
  // The tick is checked before each choice, so it must still be hidden when three of the four
  // grids have been used.
  for (const int category : {0, 1, 3, 2}) {
    EXPECT_FALSE(decoration.tickBtnDec->shown()) << "before grid " << category;
    tap(decoration.gridBtns->find(std::to_string(category)));
    run(1);
    tap(decoration.decGrids[category]->find("4"));
  }
  tap(level->cupCake);
  tap(decoration.tickBtnDec);
  EXPECT_FALSE(decoration.tickBtnDec->shown());
  // Index 1 comes from the cone used above and index 4 from the button named 4 in every grid, so
  // each picture traces back to one choice.
  for (const Picture& made : {art::cupcake::bigFrosting[1], art::cupcake::paper[4], art::cupcake::sauce[4],
                              art::cupcake::topper[4], art::cupcake::stamp[4]}) {
    // The renderer is tested first, so objects without one are passed over before their sprite is
    // asked for.
    const auto showsIt = [&](Object& part) { return part.get<SpriteRenderer>() && part.sprite() == Sprite(made); };
    EXPECT_EQ(world().findAll(showsIt).count(), 1) << made.name;
  }

  // Two taps are made for each bite, yet eatCount rises by one: the second falls while the first
  // is still being eaten.
  for (int bite = 1; bite <= 3; ++bite) {
    tap(level->cupCakeEat);
    tap(level->cupCakeEat);  // too soon
    run(2.1F);
    EXPECT_EQ(level->eating.eatCount, bite);
  }
  EXPECT_FALSE(level->levelUp->shown());
  run(2);
  tap(world().find("endReplay"));
  // The replay has replaced the level, so the reference is empty and must not be used from here
  // on.
  EXPECT_FALSE(level);
  EXPECT_EQ(world().scene()->id, "sweets/cupcake-shapes");
}

}  // namespace
}  // namespace game
