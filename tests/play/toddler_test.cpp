#include <gmock/gmock.h>

#include "engine/log.h"
#include "play/toy_kitchen.h"
#include "play/trials.h"

namespace play {
namespace {

struct ToyTrial {
  ToyTrial(ToyFault fault, std::uint64_t seed, bool tickAtOnce = false) {
    const engine::Catalogue catalogue = toyKitchen(fault, tickAtOnce);
    const Trial trial = runTrial(catalogue, catalogue.scenes.front(), {.seed = seed});
    verdict = trial.verdict;
    frames = trial.rig->frames();
    coins = storedCoins();
  }

  engine::log::Capture log;
  Verdict verdict;
  int frames = 0;
  int coins = 0;
};

TEST(Toddler, FinishesASoundLevelAndRepeatsExactly) {
  for (int seed = 1; seed <= 20; ++seed) {
    const int frames = ToyTrial(ToyFault::none, seed).frames;
    const ToyTrial again(ToyFault::none, seed);
    EXPECT_EQ(again.verdict.trouble, "") << seed;
    EXPECT_EQ(again.frames, frames) << seed;
  }
}

TEST(Toddler, FindsTheFaultsThatACarefulPlayerWouldMiss) {
  const std::pair<ToyFault, std::string> cases[] = {{ToyFault::tickActsTwice, "has no child"},
                                                    {ToyFault::soundOutlivesThePour, "is left looping"},
                                                    {ToyFault::droppedJugIsLost, "it is stuck"}};
  for (const auto& [fault, finding] : cases) {
    bool found = false;
    for (int seed = 1; seed <= 20 && !found; ++seed) {
      const ToyTrial trial(fault, seed);
      found =
          !trial.verdict.trouble.empty() && (trial.log.contains(finding) || trial.verdict.trouble.starts_with(finding));
    }
    EXPECT_TRUE(found) << finding;
  }
}

// Where the end is one press away from the start, the toddler still tries what the scene offers: most of them pour
// the jug before they press the tick, where nearly none would if they pressed it as soon as they liked.
TEST(Toddler, PlaysASceneThatOnePressEndsBeforeItPressesThat) {
  constexpr int kRuns = 20;
  int poured = 0;
  for (int seed = 1; seed <= kRuns; ++seed) {
    const ToyTrial trial(ToyFault::none, seed, true);
    EXPECT_EQ(trial.verdict.trouble, "") << seed;
    poured += trial.coins;
  }
  EXPECT_GT(poured, kRuns / 2);
}

}  // namespace
}  // namespace play
