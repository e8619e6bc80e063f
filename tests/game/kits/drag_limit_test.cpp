#include "game/kits/drag_limit.h"

#include "kit_test.h"

namespace scenes {
namespace {

namespace ext = ExtensionMethods;
using kits::DragLimitControl;

class DragLimitTest : public KitTest {
 protected:
  // A sponge at (0, 0) that stays within x -2 to 2 and y -1 to 1, and a set of dirt for each activity at (1, 0).
  void build() {
    world().build([&] {
      props::soundFacade();
      const Obj sponge = draggable(
          kStage, {0, 0}, [this] { tool->BeginDragObj(pointer().selection); }, [this] { tool->DragObj(); },
          [this] { tool->EndDragObj(); });
      tool = sponge->add<DragLimitControl>();
      tool->leftL = -2;
      tool->rightL = 2;
      tool->downL = -1;
      tool->upL = 1;
      tool->hitValue = 0.5F;
      tool->fadeValue = 0.5F;
      tool->loader = group(kStage);
      tool->bar = group(kStage);
      tool->hand = group(kStage);
      tool->defaultStart = true;
      tool->isResetPosition = false;
      tool->dust = {amount(kStage, {1, 0}, 1)};
      tool->dustGroup = {amount(kStage, {1, 0}, 0)};
      tool->dustGroup1 = {amount(kStage, {1, 0}, 1)};
      for (int activity = 0; activity < 3; ++activity) {
        // The next activity starts at once, from within this one's event.
        tool->activities.emplace_back().add([this, activity] {
          done.push_back(activity);
          tool->StartTool();
        });
      }
    });
    frames(2);
  }

  Ref<DragLimitControl> tool;
  std::vector<int> done;
};

TEST_F(DragLimitTest, TheToolFollowsTheFingerOnlyWithinItsFrame) {
  build();
  press({0, 0});
  moveTo({1.5F, 0.5F});
  EXPECT_TRUE(isNear(tool->object()->position().xy(), {1.5F, 0.5F}));
  moveTo({4, -3});
  EXPECT_TRUE(isNear(tool->object()->position().xy(), {1.9F, -0.9F}));
  release({4, -3});
  EXPECT_TRUE(isNear(tool->object()->position().xy(), {1.9F, -0.9F}));  // it stays where it was let go
}

TEST_F(DragLimitTest, EachActivityWorksOnItsOwnSetAndAnEarlyRestartTakesTheNext) {
  build();
  for (int activity = 0; activity < 3; ++activity) {
    press(tool->object()->position());
    moveTo({0.5F, 0.4F});
    moveTo({1, 0});
    frames(3);
    release({1, 0});
  }
  EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ext::getAlpha(tool->dustGroup1[0]), 0);  // the third activity's set, taken off
  EXPECT_EQ(ext::getAlpha(tool->dustGroup[0]), 1);   // the second's, put on
  EXPECT_EQ(tool->dust, tool->dustGroup);            // which the fourth works on again
  EXPECT_EQ(tool->activityCount, 3);
}

}  // namespace
}  // namespace scenes
