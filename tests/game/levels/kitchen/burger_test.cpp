// The burger's tray and the kitchen's knives, on the burger's and the omelette's scenes.
#include "game/levels/kitchen/kitchen.h"
#include "game/levels/level_test.h"

namespace game {
namespace {

using kitchen::Burger;
using kitchen::Knife;

class BurgerTest : public LevelTest<levelFries> {};

// Each shape lands once on its outline, which then stands for it; the last two wait together once the bowl has gone,
// and when all four are in the tray holds the two rows for the pan, and the vegetables come.
TEST_F(BurgerTest, FourPattiesAreShapedOnTheirOutlinesAndTheVegetablesFollow) {
  openAt(&levelFries::burger, &Burger::trayCome, "diner/burger");
  Burger& burger = level->burger;
  const Obj bowl = level->bowl;
  for (int i = 0; i < Burger::kShapes; ++i) {
    SCOPED_TRACE(i);
    const Obj shape = burger.shapes[i];
    const Obj outline = burger.shaesShadow[i];
    runUntil([&] { return isArmed(shape) && !isFrozen(shape); });
    EXPECT_TRUE(level->handIndi->shown());
    if (i == 2) {
      EXPECT_TRUE(burger.shapes[3]->shown());
      EXPECT_FALSE(isArmed(burger.shapes[3]));
      EXPECT_LT(bowl->position().y, -15);
    }
    carry(shape, shape->position());
    EXPECT_TRUE(outline->shown());
    EXPECT_TRUE(isArmed(outline));
    moveTo(outline->position());
    frames(3);
    EXPECT_FALSE(shape->shown());
    EXPECT_FALSE(isArmed(outline));
    EXPECT_EQ(outline->get<SpriteRenderer>()->color, Color{});
    letGo();
    frames(2);
    EXPECT_TRUE(outline->shown()) << "the release of a landed shape does nothing";
  }
  runUntil([&] { return burger.tray->child(Burger::kFirstBatch)->shown(); });
  EXPECT_EQ(burger.shapeCount, 0);
  EXPECT_FALSE(burger.shaesShadow[0]->shown());
  EXPECT_FALSE(burger.shaesShadow[1]->shown());
  EXPECT_TRUE(burger.tray->child(Burger::kSecondBatch)->shown());
  const Obj knife = level->knife.vegetables.knife;
  runUntil([&] { return isArmed(knife); });
  EXPECT_LT(burger.tray->position().y, -9);
  EXPECT_LT(bowl->position().y, -9);
}

// A vegetable is cut on the 255th report of the knife on its arrow, which a knife lifted halfway keeps; the third
// vegetable sends the board away, and in the omelette the bowl comes in for the eggs.
TEST_F(BurgerTest, TheKnifeCutsEachVegetableOnItsTwoHundredAndFiftyFifthReport) {
  openAt(&levelFries::knife, &Knife::knifeCome3, "diner/omelette");
  VegetableBoardStage& board = level->knife.vegetables;
  for (int veg = 0; veg < VegetableBoardStage::kVegetables; ++veg) {
    SCOPED_TRACE(veg);
    runUntil([&] { return isArmed(board.knife); });
    const Obj vegetable = board.vegetables[veg];
    for (int report = 1; report < 255; ++report) level->knife.knifeRub3();
    EXPECT_TRUE(vegetable->child(0)->get<SpriteRenderer>()->enabled());
    EXPECT_GT(bar(), 0.89F);
    level->knife.knifeRub3();
    EXPECT_FALSE(vegetable->child(0)->get<SpriteRenderer>()->enabled());
    EXPECT_TRUE(vegetable->child(3)->get<SpriteRenderer>()->enabled());
    EXPECT_FALSE(level->statusSlider->object()->active());
    EXPECT_EQ(level->fillValue, 0);
    EXPECT_TRUE(isFrozen(board.knife));
    EXPECT_EQ(board.vegCount, veg + 1);
  }
  runUntil([&] { return isArmed(level->bowls.egg); });
  EXPECT_LT(board.cuttingBoard->position().y, -9);
  EXPECT_EQ(coins(), 0);
}

}  // namespace
}  // namespace game
