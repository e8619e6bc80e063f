#include <cmath>
#include <string>

#include "engine/graphics.h"
#include "engine/world.h"
#include "play/walkthrough.h"

namespace play {
namespace {

void heldToTheMouth(Player& child, const char* treat, const char* eater) {
  const engine::Vec3 food = engine::world().find(treat)->position();
  const engine::Vec3 mouth = engine::world().find(eater)->find("mouth")->position();
  child.expect(std::abs(food.x - mouth.x) < 1 && food.y <= mouth.y && food.y > mouth.y - 0.5F,
               std::string(treat) + " is held at the mouth");
}

void playPicnic(Player& child) {
  child.tap("continue");
  child.tap("continue");
  child.tap("begin");

  child.waitUntilShown("swipeHint");
  child.wait(2);
  // From the roll at the back of the blanket's place towards the front.
  child.press(at(0, -0.8F));
  child.moveTo(at(0.3F, -3.2F));
  child.shoot("swiping");
  child.release();
  child.wait(0.5F);
  child.shoot("unrolling");

  for (int tap = 0; tap < 3; ++tap) child.tap("basket");
  // Four of the six: the sandwich, the apple, the watermelon and the juice.
  constexpr int kChosen = 4;
  for (int treat = 0; treat < kChosen; ++treat) child.tap("treat" + std::to_string(treat));
  // They are the four that Teddy wished for, so the hand asks for nothing more but the tick.
  child.expect(engine::world().find("enoughTreats")->find("hand")->shown(), "the hand goes to the tick");
  const engine::Obj arrow = engine::world().find("arrow");
  child.expect(!arrow || !arrow->shown(), "and no longer to another treat");
  child.tap("enoughTreats");
  child.tap("bee");
  child.wait(1.2F);
  child.shoot("flying");
  // Over the jar the bee lets her honey run in, and it rises from the bottom.
  child.waitUntilShown("filling");
  child.wait(0.8F);
  child.shoot("honey-runs-in");
  child.drag("honey", "tummy");
  child.wait(0.7F);
  child.shoot("fed");

  // Teddy opens his honey, and each treat that was set out is handed to him or to Mia with a tap. The sandwich, set
  // out first, is bitten first and leaves its plate on the blanket.
  child.tap("served0");
  child.waitUntil([] { return engine::world().find("bite") != nullptr; }, "the first bite");
  child.shoot("first-bite");
  child.expect(engine::world().find("bite")->parent()->name == "served0", "the sandwich is what is bitten");
  // It is held up to his mouth, at its side and no higher, so that it is seen going in and his eyes are not hidden.
  heldToTheMouth(child, "served0", "teddy");
  child.expect(engine::world().find("plate0") != nullptr, "its plate stays on the blanket");
  child.tap("served1");
  child.wait(1.5F);
  child.shoot("mia-eats");
  heldToTheMouth(child, "served1", "mia");
  child.tap("served2");
  child.wait(1.6F);
  child.shoot("teddy-eats");
  child.tap("served3");
  child.wait(1.2F);
  child.shoot("drinking");
  child.waitUntil(
      [] {
        const engine::Obj hearts = engine::world().find("hearts");
        return hearts && hearts->get<engine::ParticleSystem>()->particleCount() > 0;
      },
      "they are full");
  child.wait(1);
  child.shoot("full");
  child.waitUntilShown("goHome");
  for (const char* eaten : {"served0", "served1", "served2"}) {
    child.expect(engine::world().find(eaten) == nullptr, std::string(eaten) + " was eaten");
  }
  const engine::Obj glass = engine::world().find("served3");
  child.expect(glass && glass->get<engine::SpriteRenderer>()->sprite->name == "picnic/juice_empty",
               "the juice was drunk and its glass is back on the blanket");
  child.expect(engine::world().find("served4") == nullptr && engine::world().find("served5") == nullptr,
               "what was not chosen stays in the basket");
  child.tap("goHome");
  child.waitForScene("frame/title");
  child.expect(engine::prefs().getString("level") == "1100", "the shop's second entry is open");
}

const Walkthrough kPicnic{"playroom/picnic", {}, playPicnic};

}  // namespace
}  // namespace play
