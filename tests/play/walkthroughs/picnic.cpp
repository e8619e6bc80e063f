#include "engine/world.h"
#include "play/walkthrough.h"

namespace play {
namespace {

void playPicnic(Player& child) {
  child.tap("continue");
  child.tap("continue");
  child.tap("begin");

  child.waitUntilShown("swipeHint");
  child.wait(2);
  child.press(at(-4.4F, -2.7F));
  child.moveTo(at(1, -2.4F));
  child.shoot("swiping");
  child.release();
  child.wait(0.5F);
  child.shoot("unrolling");

  for (int tap = 0; tap < 3; ++tap) child.tap("basket");
  for (int treat = 0; treat < 6; ++treat) child.tap("treat" + std::to_string(treat));
  child.tap("enoughTreats");
  child.tap("bee");
  child.wait(1.2F);
  child.shoot("flying");
  child.drag("honey", "tummy");
  child.wait(0.7F);
  child.shoot("fed");
  child.tap("goHome");
  child.waitForScene("frame/title");
  child.expect(engine::prefs().getString("level") == "1100", "the shop's second entry is open");
}

const Walkthrough kPicnic{"playroom/picnic", {}, playPicnic};

}  // namespace
}  // namespace play
