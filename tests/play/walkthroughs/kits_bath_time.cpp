#include <string>

#include "engine/world.h"
#include "play/walkthrough.h"

namespace play {
namespace {

// How much of a picture there is: its canvas group's alpha, or 0 once it is gone.
float amountOf(const std::string& name) {
  const engine::Obj picture = engine::world().find(name);
  return picture ? picture->get<engine::CanvasGroup>()->alpha : 0;
}

void playBathTime(Player& child) {
  // The sponge stays in the tub; each spot of mud is wiped until it is gone.
  for (int spot = 0; spot < 4; ++spot) {
    const std::string mud = "mud" + std::to_string(spot);
    child.rub(
        "sponge", mud, [mud] { return amountOf(mud) <= 0; }, 0.2F);
  }
  child.shoot("clean");

  child.drag("shampoo", "shampooBlobs");
  child.waitUntilShown("rubHere");
  child.shoot("blobs");
  // The finger rubs the blobs in, round and round over Teddy's head.
  child.press(at(0, 2.4F));
  const engine::Vec2 round[] = {{-0.64F, 2.3F}, {0, 2.56F}, {0.64F, 2.3F}, {0, 2.56F}};
  for (int pass = 0; pass < 40 && !shown("brushHolder/3")(); ++pass) {
    for (const engine::Vec2 point : round) child.moveTo(at(point.x, point.y));
  }
  child.release();
  child.expect(shown("brushHolder/3")(), "the brush comes once the shampoo is rubbed in");

  child.rub("brushHolder/3", at(0, 2.4F), {}, 0.6F);
  child.shoot("foam");
  child.waitUntilPressable("showerButton");
  child.wait(1);  // the button pops up
  child.tap("showerButton");
  child.rub("showerHolder/4", at(0, 2.4F), {}, 0.6F);
  child.expect(!shown("showerHolder/4")(), "the shower has rinsed the foam away");

  for (int drop = 0; drop < 6; ++drop) {
    const std::string water = "drop" + std::to_string(drop);
    if (amountOf(water) <= 0) continue;  // dried with its neighbour
    child.rub(
        "towel", water, [water] { return amountOf(water) <= 0 || !shown("towel")(); }, 0.2F);
  }
  child.shoot("dry");
  for (int spot = 0; spot < 5; ++spot) {
    const std::string sparkle = "sparkle" + std::to_string(spot);
    child.rub(
        "puff", sparkle, [sparkle] { return amountOf(sparkle) >= 1 || !shown("puff")(); }, 0.2F);
  }
  child.waitUntilPressable("hud/next");
  child.shoot("finished");
  child.expect(shown("hud/more")(), "the finish shows the way to the hub too");
}

const Walkthrough kBathTime{"playroom/bath-time", {}, playBathTime};

}  // namespace
}  // namespace play
