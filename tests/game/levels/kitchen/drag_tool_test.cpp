#include "game/levels/kitchen/drag_tool.h"

#include <gmock/gmock.h>

#include "kitchen_fixture.h"

namespace game {
namespace {

class KitchenDragToolTest : public KitchenTest {
 protected:
  void SetUp() override {
    openKitchen("level1", [this](levelFries&) { carried = item("jar", {-3, 0}); });
  }
  Obj carried;
};

// Let go, an item glides home by 0.3 a frame: from 2.9 away it is there in the tenth frame.
TEST_F(KitchenDragToolTest, ALetGoItemGlidesHomeAtASteadyPace) {
  const Vec3 home = carried->position();
  press(home);
  moveTo(home + Vec3{2.9F, 0});
  release(home + Vec3{2.9F, 0});
  frames(8);
  EXPECT_FALSE(isNear(carried->position(), home));
  frames();
  EXPECT_TRUE(isNear(carried->position(), home));
  EXPECT_FALSE(carried->get<DragTool>()->isDone);
}

// Pressed while it glides, it stays where the finger caught it, and that is its home from then on.
TEST_F(KitchenDragToolTest, APressCatchesAGlidingItem) {
  const Vec3 home = carried->position();
  press(home);
  moveTo(home + Vec3{3, 0});
  release(home + Vec3{3, 0});
  frames(2);
  const Vec3 caught = carried->position();
  press(caught);
  release(caught);
  frames(20);
  EXPECT_TRUE(isNear(carried->position(), caught));
}

// A frozen item stays put and its release does nothing, but its press still clicks.
TEST_F(KitchenDragToolTest, AFrozenItemOnlyClicks) {
  freeze(carried);
  const Vec3 home = carried->position();
  press(home);
  EXPECT_TRUE(level->clickSound->isPlaying());
  moveTo(home + Vec3{1, 1});
  release(home + Vec3{1, 1});
  EXPECT_TRUE(isNear(carried->position(), home));
  EXPECT_FALSE(carried->get<DragTool>()->isDone);
}

}  // namespace
}  // namespace game
