// Whatever is stored, under whichever key, every scene can be played.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "engine/log.h"
#include "play/toddler.h"
#include "scenes/catalogue.h"

namespace play {
namespace {

using engine::Preferences;

// The keys that are read at the start of a scene. Those that a scene makes up are learnt by playing it.
const std::set<std::string> kKeys{"TotalCoins",  "bgsound",   "BGMVolume", "SoundVolume", "Vibrate", "MiniTutor",
                                  "isFirstTime", "cakeBaked", "level",     "levelFin",    "Grade",   "CoinCount"};

// The limits of both number types stand beside text, some of it long and, being bytes of 0xff, not
// valid UTF-8. One value goes under every key at a time, so settings of different kinds all meet
// the same type.
const std::vector<Preferences::Value> kOddValues{std::numeric_limits<int>::max(),
                                                 std::numeric_limits<int>::min(),
                                                 -1,
                                                 std::numeric_limits<float>::max(),
                                                 std::numeric_limits<float>::lowest(),
                                                 "",
                                                 "0",
                                                 std::string(5000, '\xff')};

// The bound is on all frames of the rig, not on those played here: if a scene took 3 seconds to
// offer something, a call with 40 leaves about 37. When play leads out of the scene it is opened
// again, so that the time is spent in the scene under test.
void playAWhile(Rig& rig, int seed, float seconds) {
  Toddler toddler(rig, seed, [] {});
  while (rig.frames() < framesIn(seconds)) {
    toddler.act();
    if (rig.hasLeft()) rig.reopen();
  }
}

class OddPreferences : public testing::TestWithParam<std::string> {};

TEST_P(OddPreferences, NeverStopTheScene) {
  const auto& catalogue = scenes::catalogue();
  const auto& scene = *catalogue.byId(GetParam());
  engine::log::Capture log;
  auto keys = kKeys;
  {
    Rig rig(catalogue, scene, {});
    playAWhile(rig, 1, 120);
    // The keys are read while this first rig still exists. The set drops those that are already
    // known.
    for (const auto& [key, value] : engine::prefs().values()) keys.insert(key);
  }

  for (std::size_t i = 0; i < kOddValues.size(); ++i) {
    SCOPED_TRACE("odd value " + std::to_string(i));
    Rig::Options options;
    for (const std::string& key : keys) options.preferences.set(key, kOddValues[i]);
    Rig rig(catalogue, scene, options);
    bool offersSomething = false;
    // No input is sent yet. Within ten seconds something must take a press that is not a home or
    // quit button, since a scene that can merely be left would otherwise pass.
    while (!offersSomething && rig.frames() < framesIn(10)) {
      rig.step();
      offersSomething = std::ranges::any_of(pressables(), [](const Pressable& any) { return !isWayOut(any.object); });
    }
    EXPECT_TRUE(offersSomething);
    playAWhile(rig, static_cast<int>(i), 40);
    EXPECT_EQ(log.takeErrors(), std::vector<std::string>{});
  }
}

std::vector<std::string> everyScene() {
  std::vector<std::string> ids;
  for (const auto& scene : scenes::catalogue().scenes) ids.push_back(scene.id);
  return ids;
}

INSTANTIATE_TEST_SUITE_P(In, OddPreferences, testing::ValuesIn(everyScene()), [](const auto& info) {
  // GoogleTest accepts only letters, digits and underscores here, so "sweets/slush" becomes
  // "sweets_slush".
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
});

}  // namespace
}  // namespace play
