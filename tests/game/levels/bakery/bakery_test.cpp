// The bakery on its real scenes, opened at the step in question. The walkthroughs play them from end to end.
#include <cmath>

#include "game/levels/bakery/bakery_test.h"

namespace game {
namespace {

// The cupcake comes a second after it is called for, and the tray is left where it stands.
TEST_F(BakeryTest, TheCupcakeComesWithoutMovingTheTray) {
  openAt("sweets/tray-cake-cones", &CakeLevel::cupCakeCome);
  const Vec3 tray = level->tray->localPosition();
  run(1.55F);
  EXPECT_TRUE(isNear(level->cupCake->localPosition(), {2.05F, -0.75F}));
  EXPECT_TRUE(isNear(level->tray->localPosition(), tray));
}

// The covered sponge leaves its tin right side up, its chocolate on top: its board slides in beside the tin and waits,
// the mitts come down onto the ears of its paper and lift it out of the tin and onto the board, and the empty tin goes
// off the stage; the cake comes to where it is decorated at the size it had in the tin: as wide as the sponge in it.
TEST_F(BakeryTest, TheCakeIsLiftedOutOfItsTin) {
  openAt("sweets/tray-cake", &StoveStage::stoveCome);
  level->tray->setPosition(level->cupCake->parent()->position() + Vec3{2.05F, -0.8F, 0});
  const Vec3 tin = level->tray->position();
  level->start(level->links.afterPiping());
  run(2.4F);
  const Obj board = world().find("boardBesideTheTin");
  ASSERT_TRUE(board && board->shown()) << "a board waits beside the tin";
  EXPECT_GT(board->position().x, tin.x + 2) << "right of it";
  EXPECT_TRUE(level->bakingPaper->shown()) << "the cake is lifted by its paper";
  for (const Obj mitt : level->tinMitts) {
    EXPECT_TRUE(mitt->shown()) << "the cake is held as it is lifted";
    EXPECT_LT(std::abs(std::abs(mitt->position().x - level->cupCake->position().x) - 1.8F), 0.5F) << "by its ears";
  }
  EXPECT_TRUE(isNear(level->tray->position(), tin)) << "the tin stays on the mat while the cake is lifted out";
  const Vec3 inTheTin = level->cupCake->scale();
  EXPECT_NEAR(inTheTin.x, 0.62F * level->tray->scale().x, 0.01F) << "as wide as the sponge in the tin";
  run(5);
  EXPECT_GT(std::abs(level->tray->position().x), 9.0F) << "the empty tin is off the stage";
  EXPECT_TRUE(isNear(level->cupCake->localPosition(), {2.05F, -0.75F}));
  EXPECT_TRUE(isNear(level->cupCake->scale(), inTheTin)) << "it keeps its size from the tin to its board";
  EXPECT_TRUE(level->cupCake->find("board")->shown()) << "it stands on its own board";
  EXPECT_FALSE(level->bakingPaper->shown()) << "the paper is drawn out from under it";
  for (const Obj mitt : level->tinMitts) EXPECT_FALSE(mitt->shown()) << "the mitts are gone";
}

// The rub, the knife and the pour are started again at every contact and never stopped in between, so each is short
// and ends by itself; what plays while a button is held or the stove burns goes on until it is stopped.
TEST_F(BakeryTest, RetriggeredSoundsAreShortAndHeldOnesLoop) {
  for (const char* id : {"sweets/tray-cake", "sweets/tray-cake-cheese", "sweets/tray-cake-candles",
                         "sweets/tray-cake-cones", "diner/pizza", "diner/chocolate-cake", "diner/batter"}) {
    SCOPED_TRACE(id);
    openAt(id, &BatterStage::bowlCome);
    for (const Ref<AudioSource> retriggered : {level->rubSound, level->knifeSound, level->waterSound}) {
      if (!retriggered) continue;
      EXPECT_FALSE(retriggered->loop);
      EXPECT_LT(retriggered->clip->seconds, 2.0F);
    }
    for (const Ref<AudioSource> held : {level->oven.OvenSound, level->stoveStage.stoveSound}) {
      if (held) {
        EXPECT_TRUE(held->loop);
      }
    }
  }
}

// This oven only bakes: however long the button is held, the cake comes out baked.
TEST_F(BakeryTest, TheOvenBakesOnThe487thHeldFrameAndNeverBurns) {
  openAt("sweets/tray-cake", &OvenStage::OvenCome);
  run(1);
  level->oven.trayMoveInOvenFun();
  run(2.5F);
  ASSERT_TRUE(isArmed(level->oven.btnOven));
  const Obj baked = level->tray->child(CakeLevel::kTrayBaked);

  level->oven.OvenWorkingFun();
  frames(200);
  level->oven.OvenWorkingStopFun();
  frames(100);
  EXPECT_NEAR(level->statusSlider->value(), 0.4F, 1e-3F) << "a release keeps the bar";
  level->oven.OvenWorkingFun();
  frames(286);
  EXPECT_TRUE(level->oven.isOvenWorking);
  EXPECT_GT(baked->alpha(), 0.9F);
  frames(1);
  EXPECT_FALSE(level->oven.isOvenWorking);
  EXPECT_EQ(baked->alpha(), kOpaque);
  EXPECT_EQ(baked->child(0)->alpha(), kOpaque);
  EXPECT_FALSE(isArmed(level->oven.btnOven));
  EXPECT_FALSE(level->oven.burntPanel->shown());
  EXPECT_FALSE(level->oven.barOven->shown());
  run(6);
  EXPECT_TRUE(isArmed(level->stoveStage.choclate)) << "the chocolate comes once the tray is out";
}

// The batter's shine comes in with the batter, and a skipped burn takes the burnt crust off with the burnt sponge.
TEST_F(BakeryTest, TheTraysTopsFadeWithTheirLayers) {
  openAt("sweets/tray-cake", &BatterStage::trayCome);
  run(2);
  const Obj batter = level->tray->child(CakeLevel::kTrayBatter);
  for (int i = 0; i < 100; ++i) level->batter.mixturePourInTray();
  EXPECT_GT(batter->child(0)->alpha(), 0.5F);
  EXPECT_EQ(batter->child(0)->alpha(), batter->alpha());
  for (int i = 0; i < 64; ++i) level->batter.mixturePourInTray();
  EXPECT_EQ(batter->alpha(), kOpaque);
  EXPECT_EQ(batter->child(0)->alpha(), kOpaque);
  EXPECT_EQ(level->batter.bowlItems[BatterStage::kBatterLayer]->alpha(), 0) << "the bowl is empty once it has poured";

  const Obj burnt = level->tray->child(CakeLevel::kTrayBurnt);
  const Obj baked = level->tray->child(CakeLevel::kTrayBaked);
  burnt->setAlpha(kOpaque);
  burnt->child(0)->setAlpha(kOpaque);
  level->oven.burntPanel->show();
  level->oven.skip();
  EXPECT_EQ(burnt->child(0)->alpha(), 0);
  EXPECT_EQ(baked->child(0)->alpha(), kOpaque);
}

// Every finished step at the stove is cheered, and so is each spoonful into the cone.
TEST_F(BakeryTest, TheBarIsGratedSmallerAndTheStirringLightsTheStove) {
  openAt("sweets/tray-cake", &StoveStage::stoveCome);
  run(2);
  ASSERT_TRUE(isArmed(level->stoveStage.choclate));
  const float size = level->stoveStage.choclate->scale().x;
  hush();
  for (int i = 0; i < 164; ++i) level->stoveStage.chocltaeCrush();
  EXPECT_NEAR(level->stoveStage.choclate->scale().x, size - 0.82F, 1e-3F);
  EXPECT_FALSE(level->stoveStage.crusher->shown());
  EXPECT_EQ(coins(), 1);
  EXPECT_TRUE(cheered()) << "the grating";
  run(1.5F);
  hush();
  for (int i = 0; i < 164; ++i) level->stoveStage.oilPourFun();
  EXPECT_TRUE(cheered()) << "the oil";
  run(1.5F);
  ASSERT_TRUE(isArmed(level->stoveStage.spoonD));
  level->stoveStage.spoonDRUb(level->stoveStage.choclateChip);
  EXPECT_TRUE(streamOf(level->stoveStage.stove, StoveStage::kFlame)->isEmitting());
  hush();
  for (int i = 1; i < 287; ++i) level->stoveStage.spoonDRUb(level->stoveStage.choclateChip);
  EXPECT_EQ(coins(), 3);
  EXPECT_TRUE(cheered()) << "the stirring";
  EXPECT_FALSE(level->stoveStage.choclateChip->shown());
  EXPECT_TRUE(level->stoveStage.choclateChip->parent()->child(StoveStage::kMeltedLayer)->shown());
  EXPECT_FALSE(streamOf(level->stoveStage.stove, StoveStage::kFlame)->isEmitting());
  const Obj melted = level->stoveStage.choclateChip->parent()->child(StoveStage::kMeltedLayer);
  const float fullPan = melted->scale().x;
  for (int spoonful = 1; spoonful <= 2; ++spoonful) {
    SCOPED_TRACE(spoonful);
    run(1.5F);
    ASSERT_TRUE(isArmed(level->stoveStage.spoonD2));
    // The full spoon waits in the pan, not on the counter or in the air.
    EXPECT_LT((level->stoveStage.spoonD2->position() - melted->position()).length(), 1.0F);
    hush();
    level->stoveStage.spoond2MoveFun();
    run(1.65F);
    EXPECT_TRUE(cheered());
    if (spoonful == 1) {
      EXPECT_LT(melted->scale().x, fullPan) << "the chocolate in the pan goes down";
    }
  }
  EXPECT_EQ(melted->alpha(), 0) << "the pan is empty after the last spoonful";
  EXPECT_EQ(coins(), 3) << "a spoonful pays nothing";
}

// With the bakery's first grid the choices take turns: the first fills the lower layer, the next the one above it,
// the third the lower one again, each with a picture of the first grid.
TEST_F(BakeryTest, TheFirstGridsChoicesTakeTurnsOnTheTwoLowerLayers) {
  openAt("sweets/tray-cake-cones", &level9::cupCakeCome);
  run(3);
  DecorationStage& decoration = level->decoration;
  tap(decoration.gridBtns->find("0"));
  run(1);
  const Obj grid = decoration.decGrids[0];
  ASSERT_GE(decoration.decSprites1.count(), 3);
  tap(grid->find("1"));
  EXPECT_EQ(decoration.dec1->sprite(), decoration.decSprites1[1]);
  EXPECT_FALSE(decoration.dec2->shown());
  tap(grid->find("2"));
  EXPECT_TRUE(decoration.dec2->shown());
  EXPECT_EQ(decoration.dec2->sprite(), decoration.decSprites1[2]);
  EXPECT_EQ(decoration.dec1->sprite(), decoration.decSprites1[1]);
  tap(grid->find("0"));
  EXPECT_EQ(decoration.dec1->sprite(), decoration.decSprites1[0]);
  EXPECT_EQ(decoration.dec2->sprite(), decoration.decSprites1[2]);
}

// The confirm hands the plate to the oven once, and the pizza then takes no more stamps, so a press meant for a slice
// cannot stamp instead.
TEST_F(BakeryTest, ThePizzasConfirmActsOnceAndEndsTheStamping) {
  openAt("diner/pizza", &level9::platePizzaCome);
  run(2);
  pulse(level->cheezN, false);  // as when it is held
  const float size = level->cheezN->scale().x;
  hush();
  for (int i = 0; i < 164; ++i) level->cheezCrush();
  EXPECT_EQ(coins(), 1);
  EXPECT_TRUE(cheered()) << "the grated cheese";
  EXPECT_NEAR(level->cheezN->scale().x, size - 0.82F, 1e-3F);
  level->SelectPizzaIngredient(level->plateVeg->child(2));
  level->SpawnIng3({0.3F, -1, 0});
  ASSERT_EQ(level->pizza->childCount(), 1);
  EXPECT_EQ(level->pizza->child(0)->sprite(), level->AppliedIng3[2]);
  ASSERT_TRUE(level->tickBtn2->shown());

  level->tickPress2();
  EXPECT_FALSE(level->tickBtn2->shown());
  EXPECT_FALSE(level->pizza->get<PolygonShape>()->enabled());
  EXPECT_EQ(level->tray, level->plate);
  EXPECT_EQ(level->plate->name, "tray");
  run(2);
  tap(level->pizza);
  run(0.2F);
  EXPECT_EQ(level->pizza->childCount(), 1) << "a tap after the confirm stamped";
  EXPECT_FALSE(level->tickBtn2->shown()) << "the confirm came back, and could pull the plate out of the oven";
}

TEST_F(BakeryTest, TheTwelfthBiteEndsTheMeal) {
  openAt("diner/pizza", &level9::eatWorking3);
  run(1);
  const List<Obj> slices = level->plate->child(level9::kSlices)->children();
  ASSERT_GE(slices.count(), level9::kBites);
  for (int i = 0; i + 1 < level9::kBites; ++i) level->eatPizza(slices[i]);
  EXPECT_FALSE(slices[0]->get<CircleShape>()->enabled()) << "a slice is eaten once";
  run(2);
  EXPECT_FALSE(level->levelUp->shown());
  level->eatPizza(slices[level9::kBites - 1]);
  EXPECT_FALSE(level->eatText->shown());
  run(1.5F);
  EXPECT_TRUE(level->levelUp->shown());
}

// The second cone is done one spot short of them all and brings the candles; the candles are set once however long
// they touch their place, and the decoration follows.
TEST_F(BakeryTest, TheSecondPipingBringsTheCandlesThatLeadToTheDecoration) {
  openAt("sweets/tray-cake-candles", &level9::coneCome2);
  run(1.5F);
  ASSERT_TRUE(isArmed(level->cone2));
  prefs().setInt("TotalCoins", 0);
  const List<Obj> spots = level->textB->child(0)->children();
  for (int i = 0; i + 2 < spots.count(); ++i) level->cone2Apply(spots[i]);
  EXPECT_EQ(coins(), 0);
  level->cone2Apply(spots[spots.count() - 2]);
  level->cone2Apply(spots[spots.count() - 1]);
  EXPECT_EQ(coins(), 1) << "the last spot need not be touched, and touching it pays nothing more";
  // Whole once piped: no spot masks it any more, and the bites at the meal take it away with the cake under it.
  EXPECT_EQ(level->textB->get<SpriteRenderer>()->masking, Masking::outside);
  for (const Obj spot : spots) EXPECT_FALSE(spot->get<SpriteMask>()->enabled());
  run(2);
  ASSERT_TRUE(isArmed(level->candles));
  arm(level->candlesC);
  level->candlesMoveFun();
  level->candlesMoveFun();
  EXPECT_FALSE(isArmed(level->candles));
  run(1);
  EXPECT_FALSE(level->candles->shown());
  EXPECT_TRUE(level->candlesC->get<SpriteRenderer>()->enabled());
  run(1);
  EXPECT_TRUE(level->decoration.gridBtns->shown());
  EXPECT_EQ(coins(), 1) << "the candles pay nothing";
}

// The twentieth bite ends the cupcake, whatever is left of it; a second confirm cannot open the bites again.
TEST_F(BakeryTest, TheTwentiethBiteEndsTheCupcakeAndASecondConfirmBringsNothingBack) {
  openAt("sweets/tray-cake-cones", &level9::cupCakeCome);
  run(3);
  level->decoration.offerTick();
  level->tickPress();
  run(1);
  const List<Obj> bites = level->cupCake->child(level9::kBiteSpots)->children();
  ASSERT_GE(bites.count(), level9::kCupCakeBites);
  EXPECT_TRUE(level->eatText->shown());
  EXPECT_TRUE(level->table2->shown());
  for (int i = 0; i + 1 < level9::kCupCakeBites; ++i) level->eatCupCake(bites[i]);
  run(2);
  EXPECT_FALSE(level->levelUp->shown());
  level->eatCupCake(bites[level9::kCupCakeBites - 1]);
  for (const Obj bite : bites) EXPECT_FALSE(bite->get<CircleShape>()->enabled());
  level->tickPress();
  run(1.5F);
  EXPECT_TRUE(level->levelUp->shown());
  EXPECT_FALSE(level->eatText->shown());
  for (const Obj bite : bites) {
    EXPECT_TRUE(bite->get<SpriteMask>()->enabled()) << "an eaten bite came back";
    EXPECT_FALSE(bite->get<CircleShape>()->enabled());
  }
}

// A chosen topping stamps on the cake's top and on its front, each stamp staying where it was put, until the confirm
// lays the table.
TEST_F(BakeryTest, AToppingStampsOnBothPlacesOfTheDishUntilTheConfirm) {
  openAt("sweets/tray-cake-cones", &level9::cupCakeCome);
  run(3);
  DecorationStage& decoration = level->decoration;
  tap(decoration.gridBtns->find("3"));
  run(1);
  tap(decoration.decGrids[3]->find("1"));
  ASSERT_TRUE(level->decoration.scope->get<PolygonShape>()->enabled());
  ASSERT_TRUE(level->decoration.scope2->get<PolygonShape>()->enabled());
  // On the top, and low on the front, where a whole sticker fits on the cake.
  const Vec2 top = level->cupCake->toWorld()(Vec2{0.6F, 0.4F});
  const Vec2 front = level->cupCake->toWorld()(Vec2{-1.2F, -0.09F});
  const Vec3 onCake{top.x, top.y, 0};
  const Vec3 onFront{front.x, front.y, 0};
  tap(onFront);
  tap(onCake);
  ASSERT_EQ(level->decoration.scope2->childCount(), 1);
  ASSERT_EQ(level->decoration.scope->childCount(), 1);
  EXPECT_EQ(level->decoration.temp2, level->decoration.scope2->child(0));
  EXPECT_TRUE(isNear(level->decoration.temp2->position(), onFront));
  EXPECT_EQ(level->decoration.temp2->sprite(), decoration.AppliedIng[1]);

  decoration.offerTick();
  level->tickPress();
  EXPECT_FALSE(level->decoration.scope->get<PolygonShape>()->enabled());
  EXPECT_FALSE(level->decoration.scope2->get<PolygonShape>()->enabled());
  tap(onFront);
  EXPECT_EQ(level->decoration.scope2->childCount(), 1);
}

// In the bakery the shapes are pressed into the batter, the tray goes, and nothing more follows.
TEST_F(BakeryTest, TheShapesEndWithTheTrayGone) {
  openAt("sweets/tray-cake", &BatterStage::granderCome);
  level->shapes = level->stoveStage.choclate;  // the tray cake has no press of its own: any tool can stand in for it
  level->selectAnyFruit = level->completion;
  level->openWith(&CakeLevel::shapesCome);
  level->bigBannerCross();
  run(2);
  ASSERT_TRUE(isArmed(level->shapes));
  level->shapesMoveFun();
  EXPECT_FALSE(isArmed(level->shapes));
  run(5.6F);
  EXPECT_FALSE(level->shapes->shown());
  EXPECT_TRUE(level->tray->child(CakeLevel::kTrayCream)->shown());
  EXPECT_FALSE(level->tray->child(CakeLevel::kTrayBatter)->shown());
  run(5);
  EXPECT_LT(level->tray->localPosition().y, -10);
  EXPECT_FALSE(level->levelUp->shown());
}

}  // namespace
}  // namespace game
