// The chocolate roll cake on its real scene, opened at the stage in question. The walkthrough plays it from end to end.
#include "game/levels/roll_cake/roll_cake.h"

#include <cmath>
#include <functional>
#include <string>

#include "game/levels/level_test.h"

namespace game {
namespace {

class RollCakeTest : public LevelTest<level3> {
 protected:
  void openAt(Routine (level3::*step)()) { LevelTest::openAt(step, "sweets/roll-cake"); }
  template <class Part>
  void openAt(Part level3::*part, Routine (Part::*step)()) {
    LevelTest::openAt(part, step, "sweets/roll-cake");
  }

  void buy(int item) {
    const int before = level->itemDropCount;
    runUntil([&] { return isArmed(level->shopping.itemP1[item]); });
    carry(level->shopping.itemP1[item], level->shopping.basket->position());
    frames(2);
    letGo();
    runUntil([&] { return level->itemDropCount != before; });
  }
};

TEST_F(RollCakeTest, TheShoppingTicksEachThingOffAndPaysOnceForTheFullBasket) {
  openAt(&level3::shopping, &Shopping::basketCome);
  for (const int item : {4, 0, 6, 2, 1, 5}) {
    buy(item);
    EXPECT_TRUE(level->shopping.book->child(item)->shown()) << item;
    EXPECT_FALSE(level->shopping.itemP1[item]->shown()) << item;
  }
  EXPECT_EQ(coins(), 0);
  EXPECT_FALSE(level->shopping.book->child(3)->shown());
  buy(3);
  EXPECT_EQ(coins(), 1);
  runUntil([&] { return isArmed(level->chocolateMachines.choclateMachines[0]); });
  EXPECT_FALSE(level->shopping.shelf->shown());
}

// Once a thing is in the basket the banner's close button leaves the shopping as it is.
TEST_F(RollCakeTest, TheBannerNeverStartsTheShoppingAgainOnceSomethingIsBought) {
  openAt(&level3::shopping, &Shopping::basketCome);
  buy(2);
  level->bigBannerCross();
  run(2);
  EXPECT_EQ(level->itemDropCount, 1);
  EXPECT_FALSE(level->shopping.itemP1[2]->shown());
  EXPECT_TRUE(level->shopping.book->child(2)->shown());
}

TEST_F(RollCakeTest, TheGrinderFillsFrameByFrameWhileHeldAndEndsOnce) {
  openAt(&level3::chocolateMachines, &ChocolateMachines::choclateMachineComes);
  runUntil([&] { return isArmed(level->chocolateMachines.choclateMachines[0]); });
  tap(level->chocolateMachines.choclateMachines[0]->position());
  level->tickChocPress();
  runUntil([&] { return isArmed(level->machine); });
  run(0.5F);
  press(level->machine->position());
  frames(200);
  letGo();
  const float half = level->statusSlider->value();
  EXPECT_NEAR(half, 0.4F, 0.01F);
  EXPECT_NEAR(level->chocolateMachines.crushedChoclate->alpha(), half - 0.002F, 0.001F);
  frames(10);
  EXPECT_EQ(level->statusSlider->value(), half);
  press(level->machine->position());
  const int frames = runUntil([&] { return !level->isMachineWorking; });
  // The 486th frame's share takes the bar past 0.97, and the next frame ends the grinding. The press is a frame too.
  EXPECT_EQ(1 + frames, 487 - std::lround(half / 0.002F));
  letGo();
  EXPECT_EQ(level->chocolateMachines.crushedChoclate->alpha(), kOpaque);
  EXPECT_FALSE(level->statusSlider->object()->shown());
  EXPECT_EQ(coins(), 0);
}

// A finger kept down after a roll must not glide the pin back to the column it came from.
TEST_F(RollCakeTest, EachRollStartsFromItsOwnColumnAndThePinOnlyMovesUpAndDown) {
  openAt(&level3::rolling, &Rolling::roolToolCome);
  const Obj pin = level->rolling.roolTool;
  runUntil([&] { return isArmed(pin); });
  run(0.6F);
  const float column = pin->position().x;
  carry(pin, pin->position() + Vec3{2, 0.3F});
  frames(1);
  EXPECT_FLOAT_EQ(pin->position().x, column);
  for (const Obj piece : level->rolling.roolMask1->children()) {
    moveTo({column + 2, piece->position().y});
    frames(3);
  }
  EXPECT_EQ(coins(), 1);
  EXPECT_FALSE(level->statusSlider->object()->shown());
  runUntil([&] { return level->rolling.isPlateTurn; });
  letGo();
  run(1);
  carry(pin, level->rolling.plateRool->position());
  runUntil([&] { return level->rolling.rollCount == 1; });
  EXPECT_TRUE(level->rolling.plateRool->child(level3::kFirstRoll)->shown());
  run(1.5F);
  letGo();
  run(1);
  EXPECT_NEAR(pin->position().x, column - 1.6F, 0.01F);
}

TEST_F(RollCakeTest, FruitCanBeDroppedAsOftenAsTheChildLikes) {
  openAt(&level3::bowl3Blink);
  level->start(level->toppings.creamCome());
  const Obj fruit = level->toppings.fruits1[1];
  for (int drop = 0; drop < 12; ++drop) {
    runUntil([&] { return isArmed(fruit); });
    carry(fruit, level->machine3->position());
    frames(2);
    letGo();
  }
  EXPECT_EQ(level->toppings.arrayCount, 12);
  EXPECT_EQ(std::ssize(level->toppings.newFrut), 12);
  EXPECT_EQ(level->toppings.newFrut[9]->localPosition(), level->toppings.newFrut[0]->localPosition());
  EXPECT_TRUE(level->tickBtn3->shown());
  EXPECT_EQ(coins(), 0);
}

// The tick right after a cream is done: the rack that leaves stays locked, the bar is empty, and it acts once.
TEST_F(RollCakeTest, TheToppingsTickEndsTheOfferOnItsWay) {
  openAt(&level3::bowl3Blink);
  level->start(level->toppings.creamCome());
  const Obj bottle = level->toppings.creams[2];
  runUntil([&] { return isArmed(bottle); });
  carry(bottle, level->toppings.creamLayers[1]->position());
  runUntil([&] { return coins() == 1; });
  letGo();
  carry(level->toppings.powder3, level->machine3->position());
  frames(20);
  letGo();
  EXPECT_GT(level->fillValue, 0);
  level->tickPress3();
  EXPECT_EQ(level->fillValue, 0);
  EXPECT_FALSE(level->statusSlider->object()->shown());
  EXPECT_FALSE(level->tickBtn3->shown());
  run(3);
  for (const Obj each : level->toppings.creams) EXPECT_TRUE(!isArmed(each) && isFrozen(each));
  EXPECT_TRUE(isFrozen(level->toppings.powder3));
  EXPECT_TRUE(level->oven.barOven->shown());
  level->oven.barOven->hide();
  level->tickPress3();
  run(1);
  EXPECT_FALSE(level->oven.barOven->shown());
}

// A bottle held over the middle stripe pours on its neighbours too: when it is done, each stripe is either whole or
// bare, never left as a film of half-poured cream.
TEST_F(RollCakeTest, APouredCreamLeavesNoStripeHalfThere) {
  openAt(&level3::bowl3Blink);
  level->start(level->toppings.creamCome());
  const Obj bottle = level->toppings.creams[0];
  runUntil([&] { return isArmed(bottle); });
  carry(bottle, level->toppings.creamLayers[1]->position());
  runUntil([&] { return coins() == 1; });
  letGo();
  int whole = 0;
  for (const Obj stripe : level->toppings.creamLayers) {
    EXPECT_EQ(stripe->alpha(), 0);
    const float poured = stripe->child(0)->alpha();
    EXPECT_TRUE(poured == 0 || poured >= 1) << stripe->name << " " << poured;
    if (poured >= 1) ++whole;
  }
  EXPECT_GE(whole, 1);
}

// A cup let go beside the plate is offered again with the others, and may glide home across the plate: the plate then
// holds that cup, not the first of the shelf.
TEST_F(RollCakeTest, TheCupThatMeetsThePlateIsTheOneSetOnIt) {
  openAt(&level3::glazeAndCups, &GlazeAndCups::cupsCome);
  const Obj cup = level->glazeAndCups.cups[2];
  runUntil([&] { return isArmed(cup); });
  carry(cup, cup->position() + Vec3{0, 1});
  letGo();
  run(0.3F);
  ASSERT_EQ(level->itemCount, 0);
  level->glazeAndCups.cupsPlaceFun(cup);
  run(0.2F);
  EXPECT_EQ(level->rolling.plateRool->child(level3::kPlateCup)->sprite(), level->glazeAndCups.cupsprite[2]);
}

TEST_F(RollCakeTest, ABurntCakeCanBeBakedAgainOrTakenAsItIs) {
  openAt(&level3::machine3BtnIndi);
  level->machine3->setLocalPosition({-2.23F, -0.3F});
  const Obj button = level->oven.btnOven;
  const auto burn = [&] {
    runUntil([&] { return isArmed(button); });
    press(button->position());
    runUntil([&] { return level->oven.burntPanel->shown(); }, 200);
    letGo();
  };
  burn();
  EXPECT_TRUE(level->burntLayer->shown());
  level->retry();
  EXPECT_FALSE(level->oven.burntPanel->shown());
  EXPECT_FALSE(level->burntLayer->shown());
  EXPECT_EQ(level->bakedLayer->alpha(), 0);
  burn();
  level->skip();
  level->skip();
  EXPECT_FALSE(level->oven.burntPanel->shown());
  EXPECT_EQ(level->bakedLayer->alpha(), kOpaque);
  runUntil([&] { return isArmed(level->rolling.roolTool); });
  EXPECT_EQ(level->rolling.rollCount, 0);
  EXPECT_TRUE(level->rolling.cutLayer->shown());
}

TEST_F(RollCakeTest, ThreeBitesLeadToTheEndPanel) {
  openAt(&level3::decgridCome);
  run(1);
  level->cakeEtacome();
  for (int bite = 0; bite < 3; ++bite) {
    runUntil([&] { return isArmed(level->cakeEat); });
    tap(level->cakeEat->position());
    EXPECT_FALSE(level->cakeEat->child(bite)->shown()) << bite;
  }
  run(2.2F + 1.9F);
  EXPECT_FALSE(level->levelUp->shown());
  run(0.5F);
  EXPECT_TRUE(level->levelUp->shown());
}

// Every finished step here celebrates with the same burst: the egg, the fridge and the eating alike.
TEST_F(RollCakeTest, EveryFinishedStepPlaysTheOneSameBurst) {
  openAt(&level3::shopping, &Shopping::basketCome);
  ASSERT_EQ(level->explosion.size(), 1U);
  const auto only = level->explosion[0];
  for (int step = 0; step < 6; ++step) {
    only->stop();
    level->celebrate();
    EXPECT_TRUE(only->isEmitting()) << step;
  }
}

// The cupcake's "level3" is its own replay; everywhere else the name is the roll cake's.
TEST_F(RollCakeTest, TheEndPanelLeadsToThisCakeAgainTheDonutsAndTheHub) {
  const engine::Catalogue& all = ::scenes::catalogue();
  const auto* rollCake = all.byId("sweets/roll-cake");
  const auto* cupcake = all.byId("sweets/cupcake");
  EXPECT_EQ(all.resolve("level3", rollCake), rollCake);
  EXPECT_EQ(all.resolve("level3", cupcake), cupcake);
  EXPECT_EQ(all.resolve("level3", all.byId("frame/selection")), rollCake);
  EXPECT_EQ(all.resolve("level4", rollCake), all.byId("sweets/donuts"));
  EXPECT_EQ(all.resolve("Selection1", rollCake), all.byId("frame/sweets"));

  openAt(&level3::shopping, &Shopping::basketCome);
  level->levelUp->show();
  level->GoTolevel4();
  EXPECT_FALSE(level->levelUp->shown());
}

}  // namespace
}  // namespace game
