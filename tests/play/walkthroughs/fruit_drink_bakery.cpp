#include <string>

#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"

namespace play {
namespace {

// A coin each for the berries, the syrup, the stirring and the piping; the decoration pays nothing. The glass of milk
// that the syrup was piped into is the one decorated and tasted.
const Walkthrough kStove{
    "sweets/fruit-drink-stove", {.coins = 4, .interstitials = 1}, [](Player& child) {
      child.holdOver("powder3", "stove");
      child.holdOver("oil", "stove");
      child.tap("stove");
      child.rub("spoonD", "choclateChip");
      child.shoot("the syrup");
      child.drag("spoonD2", "cone");
      // The tall glass comes empty, and cold milk is poured into it from a bottle while the cone is filled.
      child.waitUntil(
          [] {
            const engine::Obj bottle = engine::world().find("milkBottle");
            return bottle && bottle->shown() && bottle->child(0)->get<engine::ParticleSystem>()->isEmitting();
          },
          "the milk is poured");
      child.drag("spoonD2", "cone");
      cake::pipe(child);
      cake::decorate(child, "2", {at(-1.7F, -0.9F), at(-1.0F, -0.3F), at(-1.4F, 0.6F)});
      const engine::Obj glass = engine::world().find("finalCake");
      child.waitUntil([milk = glass->find("milk")] { return milk->scale().y < 0.65F; }, "the first sip");
      child.shoot("the first sip");
      cake::reachTheEnd(child);
      cake::expectDecoration(child, glass, "2", 3);
      child.expect(cake::looksOf(glass->find("syrup")) == "drink/syrup" && glass->find("milk")->scale().y < 0.1F,
                   "the berry milk is drunk from its glass");
    }};

// A coin for each bowl filled from a cone; the decoration pays nothing.
const Walkthrough kCones{"sweets/fruit-drink-cones", {.coins = 2, .interstitials = 1}, [](Player& child) {
                           child.holdOver("hangerCone/1", "creamBowl");
                           child.holdOver("hangerCone/0", "creamBowl");
                           child.shoot("two bowls of cream");
                           // Each bowl shows the cream of the cone that filled it: chocolate, then strawberry.
                           const engine::Obj bowls = engine::world().find("creamBowls");
                           for (const int bowl : {0, 1}) {
                             const engine::Obj heap = bowls->child(bowl)->child(1)->find("heap")->child(0);
                             child.expect(cake::variantOf(cake::looksOf(heap)) == (bowl == 0 ? "1" : "0"),
                                          "a bowl shows the cream of its cone");
                           }
                           child.tap("tickBtn4");
                           for (const std::string category : {"0", "1", "2", "3"}) {
                             child.tap("categories/" + category);
                             child.tap("grid" + category + "/1");
                           }
                           for (const Target& spot : {at(-0.6F, 0), at(0.7F, 0.3F), at(-0.1F, 1)}) child.tap(spot);
                           child.tap("tickBtnDec");
                           cake::reachTheEnd(child);
                         }};

}  // namespace
}  // namespace play
