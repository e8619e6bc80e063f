#include "play/walkthrough.h"
#include "play/walkthroughs/cake.h"

namespace play {
namespace {

// A coin each for the berries, the oil, the stirring and the glaze; the decoration pays nothing.
const Walkthrough kStove{"sweets/fruit-drink-stove", {.coins = 4, .interstitials = 1}, [](Player& child) {
                           child.holdOver("powder3", "stove");
                           child.holdOver("oil", "stove");
                           child.tap("stove");
                           child.rub("spoonD", "choclateChip");
                           child.shoot("the glaze");
                           for (int spoonful = 0; spoonful < 2; ++spoonful) child.drag("spoonD2", "cone");
                           cake::pipe(child);
                           cake::decorate(child, "2");
                           cake::reachTheEnd(child);
                         }};

}  // namespace
}  // namespace play
