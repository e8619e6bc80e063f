/*
 * Plays the make-up room through its real scene and checks that categories, brushes and the camera
 * button keep to their turns. A tap on a category slides its grid of items in; a tap on an item
 * either changes a picture directly or, for the brush grids, brings in a brush that must be rubbed
 * over every spot before the colour stays. These moves take time, so the tests wait between taps,
 * except where they tap again early to catch a move half done.
 */
#include "game/stages/level_make_up.h"

#include "game/stages/make_up_drag.h"
#include "scenes/builders.h"
#include "support/world_test.h"

namespace game {
namespace {

// Grid numbers index DecoGrid, deco and the names of the category buttons. The sprite lists count
// from one, so grid 7 takes decoSprites8 and grid 9 takes decoSprites10.
constexpr int kHair = 7;
constexpr int kBlush = 9;
constexpr int kLips = 10;

class MakeUpTest : public WorldTest {
 protected:
  MakeUpTest() {
    world().build(scenes::buildMakeUp);
    level = levelMakeUp::instance;
    run(1.3F);
  }

  Obj category(int grid) const { return level->gridBtns->find(std::to_string(grid)); }
  Obj item(int grid, int n) const { return level->DecoGrid[grid]->child(n); }
  List<Obj> spots(int grid) const { return level->deco[grid]->parent()->child(1)->children(); }

  void choose(int grid, int n) {
    tap(category(grid));
    // Each wait lets something arrive before it is used: first the grid, then what the item
    // brought, such as a brush.
    run(0.8F);
    tap(item(grid, n));
    run(0.5F);
  }

  // Only moves the pointer, so the brush must already be held by a press for the rubbing to count.
  static void rub(Obj spot) {
    moveTo(spot->position());
    frames(2);
  }

  Ref<levelMakeUp> level;
};

TEST_F(MakeUpTest, AHairStyleSetsBothOfItsLayers) {
  choose(kHair, 2);
  EXPECT_EQ(level->deco[kHair]->sprite(), level->decoSprites8[2]);
  EXPECT_EQ(level->decoExtra[0]->sprite(), level->decoExtraSprites1[2]);
  EXPECT_EQ(level->circle2->parent(), item(kHair, 2));
}

TEST_F(MakeUpTest, OnlyTheLastPressedCategoryIsEnlargedAndOnlyOnce) {
  for (const int grid : {kHair, kLips, kLips, kHair, kBlush}) tap(category(grid));
  for (int grid = 0; grid < levelMakeUp::kGridCount; ++grid) {
    EXPECT_FLOAT_EQ(category(grid)->scale().x, grid == kBlush ? 1.1F : 1) << grid;
  }
}

TEST_F(MakeUpTest, CategoriesAndColoursShareOneEnlargedScaleThatNeverGrows) {
  const auto buttons = [&] {
    List<Obj> all = level->gridBtns->find("content")->children();
    for (const int grid : {kBlush, kLips}) {
      for (const Obj colour : level->DecoGrid[grid]->children()) all.push_back(colour);
    }
    return all;
  };
  // A colour of -1 taps the category alone. The three left enlarged are then the hair category,
  // blush colour 2 and lips colour 1.
  for (const auto& [grid, colour] : {std::pair{kBlush, 0}, {kBlush, 2}, {kLips, 1}, {kLips, -1}, {kHair, -1}}) {
    tap(category(grid));
    run(0.8F);
    if (colour >= 0) tap(item(grid, colour));
  }
  int enlarged = 0;
  for (const Obj button : buttons()) {
    EXPECT_LE(button->scale().x, 1.1F + 1e-5F) << button->name;
    if (button->scale().x > 1.05F) ++enlarged;
  }
  EXPECT_EQ(enlarged, 3) << "the last category, and the last colour of each brush grid";
}

TEST_F(MakeUpTest, OfTwoQuickCategoriesOnlyTheLaterComesInAndALeavingGridIsDeaf) {
  const Sprite dress = level->deco[0]->sprite();
  const Sprite hair = level->deco[kHair]->sprite();
  tap(category(kLips));
  tap(category(kHair));
  // Grid 0 is on its way out and the lips grid has been overtaken, so calling the handlers
  // directly with their items selected must change nothing.
  pointer().selection = item(0, 3);
  level->ApplyDeco();
  pointer().selection = item(kLips, 3);
  level->brushCome();
  run(1);

  for (int grid = 0; grid < levelMakeUp::kGridCount; ++grid) {
    EXPECT_EQ(level->DecoGrid[grid]->localPosition() == level->pos->localPosition(), grid == kHair) << grid;
  }
  EXPECT_EQ(level->deco[0]->sprite(), dress);
  EXPECT_EQ(level->deco[kHair]->sprite(), hair);
  EXPECT_EQ(level->girl->scale(), levelMakeUp::kFullLength.scale);
}

TEST_F(MakeUpTest, EverySpotCountsOnceAndTheLastMakesTheColourStay) {
  choose(kBlush, 1);
  const Obj area = level->deco[kBlush]->parent();
  const List<Obj> all = spots(kBlush);
  press(level->brush->position());
  rub(all[0]);
  // One rub may reach several neighbouring spots, so the count is read here and not assumed to be
  // 1.
  const int counted = level->MaskCounter;
  moveTo({-6, 0});
  frames(2);
  rub(all[0]);
  EXPECT_GT(counted, 0);
  EXPECT_EQ(level->MaskCounter, counted);
  EXPECT_FLOAT_EQ(level->statusSlider->value(), static_cast<float>(counted) / static_cast<float>(all.count()));
  EXPECT_TRUE(all[0]->get<SpriteMask>()->isLive());
  EXPECT_NE(area->sprite(), level->decoSprites10[1]);

  for (const Obj spot : all) rub(spot);
  run(0.5F);
  release({});
  run(1);
  EXPECT_EQ(area->sprite(), level->decoSprites10[1]);
  EXPECT_FALSE(level->deco[kBlush]->shown() || level->statusSlider->object()->shown());
  EXPECT_TRUE(isNear(level->brush->position(), {-10.24F, -1.97F}));
}

TEST_F(MakeUpTest, AReleasedBrushGlidesBackWithoutRubbing) {
  choose(kLips, 0);
  const Vec3 rest = level->brush->position();
  const Vec3 mouth = spots(kLips)[0]->position();
  // The release point lies half the way again beyond the mouth, so the glide back to rest passes
  // over it and would count spots if a released brush could still rub.
  drag(rest, mouth + (mouth - rest) * 0.5F);
  run(1);
  EXPECT_EQ(level->brush->position(), rest);
  EXPECT_EQ(level->MaskCounter, 0);
}

TEST_F(MakeUpTest, ABrushThatIsPutAwayStaysAwayWhetherItWasComingOrGliding) {
  choose(kLips, 0);
  drag(level->brush->position(), {1, 4});
  // Nothing waits before this tap, so it catches the lips brush gliding back; the second half
  // likewise catches the blush brush while it is still coming.
  tap(category(kBlush));
  run(1);
  EXPECT_EQ(level->brushes[2]->position(), levelMakeUp::kBrushAway);

  tap(item(kBlush, 0));
  tap(category(kHair));
  run(1);
  EXPECT_EQ(level->brushes[1]->position(), levelMakeUp::kBrushAway);
}

TEST_F(MakeUpTest, TheCameraPutsTheControlsAsideForOneCaptureAndTheTickEndsTheRoom) {
  const Obj buttons = level->gridBtns->parent()->find("buttons");
  const Obj tick = buttons->find("done");
  EXPECT_FALSE(tick->shown()) << "it waits for a first choice";
  choose(0, 1);
  ASSERT_TRUE(tick->shown());

  tap(buttons->find("camera"));
  EXPECT_FALSE(buttons->shown() || level->gridBtns->shown());
  EXPECT_TRUE(level->screenCapture.cameraLight->shown());
  run(0.3F);
  EXPECT_TRUE(buttons->shown() && level->gridBtns->shown());
  EXPECT_FALSE(level->screenCapture.cameraLight->shown());
  EXPECT_EQ(device.captures, 1);

  // Taps as fast as the camera comes back capture every time, but flash no more than three times a second.
  int flashes = 0;
  for (int press = 0; press < 6; ++press) {
    tap(buttons->find("camera"));
    flashes += level->screenCapture.cameraLight->shown() ? 1 : 0;
    run(0.15F);
  }
  // One capture came before the loop and six in it, 0.15 seconds apart; only three of those six
  // light the flash.
  EXPECT_EQ(device.captures, 7);
  EXPECT_EQ(flashes, 3);
  EXPECT_FALSE(level->screenCapture.cameraLight->shown());

  tap(tick);
  EXPECT_TRUE(level->levelUp->shown());
  EXPECT_FALSE(level->gridBtns->shown());
}

}  // namespace
}  // namespace game
