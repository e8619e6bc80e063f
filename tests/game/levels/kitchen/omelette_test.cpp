// The knife and the bowl, on the omelette's scene.
#include "game/levels/kitchen/kitchen.h"
#include "game/levels/level_test.h"

namespace game {
namespace {

using kitchen::Knife;
using kitchen::Salad;

class OmeletteTest : public LevelTest<levelFries> {};

// A vegetable is cut on the 255th report of the knife on its arrow, which a knife lifted halfway keeps; the third
// vegetable sends the board away, and in the omelette the bowl comes in for the eggs.
TEST_F(OmeletteTest, TheKnifeCutsEachVegetableOnItsTwoHundredAndFiftyFifthReport) {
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

// The omelette's first egg is followed by a second, whole, from beside it; its yolk joins the first, and the cheese
// brings the shakers from the second on.
TEST_F(OmeletteTest, TheOmeletteTakesTwoEggsAndThenTheCheese) {
  openAt(&levelFries::salad, &Salad::bowlCome4, "diner/omelette");
  kitchen::Bowl& bowls = level->bowls;
  const Obj egg = bowls.egg;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    runUntil([&] { return isArmed(egg) && !isFrozen(egg); });
    EXPECT_TRUE(egg->get<SpriteRenderer>()->enabled());
    for (const Obj part : egg->children()) EXPECT_FALSE(part->get<SpriteRenderer>()->enabled());
    carry(egg, egg->position());
    moveTo(level->bowl->position() + Vec3{0, 0.5F});
    frames(3);
    EXPECT_TRUE(isFrozen(egg));
    EXPECT_FALSE(isArmed(level->bowl));
    letGo();
    run(2.5F);
    EXPECT_EQ(bowls.iseggTurn2, true);
    EXPECT_EQ(level->bowl->child(0)->child(0)->shown(), i == 1);
  }
  const Obj cheese = bowls.cheez;
  runUntil([&] { return isArmed(cheese); });
  run(0.6F);  // the plate brings it in
  carry(cheese, cheese->position());
  moveTo(level->bowl->position() + Vec3{0, 0.5F});
  frames(3);
  letGo();
  runUntil([&] { return isArmed(level->pours.saltsM[1]); });
  EXPECT_TRUE(level->bowl->child(1)->shown());
  EXPECT_FALSE(cheese->shown());
  EXPECT_EQ(level->pours.saltM, level->pours.saltsM[1]);
}

// The mixed bowl becomes the one that pours, which tips its eggs into the pan; the stove goes off with the pan, so it
// cannot be lit before the oil is in.
TEST_F(OmeletteTest, ThePouringBowlTipsTheEggsIntoThePanAndTheStoveWaitsForTheOil) {
  openAt(&levelFries::salad, &Salad::bowlCome2, "diner/omelette");
  level->stove->setLocalPosition(kitchen::Frying::kPlaces.stove);  // where the stove has come
  const Obj bowl2 = level->stirring.bowl2;
  runUntil([&] { return isArmed(bowl2) && !isFrozen(bowl2); });
  EXPECT_FALSE(level->bowl->shown());
  carry(bowl2, bowl2->position());
  EXPECT_TRUE(isArmed(level->stove));
  moveTo(level->stove->position());
  frames(3);
  EXPECT_FALSE(isArmed(level->stove));
  EXPECT_TRUE(isFrozen(bowl2));
  letGo();
  run(1.0F);
  EXPECT_TRUE(level->cutsParent[0]->shown());
  EXPECT_TRUE(level->cutsParent[1]->shown());
  EXPECT_FALSE(bowl2->child(0)->shown());
  EXPECT_FALSE(isArmed(level->stove));
  runUntil([&] { return isArmed(level->oil); });
  EXPECT_FALSE(isArmed(level->stove));
  EXPECT_LT(bowl2->position().y, -9);
}

}  // namespace
}  // namespace game
