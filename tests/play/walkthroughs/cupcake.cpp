#include "play/walkthroughs/cupcake.h"

#include <functional>
#include <string>

#include "engine/placement.h"
#include "game/levels/cupcake/cupcake.h"
#include "play/sight.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"
#include "play/walkthroughs/cupcake_fruit.h"

namespace play {
namespace {

using game::level2;

void mixBatter(Player& child) {
  for (const char* ingredient : {"powder", "jug", "powder2", "milk"}) child.holdOver(ingredient, "bowl");
  child.drag("egg", "bowl");
  child.wait(1.05F);
  child.shoot("the egg cracks over the bowl");
  child.holdOver("sugar", "bowl");
  child.rub("grander", "bowlCollider");
}

// How many of the things with this name are seen wholly on the stage, where they are drawn, and as `counts` says.
int seenOnStage(const std::string& name, const std::function<bool(engine::Obj)>& counts = {}) {
  const engine::Rect view = stage();
  int seen = 0;
  engine::Placement::walk([&](const engine::Placement& placed) {
    const engine::Vec2 at = placed.drawn.origin;
    if (placed.object->name != name || !view.contains(at)) return;
    if (!counts || counts(engine::Obj(placed.object))) ++seen;
  });
  return seen;
}

// Whether a cupcake shows a frosting, in the layer piped or in the one that keeps a finished frosting.
bool isFrosted(engine::Obj cupcake) {
  for (const engine::Obj& layer : cupcake->children()) {
    if (layer->shown() && layer->alpha() >= 1 && cake::looksOf(layer).starts_with("cupcake/cup_frosting")) return true;
  }
  return false;
}

void fillCups(Player& child) {
  child.holdOver("bowl", "mixtureTable");
  child.rub("knife2", "mixtureTable");
  for (int i = 0; i < level2::kCups; ++i) {
    child.waitUntilPressable("piece");
    if (i == 0) child.shoot("the first piece");
    child.drag("piece", "cup");
    child.rub("handRub", "cup");
  }
  for (int i = 0; i < level2::kCups; ++i) {
    child.waitUntilPressable("cup");
    // The one offered and those still to come, filled, none of them off under the counter.
    child.expect(seenOnStage("cup", [](engine::Obj cup) { return cup->child(level2::kSmoothPiece)->alpha() >= 1; }) ==
                     level2::kCups - i,
                 "the filled cups still to set on the tray are in view");
    child.drag("cup", "place" + std::to_string(i));
  }
}

// Holds the button until the prompt says to let go, and waits until it says to hold again, as long as the gauge shows.
void bake(Player& child) {
  const Condition baked = gone("barOven");
  child.waitUntilPressable("btnOven");
  while (!baked()) {
    child.hold("btnOven", [&] { return shown("releaseText")() || baked(); });
    child.waitUntil([&] { return shown("holdText")() || baked(); }, "the prompt to hold");
  }
}

void burnAndRetry(Player& child) {
  child.waitUntilPressable("btnOven");
  child.shoot("the prompt to hold");
  child.wait(1);
  child.shoot("the oven alone");
  child.press("btnOven");
  child.waitUntilShown("releaseText");
  child.shoot("the prompt to let go");
  child.waitUntilShown("burntPanel");
  child.release();
  child.tap("retry");
}

// The cupcake made: `liner` is the place on the tray that was frosted last, `filling` and `frosting` the tools that
// finished it.
struct Made {
  std::string liner;
  std::string filling;
  std::string frosting;
};

// The big cupcake comes in the liner of the one that was frosted last.
void decorate(Player& child, const Made& made, const std::string& choice) {
  child.waitUntilPressable("categories/0");
  child.expect(cake::looksOf(engine::world().find("cupCake")->find("case")) == "cupcake/big_case." + made.liner,
               "the big cupcake is in the liner of the cupcake that was frosted");
  for (const std::string category : {"0", "1", "2", "3"}) {
    child.tap("categories/" + category);
    child.tap("grid" + category + "/" + choice);
  }
  for (const Target& spot : {at(-0.9F, -0.2F), at(1.2F, -0.3F), at(0.2F, 0.5F)}) child.tap(spot);
  child.tap("tickBtnDec");
}

// What was made is what is eaten: at the first bite the cupcake has the filling and the frosting piped, inside it where
// it is bitten too, and the paper, sauce, topper and stamps chosen.
void eat(Player& child, const Made& made, const std::string& choice) {
  child.tap("cupCakeEat");
  const engine::Obj treat = engine::world().find("cupCakeEat");
  const engine::Obj cake = treat->find("cake");
  child.expect(cake::variantOf(cake::looksOf(cake->find("big_cream.0"))) == made.filling &&
                   cake::variantOf(cake::looksOf(treat->child(2)->child(0))) == made.filling,
               "the filling piped is in the cupcake");
  child.expect(cake::variantOf(cake::looksOf(cake->find("big_frosting.0"))) == made.frosting &&
                   cake::variantOf(cake::looksOf(treat->child(1)->child(0))) == made.frosting,
               "the frosting piped is on the cupcake");
  child.expect(cake::looksOf(treat->find("case")) == "cupcake/paper_" + choice, "the cupcake is in the paper chosen");
  child.expect(cake::variantOf(cake::looksOf(cake->find("sauce"))) == choice &&
                   cake::variantOf(cake::looksOf(cake->find("topper"))) == choice,
               "the sauce and the topper chosen are on it");
  int stamps = 0;
  for (const engine::Obj& part : cake->children()) stamps += part->name == "stamp" ? 1 : 0;
  child.expect(stamps == 3, "the three stamps are on it");
  for (int bite = 1; bite < 3; ++bite) child.tap("cupCakeEat");
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.expect(seenOnStage("copy", isFrosted) == level2::kCups - 1,
               "the five other cupcakes are still on the counter at the end, frosted");
  child.shoot("the end");
}

// Every juice goes into the cupcakes, and every cupcake is frosted; the last, the sixth, with the second juice and the
// mint cone.
const Walkthrough kCupcake{"sweets/cupcake", {.coins = 35, .interstitials = 1}, [](Player& child) {
                             makeCupcakes(child);
                             const Made made{.liner = "5", .filling = "1", .frosting = "3"};
                             decorate(child, made, "0");
                             eat(child, made, "0");
                           }};

// This child fills and frosts the whole tray.
const Walkthrough kShapes{"sweets/cupcake-shapes", {.coins = 20, .interstitials = 1}, [](Player& child) {
                            const auto pipeAll = [&](const std::string& rack, int tools) {
                              for (int i = 0; i < level2::kCups; ++i) {
                                child.holdOver(rack + std::to_string(i % tools), "place" + std::to_string(i));
                              }
                            };
                            child.drag("shapes", "tray");
                            child.waitUntilShown("place0");
                            child.wait(0.8F);  // for the cheer to fly clear of the cups
                            child.shoot("six cups");
                            cutAndJuiceFruit(child);
                            pipeAll("hanger/", 4);
                            child.tap("tickBtn3");
                            child.drag("tray", "oven");
                            burnAndRetry(child);
                            bake(child);
                            pipeAll("hangerCone/", 5);
                            child.tap("tickBtn4");
                            child.wait(1.05F);
                            child.shoot("the last cupcake frosted rises from the tray");
                            // The last cupcake piped is the sixth, with the second syringe and the first cone.
                            const Made made{.liner = "5", .filling = "1", .frosting = "0"};
                            decorate(child, made, "2");
                            eat(child, made, "2");
                          }};

}  // namespace

void makeCupcakes(Player& child) {
  mixBatter(child);
  fillCups(child);
  cutAndJuiceFruit(child);
  for (int i = 0; i < level2::kCups; ++i)
    child.holdOver("hanger/" + std::to_string(i % 4), "place" + std::to_string(i));
  child.tap("tickBtn3");
  child.drag("tray", "oven");
  bake(child);
  for (int i = 0; i < level2::kCups; ++i) {
    child.holdOver("hangerCone/" + std::to_string((i + 3) % 5), "place" + std::to_string(i));
  }
  child.tap("tickBtn4");
  child.wait(1.05F);
  child.shoot("the last cupcake frosted rises from the tray");
}

}  // namespace play
