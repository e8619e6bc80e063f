/*
 * Runs tweens on one object and samples where it stands partway, mostly with linear easing so that
 * the place follows from the time. A move that names no time takes one second, so 10 units are
 * half done at 0.5 s. Dropping, replacing and pausing are told apart by the different places they
 * would lead to, and completion callbacks add to a counter.
 */
#include "engine/probe.h"

namespace engine {
namespace {

using enum Ease;

struct Counter final : Component {
  void add(int amount) { total += amount; }
  int total = 0;
};

class TweenTest : public ProbeTest {
 protected:
  float x() const { return thing->position().x; }

  const Obj thing = placed("thing");
  const Ref<Counter> counter = thing->add<Counter>();
};

// easeInOutQuart at 0.25 is 8 * 0.25^4 = 0.03125. Results are not clamped: spring passes 1,
// easeInOutBack dips below 0, and punch ends at 0 because it returns to where it began.
TEST(EaseTest, FollowsTheStandardEquations) {
  const struct {
    Ease ease;
    float progress, expected;
  } cases[] = {
      {easeInQuad, 0.5F, 0.25F},          {easeOutCubic, 0.5F, 0.875F},  {easeInOutQuart, 0.25F, 0.03125F},
      {easeInOutQuint, 0.75F, 0.984375F}, {easeOutSine, 0.5F, 0.70711F}, {easeOutExpo, 0.5F, 0.96875F},
      {easeInCirc, 0.6F, 0.2F},           {linear, 0.3F, 0.3F},          {spring, 0.5F, 1.05102F},
      {easeOutBounce, 0.5F, 0.765625F},   {easeOutBack, 0.5F, 1.0877F},  {easeInOutBack, 0.25F, -0.09968F},
      {easeOutElastic, 0.15F, 1.35355F},  {punch, 0.075F, 0.5946F},      {punch, 1, 0},
  };
  for (const auto& [ease, progress, expected] : cases) {
    EXPECT_NEAR(eased(ease, progress), expected, 1e-4) << static_cast<int>(ease);
  }
}

TEST_F(TweenTest, AnIdenticalTweenIsDroppedAndAnotherReplaces) {
  const auto request = [&](int amount) {
    tween::moveTo(thing, {.x = 10, .ease = linear, .onComplete = callback(counter, &Counter::add, amount)});
  };
  request(1);
  run(0.5F);
  request(1);
  run(0.5F);
  // A restart at 0.5 s would have set off from 5 and reached only 7.5 by now, so 10 shows that the
  // second request was dropped.
  EXPECT_EQ(x(), 10);
  EXPECT_EQ(counter->total, 1);

  // These two differ only in their callback, which is enough for the second to replace the first:
  // 10 is not added, and 1 + 100 gives 101.
  request(10);
  request(100);
  tween::scaleTo(thing, {2, 2}, 1);
  EXPECT_EQ(tween::count(thing), 2);
  run(1);
  EXPECT_EQ(counter->total, 101);
}

TEST_F(TweenTest, PausingHoldsOnlyTheTweensOfThatMomentAndAPausedOneIsReplaced) {
  const Tween slide{.x = 10, .ease = linear};
  tween::moveTo(thing, slide);
  run(0.5F);
  tween::pause(thing);
  tween::scaleTo(thing, {3, 3}, 0.5F);
  thing->hide();
  run(1);
  EXPECT_NEAR(x(), 5, 1e-3);
  EXPECT_EQ(thing->scale().x, 3);

  // The same slide starts a fresh second from 5, so it is at 7.5 halfway. Resuming the paused one
  // would give 10, and dropping the request as identical would leave 5.
  tween::moveTo(thing, slide);
  run(0.5F);
  EXPECT_NEAR(x(), 7.5F, 1e-3);
}

TEST_F(TweenTest, ADelayedTweenMeetsItsRivalWhenTheDelayEnds) {
  tween::moveTo(thing, {.x = 0, .delay = 0.5F, .ease = linear});
  tween::moveTo(thing, {.x = 10, .ease = linear});
  run(0.4F);
  EXPECT_NEAR(x(), 4, 1e-3);
  // At 0.5 s the delayed move takes over at 5 and brings the object back to 0 by 1.5 s.
  run(2);
  EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, LoopsReportEveryPass) {
  const Obj other = placed("other");
  tween::moveTo(thing,
                {.x = 4, .ease = linear, .loop = Loop::pingPong, .onComplete = callback(counter, &Counter::add, 1)});
  tween::moveTo(other, {.x = 4, .ease = linear, .loop = Loop::loop});
  run(1.25F);
  EXPECT_NEAR(x(), 3, 1e-3);
  EXPECT_NEAR(other->position().x, 1, 1e-3);
  run(1);
  tween::stop(thing);
  run(2);
  EXPECT_EQ(counter->total, 2);
}

TEST_F(TweenTest, ALoopRestsAfterEachPassAndAPingPongOnlyWhereItBegan) {
  const Obj other = placed("other");
  // The ping-pong is back after 2 s and rests until 4 s, so at 4.25 s it is at 1 on its way out
  // again. The loop rests at 4 from 1 s to 2 s, then jumps back to 0.
  tween::moveTo(thing, {.x = 4, .ease = linear, .loop = Loop::pingPong, .rest = 2});
  tween::moveTo(other, {.x = 4, .ease = linear, .loop = Loop::loop, .rest = 1});
  // Seconds from the start, and where each stands then: the loop holds where its pass ended.
  const std::vector<std::tuple<float, float, float>> poses{{0.5F, 2, 2}, {1.5F, 2, 4},  {2.5F, 0, 2},
                                                           {3.5F, 0, 4}, {4.25F, 1, 1}, {5.5F, 2, 4}};
  float now = 0;
  for (const auto& [at, pingPong, loop] : poses) {
    SCOPED_TRACE(at);
    run(at - now);
    now = at;
    EXPECT_NEAR(x(), pingPong, 1e-3);
    EXPECT_NEAR(other->position().x, loop, 1e-3);
  }
}

TEST_F(TweenTest, MovesFromAPlaceAndAlongAPathAtASpeed) {
  tween::moveFrom(thing, {.position = {4, 4}});
  EXPECT_TRUE(isNear(thing->position(), {4, 4}));
  run(1);

  // From the origin, where moveFrom has ended, the path is 4 units long and takes 2 s at this
  // speed.
  tween::moveTo(thing, {.path = {{1, 0}, {2, 0}, {4, 0}}, .speed = 2, .ease = linear});
  EXPECT_NEAR(tween::moveTime(thing), 2, 1e-3);
  run(1.5F);
  EXPECT_TRUE(isNear(thing->position(), {3, 0}));
}

TEST_F(TweenTest, TurnsAlongTheShorterArc) {
  // 270 is reached by turning back 90, so halfway is -45, which reads as 315; 360 is no turn at
  // all.
  for (const auto& [target, halfway] : {std::pair{360.F, 0.F}, {270.F, 315.F}, {180.F, 90.F}}) {
    thing->setAngle(0);
    tween::rotateTo(thing, {.z = target, .ease = linear});
    run(0.5F);
    EXPECT_NEAR(thing->angle(), halfway, 1e-2) << target;
  }
}

TEST_F(TweenTest, ValueTweensRunSideBySide) {
  float a = 0;
  float b = 0;
  tween::valueTo(thing, {.from = 1, .to = 0, .ease = linear, .onUpdate = [&a](float value) { a = value; }});
  tween::valueTo(thing, {.from = 0, .to = 8, .ease = linear, .onUpdate = [&b](float value) { b = value; }});
  run(0.25F);
  EXPECT_NEAR(a, 0.75F, 1e-3);
  EXPECT_NEAR(b, 2, 1e-3);
}

TEST_F(TweenTest, AShakeRidesOnAMoveAndLeavesNoTrace) {
  tween::moveTo(thing, {.x = 10, .ease = linear});
  for (int i = 0; i < 20; ++i) {
    // Asking for the same shake again must not restart it, or y would be back at 0.5 in every
    // frame and not only in the first.
    tween::shakePosition(thing, {.y = 0.5F, .time = 0.4F, .loop = Loop::loop});
    frames();
    EXPECT_EQ(thing->flourish.position.y == 0.5F, i == 0);
    EXPECT_LE(std::abs(thing->flourish.position.y), 0.5F);
  }
  tween::stop(thing);
  EXPECT_EQ(thing->flourish, Flourish{});
  // 20 frames are a third of a second, so the move stands at 10/3; the shake is kept in flourish,
  // apart from the position.
  EXPECT_TRUE(isNear(thing->position(), {10.F / 3, 0}));
}

}  // namespace
}  // namespace engine
