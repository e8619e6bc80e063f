// The layer cakes on their real scenes, opened at the step in question. The walkthroughs play them from end to end.
#include <functional>

#include "game/levels/covered_cake/covered_cake.h"
#include "game/levels/doll_cake/doll_cake.h"
#include "scenes/catalogue.h"
#include "support/world_test.h"

namespace game {
namespace {

// Drives the two layer-cake levels on scenes from the catalogue, entering each at one step and
// mixing pointer input with direct calls to stage methods. Each fixture's openAt loads the scene,
// takes the level from its static instance, starts the chosen step and lets some time pass. The
// checks then read the stage objects and the coin total kept in prefs, so a test depends on the
// order open, act, run, inspect. The end-panel test opens its scenes itself, because it goes
// through several in a row.
class DollCakeTest : public WorldTest {
 protected:
  // Level is deduced from the step, so a step can be named through the class that declares it,
  // such as ShelfStage or CakeLevel, and still be run by level6. The instance has to be read after
  // the scene is opened, as it is the level of that scene.
  template <class Level>
  void openAt(Routine (Level::*step)(), std::string_view scene = "sweets/doll-cake") {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
    world().open(*scenes.byId(scene));
    level = level6::instance;
    level->openWith(step);
    run(1);
  }

  static int coins() { return prefs().getInt("TotalCoins"); }
  static bool isArmed(Obj thing) { return thing->get<Shape>()->enabled(); }

  Ref<level6> level;
};

TEST_F(DollCakeTest, TheNinthThingOnTheShelfPaysTheOnlyCoinAndTheBannerCannotUndoTheShelf) {
  openAt(&ShelfStage::itemsPlaceBlinkCome);
  // Item 4 goes in by a real drag and the other eight by direct calls below; both ways raise the
  // same itemDropCount.
  const Obj first = level->shelf.itemP[4];
  press(first->position());
  moveTo(level->shelf.itemsShadow[4]->position());
  run(1);
  release(pointer().position());
  EXPECT_FALSE(first->shown());
  EXPECT_TRUE(level->shelf.itemsShadow[4]->shown());
  EXPECT_EQ(level->shelf.itemDropCount, 1);

  // Laid out again, the shelf could never be finished: eight placements would be left to count to nine.
  level->bigBannerCross();
  run(1);
  EXPECT_EQ(level->shelf.itemDropCount, 1);

  // itemCount tells itemPlaceFun which item to place, so it is set before each call. The coin
  // total is still 0 at the start of every pass, which leaves the ninth placement, i = 8, as the
  // one that pays.
  for (int i = 0; i < level6::kShelfItems; ++i) {
    if (i == 4) continue;
    EXPECT_EQ(coins(), 0) << i;
    level->shelf.itemCount = i;
    level->shelf.itemPlaceFun();
    // The neighbour of the last item wraps round: for i = 8, (8 + 1) % 9 gives item 0.
    EXPECT_FALSE(isArmed(level->shelf.itemP[(i + 1) % level6::kShelfItems])) << "while it snaps in";
    run(0.7F);
  }
  EXPECT_EQ(coins(), 1);
  // The count starts over once the shelf is complete, so it cannot be read afterwards as the
  // number of items placed.
  EXPECT_EQ(level->shelf.itemDropCount, 0);
  run(3);
  EXPECT_FALSE(level->shelf.fridgeItems->shown());
  EXPECT_TRUE(level->bgMix->shown());
  EXPECT_TRUE(isArmed(level->batter.powder));
}

TEST_F(DollCakeTest, TheDressIsPipedOnTheSpotBeforeTheLastAndOnlyOnce) {
  openAt(&level6::coneCome);
  const List<Obj> spots = level->doll->child(level6::kSpots)->children();
  ASSERT_GE(spots.count(), 3);
  // Covers all but two of the spots: with three spots that is one call, and the bar stands at 1/3.
  // The assertion above keeps the loop from being empty.
  for (int i = 0; i + 2 < spots.count(); ++i) level->coneApply(spots[i]);
  EXPECT_EQ(coins(), 0);
  EXPECT_NEAR(level->statusSlider->value(), static_cast<float>(spots.count() - 2) / spots.count(), 1e-5F);

  // Two spots entered in the same step.
  level->coneApply(spots[spots.count() - 2]);
  // No frame runs between the two calls, so a total of 1 means that only one of them paid.
  level->coneApply(spots[spots.count() - 1]);
  EXPECT_EQ(coins(), 1);
  EXPECT_EQ(level->doll->child(level6::kDress)->get<SpriteRenderer>()->masking, Masking::none);
  EXPECT_FALSE(level->statusSlider->object()->shown());
  EXPECT_FALSE(isArmed(level->Cone->child(0)));
  for (const Obj spot : spots) EXPECT_FALSE(spot->shown());
  run(3);
  EXPECT_TRUE(level->bgDec->shown());
  EXPECT_TRUE(level->decoration.gridBtns->shown());
}

TEST_F(DollCakeTest, TheBurntPanelsButtonsActOnceSoASkipCannotFollowARetry) {
  openAt(&OvenStage::OvenCome);
  run(1);
  level->oven.trayMoveInOvenFun();
  run(2.5F);
  // The place in the oven is the reference for both halves: a retry must leave the tray here, a
  // skip must take it away.
  const Vec3 inOven = level->tray->localPosition();
  level->oven.burntPanel->show();
  level->oven.retry();
  // The retry has already been accepted, so this call must have no effect; otherwise the tray
  // would have left the oven by the time the position is compared.
  level->oven.skip();
  EXPECT_FALSE(level->oven.burntPanel->shown());
  run(5);
  EXPECT_TRUE(isNear(level->tray->localPosition(), inOven));
  EXPECT_TRUE(isArmed(level->oven.btnOven));

  level->oven.burntPanel->show();
  level->oven.skip();
  level->oven.skip();
  // Checked before any time runs: a skip shows the baked layer at full alpha at once.
  EXPECT_EQ(level->tray->child(CakeLevel::kTrayBaked)->alpha(), kOpaque);
  run(5);
  EXPECT_FALSE(isNear(level->tray->localPosition(), inOven));
}

TEST_F(DollCakeTest, AFruitOnTheBoardTakesItsShapeSoNoOtherCanBePutThere) {
  openAt(&CakeLevel::cuttingBoardCome, "sweets/doll-cake-shapes");
  run(2);
  const Obj fruit = level->cutting.fruitG[2];
  press(fruit->position());
  // The board takes part only while a fruit is on offer to it. Once the fruit lands, its
  // counterpart in FruitList shows, and the board and all the fruits are disarmed while the finger
  // is still down.
  EXPECT_TRUE(isArmed(level->cutting.CuttingTray));
  moveTo(level->cutting.CuttingTray->position());
  run(0.5F);
  EXPECT_TRUE(level->cutting.FruitList[2]->shown());
  EXPECT_FALSE(isArmed(level->cutting.CuttingTray));
  for (const Obj other : level->cutting.fruitG) EXPECT_FALSE(isArmed(other));
  release(pointer().position());
  // The knife is checked after the release, since the fruit was still held until then.
  EXPECT_TRUE(isArmed(level->cutting.knife));
}

TEST_F(DollCakeTest, ACreamTappedAsTheColumnLeavesDoesNotBringItsTickBack) {
  openAt(&CreamChoiceStage::creamGridCome);
  run(1.5F);
  const Obj cream = level->cream.gridCream->child(1);
  tap(cream);
  run(0.5F);
  ASSERT_TRUE(level->cream.tickBtn->shown());
  tap(level->cream.tickBtn);
  // Two frames are enough for the tick to go but leave the column still sliding, so the next tap
  // has a button to hit.
  frames(2);
  ASSERT_FALSE(level->cream.tickBtn->shown());

  // The column's buttons stay pressable for a moment as it slides away.
  tap(cream);
  run(5);
  EXPECT_FALSE(level->cream.tickBtn->shown());
  EXPECT_TRUE(level->cream.platesF->shown());
}

TEST_F(DollCakeTest, TheEndPanelsLeadToTheNextCakeTheSameOneAndHome) {
  struct Way {
    const char* from;
    const char* button;
    const char* to;
  };
  scenes = ::scenes::catalogue();
  scenes.buildPersistent = {};
  // A replay returns to the scene it started from, so the flour variant leads back to itself and
  // not to the plain covered cake.
  for (const Way way : {Way{"sweets/doll-cake", "endNext", "sweets/covered-cake"},
                        Way{"sweets/doll-cake", "endReplay", "sweets/doll-cake"},
                        Way{"sweets/covered-cake", "endNext", "sweets/fruit-drink"},
                        Way{"sweets/covered-cake-flour", "endReplay", "sweets/covered-cake-flour"},
                        Way{"sweets/covered-cake", "endHome", "frame/selection"}}) {
    world().open(*scenes.byId(way.from));
    run(1);
    // The object named level6 tells which level the scene holds; the matching instance is then
    // used through the common base CakeLevel.
    const Ref<CakeLevel> cake =
        world().find("level6") ? Ref<CakeLevel>(level6::instance) : Ref<CakeLevel>(level7::instance);
    cake->levelUpCall();
    run(3);
    tap(world().find(way.button));
    frames(2);
    EXPECT_EQ(world().scene()->id, way.to) << way.from << " " << way.button;
  }
}

// Does for level7 what the fixture above does for level6, with the scene fixed because every test
// here uses the same one.
class CoveredCakeTest : public WorldTest {
 protected:
  template <class Level>
  void openAt(Routine (Level::*step)()) {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
    world().open(*scenes.byId("sweets/covered-cake"));
    level = level7::instance;
    level->openWith(step);
    run(1);
  }

  static int coins() { return prefs().getInt("TotalCoins"); }

  Ref<level7> level;
};

TEST_F(CoveredCakeTest, TheCheeseGoesInWithoutACoinAndTheMilkComesNext) {
  openAt(&BatterStage::plateCheezCome);
  run(1);
  level->batter.cheezMoveFun();
  run(2);
  EXPECT_EQ(coins(), 0);
  EXPECT_FALSE(level->batter.cheez->shown());
  // The cheese is two objects: the carried one is hidden and the bowl's own child appears in its
  // place.
  EXPECT_TRUE(level->batter.bowl->child(level7::kCheeseInBowl)->shown());
  EXPECT_TRUE(level->batter.milk->get<Shape>()->enabled());
}

TEST_F(CoveredCakeTest, TheStoveLightsOnceAndTheChocolateMeltsOnThe287thStir) {
  openAt(&StoveStage::stoveCome);
  run(3);
  // The 164 reports finish the powder with no time passing between them; the run that follows lets
  // the oil step begin before its own reports arrive.
  for (int i = 0; i < 164; ++i) level->stoveStage.powder3PourFun();
  run(2);
  for (int i = 0; i < 164; ++i) {
    level->stoveStage.oilPourFun();
    EXPECT_FALSE(level->statusSlider->object()->shown()) << "the oil pours without the bar";
  }
  EXPECT_EQ(coins(), 2);
  run(2);
  ASSERT_TRUE(level->stoveStage.stove->get<Shape>()->enabled());
  level->stoveStage.stoveOn();
  // Disarming the stove at once is what keeps a second tap from lighting it again.
  EXPECT_FALSE(level->stoveStage.stove->get<Shape>()->enabled());
  EXPECT_TRUE(level->stoveStage.stoveSound->isPlaying());
  run(2);

  // Counting from 1 makes 286 stirs without a coin, and the single call after the loop is the
  // 287th.
  for (int i = 1; i < 287; ++i) level->stoveStage.spoonDRUb(level->stoveStage.choclateChip);
  EXPECT_EQ(coins(), 2);
  level->stoveStage.spoonDRUb(level->stoveStage.choclateChip);
  EXPECT_EQ(coins(), 3);
  EXPECT_FALSE(level->stoveStage.stoveSound->isPlaying());
  EXPECT_FALSE(level->stoveStage.spoonD->shown());
  EXPECT_TRUE(isNear(level->stoveStage.choclateChip->localPosition(), {-0.63F, -0.1F}));
}

// While the button is held the cake shows as far as the bar stood when the frame began.
TEST_F(CoveredCakeTest, TheBakedLayerShowsTheBarAsItStoodBeforeTheFrame) {
  openAt(&OvenStage::OvenCome);
  run(1);
  level->oven.trayMoveInOvenFun();
  run(2.5F);
  const Obj baked = level->tray->child(CakeLevel::kTrayBaked);
  ASSERT_EQ(baked->alpha(), 0);
  // One call starts the baking, and the bar then climbs frame by frame. After the first frame the
  // layer still has alpha 0, and after the second it has the value the bar reached in the first.
  level->oven.OvenWorkingFun();
  frames(1);
  const float first = level->statusSlider->value();
  EXPECT_GT(first, 0);
  EXPECT_EQ(baked->alpha(), 0);
  frames(1);
  EXPECT_FLOAT_EQ(baked->alpha(), first);
  EXPECT_GT(level->statusSlider->value(), first);
}

TEST_F(CoveredCakeTest, OnlyTheSecondSpoonfulBringsTheConeToTheCake) {
  openAt(&StoveStage::spoonD2Come);
  run(2);
  level->stoveStage.spoond2MoveFun();
  run(3);
  EXPECT_EQ(level->stoveStage.spoonD2Count, 1);
  // The same nested child of the coat is looked at after both spoonfuls, hidden after the first
  // and shown after the second.
  EXPECT_FALSE(level->tray->child(CakeLevel::kTrayCoat)->child(0)->child(0)->shown());
  level->stoveStage.spoond2MoveFun();
  run(4);
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(level->tray->child(CakeLevel::kTrayCoat)->child(0)->child(0)->shown());
  EXPECT_TRUE(level->Cone->get<Shape>()->enabled());
}

}  // namespace
}  // namespace game
