/*
 * Drives the free functions of ExtensionMethods against three stage objects and checks what they
 * leave behind after a measured run of world time. Most tests call a function on item, let the
 * world run part or all of the way, and compare position, rotation, alpha or size with a value
 * worked out from the places of from and to. The list functions need no world and are checked on
 * their results alone. Since item starts hidden, a call that shows it can be told from one that
 * does not.
 */
#include "game/frame/extension_methods.h"

#include <gmock/gmock.h>

#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {
namespace {

namespace ext = ExtensionMethods;
using testing::ElementsAre;

class ExtensionMethodsTest : public WorldTest {
 protected:
  Obj item = image(kStage, kSquare, {.at = {0, 4}, .hidden = true});
  Obj from = group(kStage, {.at = {2, 0}, .angle = 30});
  Obj to = group(kStage, {.at = {6, 0}, .angle = 90});
};

TEST_F(ExtensionMethodsTest, EachMoveTakesItsOwnWayAndOnlySomeShowTheObject) {
  const struct {
    // The starting point differs by row. An offset counts from the other object, so (2, -2) from
    // (2, 0) is at (3, -1) halfway, while moveFromEffect starts at that object and heads for the
    // place item has: a quarter of the way from (2, 0) to (0, 4) is (1.5, 1).
    std::function<void()> move;
    bool shows;
    // Seconds beyond 1 tell the repeating moves apart. At 1.25 moveToLoop is a quarter of the way
    // back, at x = 5, whereas arrowhandAnim has begun again from the start, at x = 3.
    float seconds;
    Vec3 then;
  } cases[] = {
      {[&] { ext::moveTo(item, from, to, 1); }, true, 0.5F, {4, 0}},
      {[&] {
         ext::moveTo(item, from, Vec3{2, 2}, 1);
       },
       false,
       0.5F,
       {2, 1}},
      {[&] { ext::moveTo(item, from, 2, -2, 1); }, false, 0.5F, {3, -1}},
      {[&] { ext::moveToEffect(item, from, to, Ease::easeInQuad, 1); }, true, 0.5F, {3, 0}},
      {[&] { ext::moveToLoop(item, from, to, 1); }, true, 1.25F, {5, 0}},
      {[&] { ext::arrowhandAnim(item, from, to, 1); }, true, 1.25F, {3, 0}},
      {[&] { ext::moveFromEffect(item, from, Ease::linear, 1); }, true, 0.25F, {1.5F, 1}},
      {[&] { ext::moveToEffectHome(item, {}, to, Ease::linear, 1); }, true, 0.25F, {4.5F, 1}},
      {[&] {
         ext::resetObjPos(item, {0, 0});
       },
       false,
       0.15F,
       {0, 2}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    // Hides the object again, or a row that expects it hidden would see what the row before had
    // shown.
    ext::HideHand(item);
    item->setPosition({0, 4});
    each.move();
    run(each.seconds);
    EXPECT_EQ(item->active(), each.shows);
    EXPECT_TRUE(isNear(item->position(), each.then, 0.08F));
  }
}

TEST_F(ExtensionMethodsTest, PopUpOvershootsThenSettlesAndReports) {
  int done = 0;
  ext::popUp(item, 0, 1, 0.5F, [&done] { ++done; });
  float largest = 0;
  // The overshoot lies between start and end, so the scale is sampled after each frame.
  for (int frame = 0; frame < 35; ++frame) {
    frames();
    largest = std::max(largest, item->scale().x);
  }
  EXPECT_GT(largest, 1.02F);
  EXPECT_EQ(item->scale(), Vec3::all(1));
  EXPECT_EQ(done, 1);
}

TEST_F(ExtensionMethodsTest, TurnsStartFromTheOtherObjectsRotation) {
  ext::RotateToZ(item, from, 50, 0.5F);
  // No frame has run yet: the call itself sets the starting angle.
  EXPECT_FLOAT_EQ(item->angle(), 30);
  run(0.6F);
  EXPECT_TRUE(isNear(item->rotation(), {0, 0, 50}));
  ext::RotateTo(item, from, to, 0.5F);
  run(0.6F);
  EXPECT_TRUE(isNear(item->rotation(), {0, 0, 90}));
}

TEST_F(ExtensionMethodsTest, AFadeGoesOnWhileTimeStandsStillButAValueDoesNot) {
  float value = 0;
  world().timeScale = 0;
  ext::FadeTo(item, 1, 0, 1);
  ext::ValueUpdate(item, 0, 10, 1, [&value](float now) { value = now; });
  run(0.5F);
  EXPECT_NEAR(item->get<Image>()->renderAlpha(), 0.5F, 0.02F);
  EXPECT_EQ(value, 0);
  world().timeScale = 1;
  run(0.5F);
  EXPECT_NEAR(value, 5, 0.2F);
}

TEST_F(ExtensionMethodsTest, CanvasGroupsAreAddedOnDemandAndTheirAlphasAddUp) {
  // The group is added to the second object, not to the one that moves, and it still blocks the
  // pointer although false was passed.
  ext::SetPositionAndVisible(item, to, false);
  EXPECT_EQ(item->position(), to->position());
  EXPECT_FALSE(item->get<CanvasGroup>());
  EXPECT_TRUE(to->get<CanvasGroup>()->blocksPointer);

  ext::VisibleObj(from, true);
  EXPECT_TRUE(from->get<CanvasGroup>()->ignoreParentGroups);
  // Both groups have alpha 1, so the sum is 2.
  EXPECT_EQ(ext::getAlpha(List<Obj>{from, to}), 2);

  ext::VisibleObj(List<Obj>{from}, false);
  EXPECT_TRUE(from->active());
  EXPECT_EQ(ext::getAlpha(from), 0);
  EXPECT_FALSE(from->get<CanvasGroup>()->interactable);
  EXPECT_TRUE(from->get<CanvasGroup>()->ignoreParentGroups);
  // Reading an alpha adds no group. An object without one throws.
  EXPECT_THROW(ext::getAlpha(item), GameError);
}

TEST_F(ExtensionMethodsTest, SetSpriteSizesTheImageAndDistancesIgnoreDepth) {
  ext::SetSprite(item, kTall, 50, true);
  EXPECT_EQ(item->get<Image>()->size, (Vec2{50, 100}));
  EXPECT_TRUE(item->active());

  // Moves item to (3, 4), so the distance to (6, 0) is 5, from sides of 3 and 4. The depth of 40
  // would show if it were counted.
  press({3, 4});
  ext::getMousePosition(item);
  to->setPosition({6, 0, 40});
  EXPECT_NEAR(ext::getDistance(item, to), 5, 1e-3F);
  EXPECT_TRUE(ext::CheckHit(from, to, 4.1F, 1));
  // The two are exactly 4 apart, and a distance equal to the limit is no hit.
  EXPECT_FALSE(ext::CheckHit(from, to, 4, 1));
}

TEST_F(ExtensionMethodsTest, ListsAreFilledOnlyAsFarAsAskedAndNeverPastTheirEnd) {
  List<int> numbers{9, 9, 9, 9, 9};
  EXPECT_THAT(ext::GenerateRandArray(numbers, -1), testing::Each(9));
  ext::GenerateRandArray(numbers, 3);
  // Only the shuffled part is sorted, to compare it regardless of its order.
  std::sort(numbers.begin(), numbers.begin() + 3);
  EXPECT_THAT(numbers, ElementsAre(0, 1, 2, 9, 9));
  std::set<std::vector<int>> orders;
  // A count of 0 fills the whole list, here with 0 to 4.
  for (int draw = 0; draw < 10; ++draw) orders.insert(ext::GenerateRandArray(numbers, 0));
  EXPECT_THAT(numbers, testing::UnorderedElementsAre(0, 1, 2, 3, 4));
  EXPECT_GT(orders.size(), 5U);
  EXPECT_THROW(ext::GenerateRandArray(numbers, 6), GameError);

  List<bool> open{false, true, false, true, true};
  // The 'x' opens the third entry, which was closed.
  EXPECT_THAT(ext::CheckLevels(open, "10x"), ElementsAre(true, false, true, true, true)) << "the rest is left";
  // The sixth character has no entry and is ignored.
  EXPECT_THAT(ext::CheckLevels(open, "000001"), testing::Each(false));
}

}  // namespace
}  // namespace scenes
