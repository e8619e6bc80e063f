/*
 * Feeds lists of voices to the blender and checks the samples that come out. Each call of play
 * hands over the voices wanted now, fills a twentieth of a second and appends it to what was
 * heard, so that successive calls make one continuous sound. Tests look at the last sample of a
 * call, or at everything heard. The clip is a steady level, a ramp or a real sound from the
 * assets, and one clip serves all voices of a call.
 */
#include "platform/voice_blender.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "platform/files.h"

namespace platform {
namespace {

using engine::Voice;

constexpr int kLevel = 10000;
// Counted for one side. A stretch holds twice as many samples, left and right in turn, so a clip
// of kSampleRate samples lasts ten stretches.
constexpr int kTwentieth = kSampleRate / 20;

class VoiceBlenderTest : public testing::Test {
 protected:
  // Follows the voices for a twentieth of a second, and gives the last sample of it.
  int play(const std::vector<Voice>& voices) {
    // The lookup ignores which clip is asked for and gives the fixture's present one; null plays
    // the part of a sound that is not there yet.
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
    clip = std::make_shared<const Recording>(ramp);
  }

  std::shared_ptr<const Recording> clip = std::make_shared<const Recording>(Samples(kSampleRate, kLevel));
  VoiceBlender blender;
  // Begins with one silent sample, so that a jump at the very start counts as a click too.
  Samples heard{0};
};

TEST_F(VoiceBlenderTest, StartsStopsPausesAndVolumesGlideWithoutAClick) {
  EXPECT_EQ(play({{.id = 1, .loop = true}}), kLevel);
  EXPECT_EQ(play({{.id = 1, .volume = 0.25F, .loop = true}}), kLevel / 4);
  EXPECT_EQ(play({{.id = 1, .loop = true, .paused = true}}), 0);
  EXPECT_EQ(play({{.id = 1, .loop = true}}), kLevel);
  EXPECT_EQ(play({}), 0);
  // Neighbours may differ by 100 at most, so a glide from 0 to 10000 needs at least 100 steps, and
  // must still be over by the end of its stretch.
  const auto jumps = [](int a, int b) { return std::abs(a - b) > kLevel / 100; };
  EXPECT_EQ(std::ranges::adjacent_find(heard, jumps), heard.end());
}

TEST_F(VoiceBlenderTest, AVoiceEndsOnceWhileALoopGoesRound) {
  useRamp();
  for (int i = 0; i < 10; ++i) play({{.id = 1}, {.id = 2, .loop = true}});
  // Ten stretches use up the clip. In the eleventh the loop is back in its first stretch, whose
  // last index is 2 * kTwentieth - 1; the ended voice, though still listed, must add nothing.
  EXPECT_EQ(play({{.id = 1}, {.id = 2, .loop = true}}), 2 * kTwentieth - 1);
}

TEST_F(VoiceBlenderTest, AVoiceWhoseSoundComesLateJoinsInWhereItIsByThen) {
  clip = nullptr;
  EXPECT_EQ(play({{.id = 1}}), 0);
  useRamp();
  // A quarter of a second is five stretches, or 10 * kTwentieth samples; the stretch played from
  // there ends at index 12 * kTwentieth - 1.
  EXPECT_EQ(play({{.id = 1, .position = 0.25}}), 12 * kTwentieth - 1);
}

TEST_F(VoiceBlenderTest, APileOfVoicesNeitherWrapsNorClips) {
  // Plain sums would be 30000 and 40000, the second beyond 16 bits. The blend may press them down,
  // but a fourth voice must still make it louder.
  const int three = play({{.id = 1}, {.id = 2}, {.id = 3}});
  const int four = play({{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}});
  EXPECT_GT(three, 2 * kLevel);
  EXPECT_GT(four, three);
  EXPECT_LT(four, 32767);
}

// A streamed sound must sound exactly as the same sound decoded whole: from the start, joined late, and round a loop.
TEST_F(VoiceBlenderTest, ALongSoundDecodedAsItPlaysSoundsAsIfDecodedWhole) {
  for (const char* name : {"fx/fizz.ogg", "music/kitchen.ogg"}) {
    SCOPED_TRACE(name);
    const auto file = readFile(assetPath("sound") / name).value();
    const auto whole = Recording::decode(file);
    const auto streamed = Recording::stream(file);
    ASSERT_TRUE(whole && streamed);
    EXPECT_TRUE(streamed->isStreamed());
    EXPECT_EQ(streamed->size(), whole->size());

    std::vector<Samples> played;
    for (const auto& recording : {whole, streamed}) {
      clip = recording;
      // Both runs must start from the same state, or their samples could not be compared one by
      // one.
      blender = {};
      heard.clear();
      // The size counts both sides, hence the halving.
      const double seconds = static_cast<double>(whole->size()) / 2 / kSampleRate;
      for (int i = 0; i < 50; ++i) play({{.id = 1, .loop = true}, {.id = 2, .position = seconds * 0.8 + i / 20.0}});
      for (int i = 0; i < 20; ++i) play({{.id = 1, .loop = true, .paused = i % 10 < 2}, {.id = 3, .loop = true}});
      played.push_back(heard);
    }
    EXPECT_EQ(played[0], played[1]);
    // Two silent runs would be equal as well.
    EXPECT_THAT(played[0], testing::Contains(testing::Ne(0)));
  }
  // A mono sound is heard alike on both sides, and kept as one channel.
  const auto mono = Recording::decode(readFile(assetPath("sound") / "fx/fizz.ogg").value());
  EXPECT_EQ(mono->bytes(), mono->size() / 2 * sizeof(std::int16_t));
  Recording::Reader samples(*mono);
  for (std::size_t i = 0; i < mono->size(); i += 2) ASSERT_EQ(samples.at(i), samples.at(i + 1)) << i;
}

TEST(Recording, IsNoneForAFileThatIsNotASound) {
  auto file = readFile(assetPath("sound") / "fx/fizz.ogg").value();
  // What is left still begins like a real sound.
  file.resize(100);
  EXPECT_FALSE(Recording::decode(file));
  EXPECT_FALSE(Recording::stream(file));
  EXPECT_FALSE(Recording::decode({}));
  EXPECT_FALSE(Recording::stream(readFile(assetPath("art") / "app/icon.pic").value()));
}

}  // namespace
}  // namespace platform
