/*
 * Keeps a table of walkthroughs by scene and plays one on a rig. Constructing a walkthrough enters
 * it in the table, from which it is looked up by scene. A play runs the script, compares the
 * counts with the expected ones and writes a closing line even when the script gets stuck.
 */
#include "play/walkthrough.h"

#include <map>

#include "engine/log.h"

namespace play {
namespace {

// The map is built on first use, so walkthroughs defined as globals in other source files can
// register whatever order those files are initialised in.
std::map<std::string, const Walkthrough*>& registry() {
  static std::map<std::string, const Walkthrough*> walkthroughs;
  return walkthroughs;
}

void checkCount(const char* what, int expected, int counted) {
  if (expected != counted) engine::log::error("The walkthrough expects ", expected, " ", what, ", not ", counted);
}

}  // namespace

Walkthrough::Walkthrough(std::string scene, Outcome expected, Script script)
    : scene_(std::move(scene)), expected_(expected), script_(std::move(script)) {
  registry()[scene_] = this;
}

const Walkthrough* Walkthrough::of(const std::string& scene) {
  const auto found = registry().find(scene);
  return found == registry().end() ? nullptr : found->second;
}

bool Walkthrough::walk(Rig& rig, std::ostream& report) const {
  Player player(rig);
  bool finished = false;
  try {
    script_(player);
    player.wait(0.5F);
    player.shoot("end");
    checkCount("coins", expected_.coins, storedCoins());
    checkCount("interstitials", expected_.interstitials, rig.interstitials());
    // Not reached if the script throws, which also skips both count checks.
    finished = true;
  } catch (const Stuck& stuck) {
    report << "Stuck at " << stuck.what() << '\n';
  } catch (const engine::GameError& error) {
    report << "The script failed: " << error.what() << '\n';
  }
  report << scene_ << (finished ? " finished" : " stuck") << " coins=" << storedCoins()
         << " interstitials=" << rig.interstitials() << " errors=" << rig.errors() << " frames=" << rig.frames()
         << std::endl;
  return finished && rig.errors() == 0;
}

}  // namespace play
