// The play kitchen, from Teddy coming to the table to his first bite of the pancake and his smoothie drunk up.
#include <stdexcept>

#include "engine/world.h"
#include "play/walkthrough.h"

namespace play {
namespace {

using engine::Obj;

// Where the nth child of that name of a shown thing is, shown or not.
Target placeOf(const std::string& parent, const std::string& name, int nth = 0) {
  // Because of the short circuit, nth goes down only when a name matches. With nth 1 the first
  // match lowers it to 0 and is passed over, and the second match is returned.
  if (const Obj holder = engine::world().find(parent)) {
    for (const Obj child : holder->children()) {
      if (child->name == name && nth-- == 0) return child->position().xy();
    }
  }
  // Reached when the parent is not found and also when it has too few children of that name, so a
  // wrong name stops the run here instead of sending the finger to a wrong place.
  throw std::runtime_error(name + " is not under " + parent);
}

// False for a thing that is not found as well as for a hidden one, so a negated check also passes
// once the thing has left the world.
bool showing(const Target& thing) {
  const Obj found = thing.find();
  return found && found->shown();
}

void press(Player& child, const std::string& button) {
  child.tap(button);
  child.wait(0.8F);
  child.shoot("pressed " + button);
}

void playKitchen(Player& child) {
  child.waitUntilPressable("teddy");
  child.wait(1);
  child.shoot("Teddy comes to cook");
  child.drag("teddy", "seat");
  child.drag("dressUp/1", "head");
  child.expect(showing("worn1"), "Teddy wears the chef's hat");
  child.waitUntilPressable("dressUp/0");
  // The target is a position and not a name, so the drop can be aimed at a place that is still
  // hidden.
  child.drag("dressUp/0", placeOf("counter", "worn0"));

  child.drag("pan", placeOf("counter", "panOnStove"));
  press(child, "knob");
  press(child, "knob");
  child.expect(showing("panOnStove/0") && !showing("batter"), "the batter has become a pancake");

  child.drag("lid", placeOf("counter", "lidOnJar"));
  press(child, "power");
  press(child, "power");

  child.waitUntilPressable("Plate");
  child.wait(1);  // it pops up from the pile
  child.drag("Plate", placeOf("counter", "plate"));
  child.expect(showing("plate") && !showing("Plate"), "the plate from the pile lies on the table");
  child.shoot("the smoothie pours");
  child.drag("panOnStove/0", placeOf("counter", "pancakeOnPlate"));
  child.drag("layThePlace/1", placeOf("counter", "glassOnTable"));
  child.expect(!showing("panOnStove/0"), "the pan is left empty once its pancake is served");
  child.drag("layThePlace/0-0", placeOf("counter", "0-0"));
  child.drag("layThePlace/1-0", placeOf("counter", "1-0"));

  // The first counter children named 0-0 and 1-0 were the targets of the layThePlace drags above,
  // so nth 1 picks the second of each name. Three drags of berries/0-0 and two of berries/0-1 make
  // the five counted below.
  child.drag("berries/0-0", placeOf("counter", "0-0", 1));
  child.drag("berries/0-0", placeOf("counter", "1-0", 1));
  child.drag("berries/0-0", placeOf("counter", "2-0"));
  child.drag("berries/0-1", placeOf("counter", "0-1"));
  child.drag("berries/0-1", placeOf("counter", "1-1"));

  child.drag("syrup", "pancakeOnPlate");
  child.wait(1);
  child.shoot("syrup");
  child.waitUntil(gone("pouring"), "the syrup to be poured", 4);

  // The pancake that Teddy starts on is the one the child dotted.
  int berries = 0;
  for (const Obj thing : engine::world().find("counter")->children()) {
    const auto image = thing->get<engine::Image>();
    // The sprite's name is read next, so children without an image or a sprite have to be skipped
    // first. Hidden ones are left out because a place exists before its berry is on it.
    if (!thing->shown() || !image || !image->sprite) continue;
    if (image->sprite->name == "play_kitchen/blueberry" || image->sprite->name == "play_kitchen/strawberry") ++berries;
  }
  child.expect(berries == 5, "the pancake has all five berries on it");
  child.drag("feed/0", "mouth");
  const Obj eaten = engine::world().find("eaten");
  // The null test comes first so that a missing bite fails the expectation instead of being
  // dereferenced.
  child.expect(eaten && eaten->sprite()->name == "play_kitchen/bite", "Teddy eats a bite of the pancake");
  child.expect(showing("pancakeOnPlate") && showing("syrupOnPancake"), "the pancake on his plate has its syrup");
  child.shoot("the first bite");
  child.drag("feed2/0", "mouth");
  child.drag("feed3/0", "mouth");
  // The crumbs mark the end of the last bite; the plate is checked for emptiness only after them.
  child.waitUntil([] { return showing("crumbs"); }, "the last bite to be eaten");
  child.expect(!showing("pancakeOnPlate") && !showing("syrupOnPancake"), "Teddy has eaten his pancake up");
  child.drag("drink/0", "mouth");
  child.waitUntil(
      [] {
        const Obj glass = engine::world().find("glassOnTable");
        return glass && glass->shown() && glass->sprite()->name == "play_kitchen/glass_empty";
      },
      "Teddy to drink his smoothie up");
  child.waitUntilPressable("next");
  child.waitUntilPressable("more");
  child.wait(1);
  child.shoot("the end");
}

const Walkthrough kPlayKitchen{"playroom/play-kitchen", {}, playKitchen};

}  // namespace
}  // namespace play
