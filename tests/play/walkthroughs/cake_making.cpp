// The bakery's dough scenes, by finger alone.
#include <string>

#include "play/walkthrough.h"
#include "play/walkthroughs/making_steps.h"

namespace play {
namespace {

using making::pourTheDough;

const Walkthrough kCupcakeDough{"bakery/cupcake-dough", {.coins = 0, .interstitials = 1}, [](Player& child) {
                                  pourTheDough(child);
                                  child.waitUntilPressable("spoon");
                                  // The rubbing has no fixed length: the third argument is the
                                  // condition that ends it, here the panel coming into view.
                                  child.rub("spoon", "bowl", shown("levelUp"));
                                  child.shoot("the dough is smooth");
                                  child.waitUntilPressable("endNext");
                                  child.shoot("the end");
                                  child.tap("endNext");
                                  // The tap alone proves little; the script finishes only once the
                                  // button has led on to the oven's scene.
                                  child.waitForScene("bakery/cupcake-oven");
                                }};

// Unlike the cupcake's dough, this one ends with the button pressable but not tapped, so no
// following scene is waited for.
const Walkthrough kDonutDough{"bakery/donut-dough", {.coins = 0, .interstitials = 1}, [](Player& child) {
                                pourTheDough(child);
                                child.waitUntilPressable("HandGrander");
                                // Here the stirring ends when something disappears, not when the
                                // panel shows.
                                child.rub("HandGrander", "bowl", gone("progress"));
                                child.shoot("the dough is smooth");
                                child.waitUntilPressable("endNext");
                                child.shoot("the end");
                              }};

// The hub opened at the bakery's page: its huts are there at once, and start its scenes.
const Walkthrough kBakeryHub{"frame/bakery", {.interstitials = 1}, [](Player& child) {
                               // The hut is found through its parent, which bears the scene's
                               // name.
                               const Target hut = where("the hut of bakery/cupcake-dough", [](engine::Object& object) {
                                 return object.parent() && object.parent()->name == "bakery/cupcake-dough";
                               });
                               // The condition is called once, on the spot, instead of being
                               // handed to a wait: a hut that came into view later would not meet
                               // it.
                               child.expect(shown(hut)(), "the hub is open at the bakery's page");
                               child.shoot("the bakery's page");
                               child.tap(hut);
                               child.waitForScene("bakery/cupcake-dough");
                             }};

}  // namespace
}  // namespace play
