/*
 * Plays short scripts in a toy kitchen to test the player and the walkthrough around it. Each test
 * builds a Walk, which runs the whole script in its constructor and leaves the verdict and the
 * printed report to be checked.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "play/toy_kitchen.h"
#include "play/walkthrough.h"

namespace play {
namespace {

using testing::HasSubstr;

struct Walk {
  Walk(Walkthrough::Outcome expected, const Walkthrough::Script& script) {
    const engine::Catalogue catalogue = toyKitchen();
    Rig rig(catalogue, catalogue.scenes.front(), {});
    std::ostringstream text;
    passed = Walkthrough("toy/kitchen", expected, script).walk(rig, text);
    report = text.str();
  }

  // Declared first, so that the capture is in place before the constructor's body plays the
  // script.
  engine::log::Capture log;
  bool passed = false;
  std::string report;
};

void cook(Player& child) {
  child.holdOver("counter/jug", "bowl");
  child.tap("tick");
  child.waitUntilPressable("levelUp/home");
}

TEST(Player, WaitsForAToolAndBringsItsSpoutToTheTarget) {
  const Walk walk({.coins = 1}, cook);
  EXPECT_TRUE(walk.passed);
  EXPECT_THAT(walk.report, HasSubstr("toy/kitchen finished coins=1 interstitials=0 errors=0 frames="));
}

TEST(Player, FailsOnAnUnexpectedOutcome) {
  const Walk walk({.coins = 2}, cook);
  EXPECT_FALSE(walk.passed);
  EXPECT_THAT(walk.report, HasSubstr("errors=1"));
}

TEST(Player, SaysWhereItStuck) {
  // The tick is pressed without pouring first, so the wait for it runs out, and the message must
  // list the jug as pressable.
  const Walk walk({}, [](Player& child) { child.tap("tick"); });
  EXPECT_FALSE(walk.passed);
  EXPECT_THAT(walk.report,
              AllOf(HasSubstr("action 1 (tap tick)"), HasSubstr("counter/jug"), HasSubstr("kitchen stuck")));
}

}  // namespace
}  // namespace play
