// The toy workshop, from the car without wheels to the nuts in the toolbox.
#include <stdexcept>

#include "engine/world.h"
#include "play/walkthrough.h"

namespace play {
namespace {

using engine::Obj;

// Where a child of a shown thing is, shown or not: the places that a thing is dropped on show only once it is there.
Target placeOf(const std::string& parent, const std::string& name) {
  const Obj holder = engine::world().find(parent);
  if (holder) {
    for (const Obj child : holder->children()) {
      if (child->name == name) return child->position().xy();
    }
  }
  throw std::runtime_error(name + " is not under " + parent);
}

// A thing lying on the bench, not the place it goes to.
Target loose(const std::string& name) {
  return where(name, [name](engine::Object& object) {
    return object.name == name && object.parent() && object.parent()->name == "screen";
  });
}

void screw(Player& child, const std::string& place) {
  const Obj driver = child.waitUntilPressable("screwdriver");
  child.press(driver);
  child.carryTo(placeOf("car", place), {}, driver->find("tip"));
  child.release();
  child.wait(0.5F);
  child.shoot("screwing " + place);
  child.waitUntil(gone("car/screwing"), "the screw to be tight", 3);
}

void playWorkshop(Player& child) {
  child.waitUntilPressable(loose("0-0"));
  child.wait(1);
  child.shoot("the car without wheels");
  for (const std::string wheel : {"0-0", "1-0"}) child.drag(loose(wheel), placeOf("car", wheel));
  for (const std::string wheel : {"0-0", "1-0"}) screw(child, wheel);

  for (const std::string lamp : {"1-1", "0-1"}) child.drag(loose(lamp), placeOf("car", lamp == "1-1" ? "0-1" : "1-1"));
  for (const std::string lamp : {"0-1", "1-1"}) screw(child, lamp);

  child.drag("key", placeOf("car", "keyInCar"));
  child.drag("flag", placeOf("car", "flagOnRoof"));
  child.drag("cloth", "carMiddle");
  child.wait(0.6F);
  child.shoot("shining");

  child.waitUntil(
      [] {
        const Obj sheet = engine::world().find("stickerSheet");
        return sheet && sheet->position().x < 6.1F;
      },
      "the stickers to arrive");
  for (int sticker = 0; sticker < 3; ++sticker) {
    child.drag("stickerSheet/" + std::to_string(sticker), placeOf("car", "sticker" + std::to_string(sticker)));
  }

  // Each cap goes to whichever wheel the magnet is let go over: the back wheel first.
  for (const std::string wheel : {"1-0", "0-0"}) {
    const Obj magnet = child.waitUntilPressable("capMagnet");
    const Obj held = magnet->find("held");
    child.press(magnet);
    child.carryTo("capping/cap", shown("capMagnet/held"), held);
    child.carryTo(placeOf("car", wheel), {}, held);
    child.shoot("the magnet brings a cap to wheel " + wheel);
    child.release();
    child.wait(0.3F);
  }
  int capped = 0;
  for (const Obj thing : engine::world().find("car")->children())
    capped += thing->name == "capOnWheel" && thing->shown();
  child.expect(capped == 2, "both wheels have their caps");
  child.shoot("capped");

  for (int nut = 0; nut < 4; ++nut) {
    const Obj magnet = child.waitUntilPressable("magnet");
    const Obj held = magnet->find("held");
    child.press(magnet);
    if (nut == 0) child.shoot("the nuts spilled on the floor");
    child.carryTo("tidying/nut", shown("magnet/held"), held);
    child.carryTo("lid", {}, held);
    child.shoot("the magnet brings nut " + std::to_string(nut) + " to the box");
    child.release();
    child.wait(0.3F);
  }
  int counted = 0;
  for (const Obj place : engine::world().find("nutTray")->children())
    counted += place->name == "filled" && place->shown();
  child.expect(counted == 4, "the tray before the box shows every nut put away");
  child.waitUntilPressable("next");
  child.waitUntilPressable("more");
  child.wait(1);
  child.shoot("the end");
}

const Walkthrough kWorkshop{"playroom/workshop", {}, playWorkshop};

}  // namespace
}  // namespace play
