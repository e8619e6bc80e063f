// The full dough's held stove and its stirred pan, on the real scene: the stove is done only when it is let go with
// the bar full, a quick second press fills it twice as fast, and the pan's stirring finishes once.
#include "game/levels/cake_making/cake_making.h"

#include "scenes/builders.h"
#include "scenes/catalogue.h"
#include "scenes/props/narrow_stage.h"
#include "support/world_test.h"

namespace game {
namespace {

class DoughTest : public WorldTest {
 protected:
  void SetUp() override {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
    world().open(*scenes.byId("bakery/dough"));
    level = CakeMakingManager::instance;
    run(3);
    becomeDraggable(level->cream.FryPan);  // as the cream bowl's pour leaves it
    level->cream.stoveButton->show();
    level->statusSlider->object()->show();
  }

  float bar() const { return level->statusSlider->value(); }

  Ref<CakeMakingManager> level;
};

TEST_F(DoughTest, TheStoveIsDoneOnlyWhenLetGoWithTheBarFull) {
  CreamChain& cream = level->cream;
  // The spoon has stirred the dough and gone away behind the wall, as it does before the cream.
  const Obj dough = level->MakingBowl->child(CakeMakingManager::kDoughLayer);
  while (dough->alpha() < CakeMakingManager::kDoughDone) level->SpoonTouch();
  run(1);
  ASSERT_FALSE(level->spoon->shown());
  cream.TurnOnStove();
  run(5);
  cream.TurnOffStove();
  run(1);
  const float half = bar();
  EXPECT_NEAR(half, 0.51F, 0.02F);  // the loop that was waiting adds one more step
  EXPECT_TRUE(cream.stoveButton->shown());
  cream.TurnOnStove();
  run(4.5F);
  EXPECT_GE(bar(), CakeMakingManager::kBarDone);
  EXPECT_TRUE(cream.stoveButton->shown()) << "held on, it is not done yet";
  cream.TurnOffStove();
  run(1);
  EXPECT_FALSE(cream.stoveButton->shown());
  EXPECT_FALSE(level->statusSlider->object()->shown());
  EXPECT_TRUE(level->spoon->shown());
  run(1);
  using namespace scenes::props;
  const Rect stage = Rect::around({0, kNarrowMiddle}, Vec2{kNarrowAspect, 1} * (2 * narrowHalfHeight(kNarrowSize)));
  EXPECT_TRUE(stage.contains(level->spoon->position().xy())) << "the spoon comes back where the child can take it";
}

TEST_F(DoughTest, AQuickSecondPressFillsTwiceAsFast) {
  CreamChain& cream = level->cream;
  cream.TurnOnStove();
  run(1);
  cream.TurnOffStove();
  frames(1);
  cream.TurnOnStove();  // while the first loop still waits for its tick
  const float before = bar();
  run(2);
  EXPECT_NEAR(bar() - before, 0.4F, 0.03F);
  cream.TurnOffStove();
}

TEST_F(DoughTest, ThePansStirringFinishesOnce) {
  CreamChain& cream = level->cream;
  const Obj stirred = cream.FryPan->child(CreamChain::kPanStirred);
  while (stirred->alpha() < CreamChain::kPanStirDone) cream.SpoonTouch2();
  run(1);
  const Vec3 away = level->spoon->position();
  for (int i = 0; i < 5; ++i) cream.SpoonTouch2();
  run(1);
  EXPECT_TRUE(isNear(level->spoon->position(), away));
  EXPECT_TRUE(isNear(cream.CreamShape->position(), CreamChain::kPlaces.shapeIn));
}

// A photo kept as Base64 text is shown on the scene's picture; text that is no picture leaves it as it was.
TEST_F(DoughTest, TheStoredPictureIsShownOnlyWhenItDecodes) {
  const Ref<Image> shown = scenes::group(scenes::kStage, {.name = "photo"})->add<Image>();
  shown->color = Color{1, 1, 1, 0};
  level->tempImage = shown;
  const auto keep = [](std::string text, int first) {
    prefs().setString("BigLoadedImage", std::move(text));
    prefs().setInt("First2", first);
  };
  const std::string png =
      "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAYAAACddGYaAAAAHElEQVR4nGP4z8DwHwwZ/jcw/"
      "AcCBiDgEpH7DwCWKwqzhUK09wAAAABJRU5ErkJggg==";
  for (const auto& [text, first] : std::initializer_list<std::pair<std::string, int>>{
           {png, 0}, {"not a picture", 1}, {"aGVsbG8gd29ybGQ=", 1}, {png.substr(0, 60), 1}}) {
    keep(text, first);
    level->showStoredPicture();
    EXPECT_FALSE(shown->sprite) << text;
    EXPECT_EQ(shown->color.a, 0) << text;
  }
  keep(png, 1);
  level->showStoredPicture();
  ASSERT_TRUE(shown->sprite);
  EXPECT_EQ(shown->sprite, level->newPhoto);
  EXPECT_EQ(shown->sprite->width, 3);
  EXPECT_EQ(shown->sprite->height, 2);
  EXPECT_EQ(shown->color, Color{});
}

}  // namespace
}  // namespace game
