// The burger's tray and its salad plates, on the burger's scene.
#include "game/levels/kitchen/kitchen.h"
#include "game/levels/level_test.h"

namespace game {
namespace {

using kitchen::Burger;
using kitchen::Salad;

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

// Each plate's first portion goes onto the first burger and its second onto the other; after the tenth the burgers are
// served to the diners, and eaten in ten bites, which end on the panel.
TEST_F(BurgerTest, TenPortionsOnFivePlatesMakeTwoBurgersThatAreEaten) {
  openAt(&levelFries::salad, &Salad::plateScome, "diner/burger");
  // Where the serving leaves the two buns.
  level->cones[0]->setLocalPosition({5.64F, -1.17F});
  level->cones[1]->setLocalPosition({1.42F, -1.17F});
  Salad& salad = level->salad;
  for (int portion = 0; portion < Salad::kBurgerPortions; ++portion) {
    SCOPED_TRACE(portion);
    const Obj item = salad.salad[portion];
    runUntil([&] { return isArmed(item) && !isFrozen(item); });
    EXPECT_EQ(salad.plateCount, portion / 2);
    const Obj burger = level->cones[portion % 2];
    EXPECT_EQ(salad.saladCollider, burger);
    carry(item, item->position());
    EXPECT_TRUE(isArmed(burger));
    moveTo(burger->position() + Vec3{0, 0.8F});
    frames(3);
    // It is seen on its way onto the burger, and then lies there.
    EXPECT_TRUE(item->shown());
    runUntil([&] { return !item->shown(); });
    EXPECT_TRUE(burger->child(1 + (portion / 2))->shown());
    letGo();
  }
  runUntil([&] { return level->eating.eatText->shown(); });
  EXPECT_TRUE(level->table2->shown());
  EXPECT_FALSE(level->table1->shown());
  for (const Obj diner : level->characters) EXPECT_TRUE(diner->shown());
  EXPECT_NEAR(level->cones[0]->position().x, 1.62F, 0.01F);
  // A burger is eaten from the top down, so its bites trade places as they go: each press is on one still uneaten.
  for (int bite = 0; bite < 10; ++bite) {
    Obj piece;
    for (const Obj spot : level->cones[bite % 2]->child(7)->children()) {
      if (!piece && spot->get<CircleShape>()->enabled()) piece = spot;
    }
    ASSERT_TRUE(piece);
    tap(piece->position());
    frames(2);
  }
  EXPECT_FALSE(level->eating.eatText->shown());
  run(1.9F);
  EXPECT_TRUE(level->levelUp->shown());
  EXPECT_EQ(coins(), 0);
}

}  // namespace
}  // namespace game
