/*
 * Drives component routines through a small counter: the tests start its coroutines, step the
 * world by frames or seconds and read how far steps has got. A routine runs up to its first wait
 * inside start, so steps has already risen before a frame passes. The other tests cover what ends
 * a routine or a delayed call: hiding, destroying, stopping or an error.
 */
#include "engine/probe.h"

namespace engine {
namespace {

struct Cook final : Component {
  Routine count(float wait) {
    for (;;) {
      ++steps;
      co_await seconds(wait);
    }
  }
  Routine countInRealTime() {
    co_await realSeconds(0.1F);
    ++steps;
  }
  Routine leave() {
    object()->destroy();
    ++steps;
    co_await nextFrame();
    ++steps;
  }
  // A wait of 0 throws within the call to start, a longer one from a later frame.
  Routine fail(float wait) {
    if (wait > 0) co_await seconds(wait);
    Obj()->show();
  }
  Routine relyOnFailure() {
    ++steps;
    co_await fail(0.1F);
    ++steps;
  }
  void add(int amount) { steps += amount; }
  void tick() { ++steps; }

  int steps = 0;
};

class RoutineTest : public ProbeTest {
 protected:
  const Ref<Cook> cook = placed("cook")->add<Cook>();
};

TEST_F(RoutineTest, RunsAtOnceAndThenWaitsWholeFrames) {
  // At 60 frames a second 0.1 s is 6 frames, while 0 and 0.001 s still cost one whole frame.
  for (const auto& [wait, frameCount] : {std::pair{0.F, 1}, {0.001F, 1}, {0.1F, 6}, {0.4F, 24}, {1.3F, 78}}) {
    cook->steps = 0;
    const RoutineId run = cook->start(cook->count(wait));
    frames(frameCount - 1);
    EXPECT_EQ(cook->steps, 1) << wait;
    frames();
    EXPECT_EQ(cook->steps, 2) << wait;
    cook->stop(run);
  }
}

TEST_F(RoutineTest, SurvivesDisablingButNotHiding) {
  cook->start(cook->count(0));
  cook->setEnabled(false);
  frames(2);
  cook->object()->hide();
  cook->object()->show();
  frames(2);
  // One step at the start and two while disabled make 3; hiding ended the routine, so showing the
  // object again adds none.
  EXPECT_EQ(cook->steps, 3);
}

TEST_F(RoutineTest, MayDestroyItsOwnObject) {
  cook->start(cook->leave());
  EXPECT_EQ(cook->steps, 1);
  frames(2);
  EXPECT_FALSE(cook);
}

TEST_F(RoutineTest, StoppingAnOperationEndsAllItsRunsAndNoOthers) {
  cook->start(&Cook::count, 0.F);
  cook->start(&Cook::count, 0.F);
  cook->start(&Cook::countInRealTime);
  cook->stop(&Cook::count);
  run(1);
  // The two counts give 2, and the real-time run, which the stop must spare, gives the third.
  EXPECT_EQ(cook->steps, 3);
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndWhatAwaitsItButNotTheStarter) {
  EXPECT_NO_THROW(cook->start(cook->fail(0)));
  cook->start(cook->relyOnFailure());
  run(1);
  EXPECT_EQ(cook->steps, 1);
  // One error for each start that fails: passing through relyOnFailure does not log it a second
  // time.
  EXPECT_EQ(logged.takeErrors().size(), 2U);
}

TEST_F(RoutineTest, TimeScaleZeroLeavesOnlyRealTimeRunning) {
  world().timeScale = 0;
  cook->after(0.05F, &Cook::add, 10);
  cook->start(cook->countInRealTime());
  tween::moveTo(cook->object(), {.x = 1});
  run(1);
  EXPECT_EQ(cook->steps, 1);
  EXPECT_EQ(cook->object()->position().x, 0);
}

TEST_F(RoutineTest, DelayedCallsReachHiddenObjectsAndNeverDeadOnes) {
  cook->object()->hide();
  cook->after(0.5F, &Cook::add, 100);
  cook->every(0, 0, &Cook::tick);
  frames(5);
  cook->cancel(&Cook::tick);
  run(1);
  // 100 from the delayed call and 5 from tick, one for each frame before the cancel.
  EXPECT_EQ(cook->steps, 105);

  bool called = false;
  cook->after(0.5F, [&called] { called = true; });
  cook->object()->destroy();
  run(1);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
