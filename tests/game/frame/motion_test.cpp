/*
 * Runs the small motion components on one image and samples its scale, angle and position at
 * chosen moments. Each test adds its components through add, which configures them inside a world
 * build, then lets frames pass and switches the component or its object off and on. The image
 * starts at scale 2, which is the value that pulses and heartbeats are expected to return to,
 * except where a test says otherwise.
 */
#include "game/frame/arrow_animate.h"
#include "game/frame/extension_methods.h"
#include "game/frame/heart_beat.h"
#include "game/frame/idle_motion.h"
#include "game/frame/motion_helpers.h"
#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {
namespace {

class MotionTest : public WorldTest {
 protected:
  // Adds a component that is set up before it wakes.
  template <class T>
  Ref<T> add(const std::function<void(T&)>& setUp = [](T&) {}) {
    world().build([&] { setUp(*item->add<T>()); });
    return item->get<T>();
  }

  // Counts the moments at which the scale rises past 2.19, not the frames spent above it. The
  // exchange stores the new state and yields the old one, so a beat that stays full for several
  // frames counts once.
  int beatsWithin(float seconds) {
    int beats = 0;
    bool wasFull = false;
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
      frames();
      const bool full = item->scale().x > 2.19F;
      if (!std::exchange(wasFull, full) && full) ++beats;
    }
    return beats;
  }

  Obj item = image(kStage, kSquare, {.scale = 2, .size = {1, 1}});
};

TEST_F(MotionTest, DisablingAPulseFreezesEveryTweenOfItsObjectAndEnablingResumesThem) {
  const auto pulse = add<ScaleHelper2>([](auto& helper) {
    helper.FinalScale = Vec3::all(4);
    helper.loopType = Loop::pingPong;
  });
  // This tween does not belong to the pulse, yet it has to freeze with it.
  tween::moveTo(item, {.position = {4, 0}, .ease = Ease::linear});
  run(0.5F);
  pulse->setEnabled(false);
  run(2);
  // Halfway through the first second: scale 2 to 4 gives 3, and x from 0 to 4 gives 2. The two
  // seconds spent disabled add nothing.
  EXPECT_NEAR(item->scale().x, 3, 0.05F);
  EXPECT_NEAR(item->position().x, 2, 0.1F);

  pulse->setEnabled(true);
  run(1.5F);
  EXPECT_EQ(item->position().x, 4);
  EXPECT_NEAR(item->scale().x, 2, 0.1F) << "it still swings back to the scale it first had";
  // The move has ended, so only the endless pulse is left.
  EXPECT_EQ(tween::count(item), 1);
}

TEST_F(MotionTest, TheOtherHelpersTurnMoveLocallyAndScaleBack) {
  item->setParent(group(kStage, {.at = {1, 1}}));
  add<RotateHelper>([](auto& helper) { helper.FinalScale = {0, 0, 40}; });
  add<MoveHelperGen>([](auto& helper) { helper.FinalScale = {2, 0}; });
  add<ScaleHelper>();
  run(0.5F);
  EXPECT_NEAR(item->scale().x, 1, 0.1F);
  run(0.6F);
  EXPECT_NEAR(item->angle(), 40, 1e-3F);
  // The target (2, 0) is local to the parent at (1, 1), which makes (3, 1) in the world.
  EXPECT_TRUE(isNear(item->position(), {3, 1}));
  EXPECT_EQ(item->scale().x, 2);
}

TEST_F(MotionTest, ADisabledHeartFinishesItsBeatAndRests) {
  const auto heart = add<HeartBeatAnimationEffect>();
  EXPECT_EQ(beatsWithin(4), 5);
  run(0.25F);
  // Makes sure that the heart is switched off in the middle of a beat.
  ASSERT_GT(item->scale().x, 2);
  heart->setEnabled(false);
  run(1);
  EXPECT_EQ(item->scale(), Vec3::all(2));
  EXPECT_EQ(beatsWithin(2), 0);
}

TEST_F(MotionTest, AHeartHiddenInMidBeatGetsItsScaleBackAndBeatsAgain) {
  const auto heart = add<HeartBeatAnimationEffect>();
  for (const bool disabledFirst : {false, true}) {
    SCOPED_TRACE(disabledFirst);
    while (item->scale().x < 2.15F) frames();
    // In the first round the heart is hidden while enabled, in the second it is disabled
    // beforehand and would otherwise finish its beat.
    heart->setEnabled(!disabledFirst);
    item->hide();
    // Checked without a frame in between: hiding restores the scale at once.
    EXPECT_EQ(item->scale(), Vec3::all(2));
    item->show();
    heart->setEnabled(true);
    // An assertion that ends the test, because the loop at the top of the next round would wait
    // forever for a heart that no longer beats.
    ASSERT_EQ(beatsWithin(1.5F), 2);
  }
}

TEST_F(MotionTest, PulsateKeepsRealTimeAndRestsWhileItsGroupIsOff) {
  const auto pulse = add<Pulsate>();
  // The pulse has to go on although world time stands still.
  world().timeScale = 0;
  run(0.78F);
  EXPECT_NEAR(item->scale().x, 0.9F, 0.005F);
  ExtensionMethods::EnableDrag(item, false);
  run(0.5F);
  EXPECT_NEAR(item->scale().x, 0.9F, 0.005F);
  ExtensionMethods::EnableDrag(item, true);
  pulse->StopPulsate();
  run(0.5F);
  // It comes to rest at 1, not at the 2 the image started with.
  EXPECT_EQ(item->scale(), Vec3::all(1));
}

TEST_F(MotionTest, RotateCountsStepsAndFloatingPrefersTheVertical) {
  add<Rotate>();
  add<Floating>([](auto& floating) { floating.Horizontal = true; });
  run(1);
  EXPECT_NEAR(item->angle(), 50, 1);
  // Horizontal is set, yet x stays at 0. After one second the height is 0.5 * sin(2), about 0.45.
  EXPECT_TRUE(isNear(item->position(), {0, 0.5F * std::sin(2.F)}, 0.02F));
}

TEST_F(MotionTest, AnArrowAskedEveryFrameStillSwingsThereAndBack) {
  const Obj target = group(kStage, {.at = {3, 0}});
  add<ArrowAnimate>([&](auto& arrow) {
    arrow.Arrow = item;
    arrow.moveToObj = target;
    // With isOnUpdate the swing is requested again in each frame. If a request restarted a running
    // swing, the arrow would hardly leave x = 0.
    arrow.isAnimate = arrow.isOnUpdate = true;
  });
  run(0.3F);
  EXPECT_NEAR(item->position().x, 3, 0.2F);
  run(0.3F);
  EXPECT_NEAR(item->position().x, 0, 0.2F);
}

}  // namespace
}  // namespace scenes
