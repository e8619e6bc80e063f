#include <gmock/gmock.h>

#include "engine/log.h"
#include "play/toy_kitchen.h"
#include "play/trials.h"

namespace play {
namespace {

struct Trial {
  Trial(ToyFault fault, std::uint64_t seed) {
    const engine::Catalogue catalogue = toyKitchen(fault);
    Rig rig(catalogue, catalogue.scenes.front(), {.seed = seed});
    verdict = runTrial(rig, seed);
    frames = rig.frames();
  }

  engine::log::Capture log;
  Verdict verdict;
  int frames = 0;
};

TEST(Toddler, FinishesASoundLevelAndRepeatsExactly) {
  for (int seed = 1; seed <= 20; ++seed) {
    const int frames = Trial(ToyFault::none, seed).frames;
    const Trial again(ToyFault::none, seed);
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
      const Trial trial(fault, seed);
      found =
          !trial.verdict.trouble.empty() && (trial.log.contains(finding) || trial.verdict.trouble.starts_with(finding));
    }
    EXPECT_TRUE(found) << finding;
  }
}

}  // namespace
}  // namespace play
