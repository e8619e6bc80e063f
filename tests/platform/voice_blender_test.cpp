#include "platform/voice_blender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace platform {
namespace {

using engine::Voice;

constexpr int kLevel = 10000;
constexpr int kTwentieth = kSampleRate / 20;

class VoiceBlenderTest : public testing::Test {
 protected:
  // Follows the voices for a twentieth of a second, and gives the last sample of it.
  int play(const std::vector<Voice>& voices) {
    blender.follow(voices, [this](engine::AudioClip) { return clip; });
    Samples stretch(2 * kTwentieth);
    blender.fill(stretch);
    heard.insert(heard.end(), stretch.begin(), stretch.end());
    return heard.back();
  }

  // Half a second in which each sample is its own index.
  void useRamp() {
    Samples ramp(kSampleRate);
    std::iota(ramp.begin(), ramp.end(), 0);
    clip = std::make_shared<Samples>(ramp);
  }

  std::shared_ptr<const Samples> clip = std::make_shared<Samples>(kSampleRate, kLevel);
  VoiceBlender blender;
  Samples heard{0};
};

TEST_F(VoiceBlenderTest, StartsStopsPausesAndVolumesGlideWithoutAClick) {
  EXPECT_EQ(play({{.id = 1, .loop = true}}), kLevel);
  EXPECT_EQ(play({{.id = 1, .volume = 0.25F, .loop = true}}), kLevel / 4);
  EXPECT_EQ(play({{.id = 1, .loop = true, .paused = true}}), 0);
  EXPECT_EQ(play({{.id = 1, .loop = true}}), kLevel);
  EXPECT_EQ(play({}), 0);
  const auto jumps = [](int a, int b) { return std::abs(a - b) > kLevel / 100; };
  EXPECT_EQ(std::ranges::adjacent_find(heard, jumps), heard.end());
}

TEST_F(VoiceBlenderTest, AVoiceEndsOnceWhileALoopGoesRound) {
  useRamp();
  for (int i = 0; i < 10; ++i) play({{.id = 1}, {.id = 2, .loop = true}});
  EXPECT_EQ(play({{.id = 1}, {.id = 2, .loop = true}}), 2 * kTwentieth - 1);
}

TEST_F(VoiceBlenderTest, AVoiceWhoseSoundComesLateJoinsInWhereItIsByThen) {
  clip = nullptr;
  EXPECT_EQ(play({{.id = 1}}), 0);
  useRamp();
  EXPECT_EQ(play({{.id = 1, .position = 0.25}}), 12 * kTwentieth - 1);
}

TEST_F(VoiceBlenderTest, APileOfVoicesNeitherWrapsNorClips) {
  const int three = play({{.id = 1}, {.id = 2}, {.id = 3}});
  const int four = play({{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}});
  EXPECT_GT(three, 2 * kLevel);
  EXPECT_GT(four, three);
  EXPECT_LT(four, 32767);
}

}  // namespace
}  // namespace platform
