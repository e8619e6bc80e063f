/*
 * Checks what plays over time on one object: clips, animators, particles and sounds. The tests
 * start an effect, let time run, and then look at the object's position, the particle count or the
 * world's voices. The clips from move() also count in `ends` how often their last moment was
 * reached.
 */
#include "engine/probe.h"

namespace engine {
namespace {

class EffectsTest : public ProbeTest {
 protected:
  Clip move(std::string name, float to) {
    return Clip(std::move(name)).position(thing, {{0, {0, 0}}, {1, {to, 0}, Ease::linear}}).event(1, [this] {
      ++ends;
    });
  }

  const Obj thing = placed("thing");
  int ends = 0;
};

TEST_F(EffectsTest, AClipHoldsItsLastPoseAndLetsGo) {
  const auto animation = thing->add<Animation>();
  animation->add(move("slide", 4));
  animation->play("slide");
  run(0.5F);
  // Playing the running clip again must not rewind it: a restart would leave x at 2 after the next
  // half second, not 4.
  animation->play("slide");
  run(0.5F);
  EXPECT_EQ(thing->position().x, 4);
  thing->setPosition({9, 0});
  run(1);
  EXPECT_EQ(thing->position().x, 9);
  EXPECT_EQ(ends, 1);

  animation->play();
  thing->hide();
  // Hiding stops the clip, play() on a hidden object starts nothing, and showing it resumes
  // nothing, so `ends` stays at 1.
  animation->play();
  thing->show();
  run(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(EffectsTest, AnAnimatorFollowsTriggersAndPausesAtSpeedZero) {
  const auto animator = thing->add<Animator>();
  animator->add(move("in", 4));
  animator->add(move("out", -4));
  // The first transition names no state to leave and waits for its trigger. The second names no
  // trigger and is taken once "in" has played out.
  animator->transitions = {{.to = "in", .trigger = "In"}, {.from = "in", .to = "out"}};
  animator->trigger("In");
  run(0.5F);
  animator->speed = 0;
  run(1);
  EXPECT_NEAR(thing->position().x, 2, 1e-3);
  animator->speed = 1;
  run(3);
  EXPECT_TRUE(animator->isIn("out"));
  EXPECT_EQ(ends, 2);
}

TEST_F(EffectsTest, ARunningParticleSystemIsNotRestarted) {
  const auto system = thing->add<ParticleSystem>();
  system->emitter = {.sprites = {kSquare}, .burst = 10, .duration = 0.5F};
  for (int i = 0; i < 5; ++i) {
    system->play();
    frames();
  }
  EXPECT_EQ(system->particleCount(), 10);
  thing->hide();
  thing->show();
  EXPECT_FALSE(system->isEmitting() || system->particleCount() > 0);
}

TEST_F(EffectsTest, AShortenedSystemLetsItsParticlesAndThoseBelowEndSoon) {
  const auto system = thing->add<ParticleSystem>();
  const auto below = placed("below", {}, thing)->add<ParticleSystem>();
  // Every particle would live 3 seconds, so only shorten() can empty both systems within the 0.3
  // seconds run below.
  for (const auto& each : {system, below}) each->emitter = {.sprites = {kSquare}, .burst = 10, .life = {3, 3}};
  system->play();
  frames();
  system->stop();
  system->shorten(0.2F);
  run(0.1F);
  EXPECT_EQ(system->particleCount() + below->particleCount(), 20);
  run(0.2F);
  EXPECT_EQ(system->particleCount() + below->particleCount(), 0);
}

TEST_F(EffectsTest, ASourceKeepsItsOwnClockEvenWhenMuted) {
  const auto source = thing->add<AudioSource>();
  source->clip = kBeep;
  source->mute = true;
  source->play();
  run(0.4F);
  EXPECT_EQ(world().voices().at(0).volume, 0);
  source->pause();
  run(1);
  source->play();
  EXPECT_TRUE(source->isPlaying());
  // The clock stood still during the pause: 0.4 + 0.15 seconds have now been played, which is past
  // the beep's end.
  run(0.15F);
  EXPECT_FALSE(source->isPlaying());

  source->play();
  source->play();
  // The second play() adds no voice, while playOnce() sounds beside the clip in a voice of its
  // own.
  source->playOnce(kTune);
  EXPECT_EQ(world().voices().size(), 2U);
  thing->hide();
  EXPECT_TRUE(world().voices().empty());
}

}  // namespace
}  // namespace engine
