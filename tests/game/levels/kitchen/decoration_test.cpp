// The kitchen's decoration, on the juices' glasses.
#include <string>

#include "game/levels/kitchen/kitchen.h"
#include "game/levels/level_test.h"

namespace game {
namespace {

using kitchen::Decoration;

// Plays the juices' decoration from the step that brings its grids, with a second allowed for them
// to come. A test presses a category's button, then an item of that category's grid, and looks for
// the item's picture under a glass's decoration parent. One category number serves as the button's
// name, the grid's index and the child's index under that parent, so the three have to stay in
// step.
class KitchenDecorationTest : public LevelTest<levelFries, 2000> {
 protected:
  void SetUp() override {
    openAt(&levelFries::decoration, &Decoration::decGridCome, "diner/juices");
    run(1);
  }
  DecorationStage& stage() const { return level->decoration.stage; }
  Obj category(int number) const { return stage().gridBtns->find(std::to_string(number)); }
  Obj item(int category, int number) const { return stage().decGrids[category]->find(std::to_string(number)); }
  // The pause between the two presses gives the category's grid time to come before its item is
  // pressed.
  void choose(int which, int number) {
    tap(category(which));
    run(0.6F);
    tap(item(which, number));
  }
};

// The growth does not add up: two presses on button 1 leave it at plain + kGrowth, not plain + 2 *
// kGrowth.
TEST_F(KitchenDecorationTest, AChosenButtonGrowsOnceAndTheOthersGoBack) {
  const Vec3 plain = category(1)->scale();
  tap(category(1));
  EXPECT_EQ(category(1)->scale(), plain + Decoration::kGrowth);
  tap(category(1));
  EXPECT_EQ(category(1)->scale(), plain + Decoration::kGrowth);
  tap(category(2));
  EXPECT_EQ(category(1)->scale(), plain);
  EXPECT_EQ(category(2)->scale(), plain + Decoration::kGrowth);
  EXPECT_EQ(level->decoration.btnSelected, 2);
}

TEST_F(KitchenDecorationTest, AnItemPutsItsPictureInItsCategorysPlaceOnTheGlassBeingMade) {
  EXPECT_FALSE(level->tickBtn->shown());
  choose(1, 3);
  const Obj straw = level->decoParents[0]->child(1);
  EXPECT_TRUE(straw->shown());
  EXPECT_EQ(straw->sprite(), item(1, 3)->child(0)->sprite());
  EXPECT_FALSE(level->decoParents[1]->child(1)->shown());
  EXPECT_TRUE(level->tickBtn->shown());
  // A second choice of the same category takes its place.
  tap(item(1, 0));
  EXPECT_EQ(straw->sprite(), item(1, 0)->child(0)->sprite());
}

TEST_F(KitchenDecorationTest, TheAlternatingItemsDecorateBothDishesInTurn) {
  tap(category(0));
  run(0.6F);
  // Presses 0, 1 and 2 go to dishes 0, 1 and 0, so the first dish ends with item 2 in place of
  // item 0, and the second keeps item 1.
  for (int press = 0; press < 3; ++press) {
    // The step is called directly here, so the pressed item is set as the pointer's selection
    // first.
    pointer().selection = item(0, press);
    level->decoration.decApply();
  }
  EXPECT_EQ(level->decoParents[0]->child(0)->sprite(), item(0, 2)->child(0)->sprite());
  EXPECT_EQ(level->decoParents[1]->child(0)->sprite(), item(0, 1)->child(0)->sprite());
}

TEST_F(KitchenDecorationTest, TheTickActsOnceAndTheAppleGlassMakesWayForTheOrange) {
  choose(0, 1);
  tap(level->tickBtn);
  EXPECT_FALSE(level->tickBtn->shown());
  level->decoration.tickPress();  // as a second press would
  run(1.5F);
  EXPECT_EQ(level->cuttingBoard, level->juices.cuttingBoard2);
  EXPECT_EQ(level->glasses[0]->localPosition(), kitchen::Juices::kPlaces.glassAway);
  // The next glass's decoration brings the grids and the tick back.
  level->start(level->decoration.decGridCome());
  run(1);
  choose(2, 0);
  EXPECT_TRUE(level->tickBtn->shown());
}

}  // namespace
}  // namespace game
