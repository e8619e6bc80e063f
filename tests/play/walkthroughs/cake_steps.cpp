/*
 * Plays the steps of a cake level through the Player, from the shelf and the oven to the piping
 * and the stamps, and then reads the finished dish back out of the scene. No step keeps state for
 * the next: each looks up what it needs in the world as it runs, so callers must follow the order
 * in which the level offers them. The check of the dish goes by picture names, so it must be given
 * the same choice that was given to decorate.
 */
#include "play/walkthroughs/cake_steps.h"

#include <functional>
#include <utility>
#include <vector>

namespace play::cake {
namespace {

using engine::Object;

// A spot counts as open while its shape is enabled; pipe waits for that same shape to go off,
// which is how its loop moves on.
bool isOpenSpot(Object& spot) {
  const auto shape = spot.get<engine::Shape>();
  return spot.tag == "mask" && shape && shape->enabled();
}

// The open spot nearest the cone's tip, so that the tip is carried from one spot to the next, as a child pipes, and
// not across the others to a far one.
engine::Obj nearestOpenSpot(const engine::Obj& tip) {
  // Stays empty when no spot is open, which ends the loop in pipe. While it is empty, best means
  // nothing, hence the test of nearest before the comparison.
  engine::Obj nearest;
  float best = 0;
  std::function<void(const engine::Obj&)> look = [&](const engine::Obj& thing) {
    if (isOpenSpot(*thing)) {
      const float away = (thing->position().xy() - tip->position().xy()).length();
      if (!nearest || away < best) {
        nearest = thing;
        best = away;
      }
    }
    // Goes on below things that are no spots themselves, as a spot may lie at any depth.
    for (const engine::Obj& inside : thing->children()) look(inside);
  };
  for (const engine::Obj& thing : engine::world().roots()) look(thing);
  return nearest;
}

}  // namespace

void tidyShelf(Player& child, int things) {
  std::vector<int> order;
  // Every other thing from the last down, then the ones between: six things go 5, 3, 1, 4, 2, 0.
  for (int i = things - 1; i >= 0; i -= 2) order.push_back(i);
  for (int i = things - 2; i >= 0; i -= 2) order.push_back(i);
  for (const int thing : order) {
    const std::string name = std::to_string(thing);
    child.drag(
        where("shelf item " + name, [name](Object& item) { return item.tag == "shelfItem" && item.name == name; }),
        "shelf/outline" + name);
  }
  // The last thing settles in its place.
  child.wait(0.5F);
  child.shoot("the shelf is tidy");
}

void bake(Player& child) {
  const Condition baked = gone("barOven");
  child.waitUntilPressable("btnOven");
  while (!baked()) {
    // Both waits also end once the gauge is gone, since the bake may finish during either and the
    // prompt may then never come.
    child.hold("btnOven", [&] { return shown("releaseText")() || baked(); });
    child.waitUntil([&] { return shown("holdText")() || baked(); }, "the prompt to hold");
  }
}

void burnAndRetry(Player& child) {
  child.waitUntilPressable("btnOven");
  // Pressed and not released until the burnt card has been shot, so that the heat runs past the
  // bake.
  child.press("btnOven");
  // Held on, the heat climbs through the bake for a while before it burns.
  child.wait(1);
  child.shoot("the bake goes on");
  child.waitUntilShown("burntPanel");
  child.wait(0.5F);  // the card has opened
  child.shoot("burnt");
  child.release();
  child.tap("retry");
}

void pipe(Player& child, const std::string& coneName, const std::function<void()>& atTheFirstSpot) {
  const Target openSpot = where("an open spot", isOpenSpot);
  child.waitUntil([&] { return static_cast<bool>(openSpot.find()); }, "the spots to open");
  const engine::Obj cone = child.press(coneName);
  const engine::Obj tip = cone->child(0);
  bool first = true;
  while (const engine::Obj spot = nearestOpenSpot(tip)) {
    // The cone can be spent while spots are still open; carrying on would then wait for a spot
    // that never closes.
    if (!tip->get<engine::Shape>()->enabled()) break;
    child.carryTo(
        spot, [spot] { return !spot->get<engine::Shape>()->enabled(); }, tip);
    if (!std::exchange(first, false)) {
      child.shoot("piping along the top");
      continue;
    }
    child.shoot("the first spot");
    // Runs with the cone still held, before the next spot is looked for.
    if (atTheFirstSpot) atTheFirstSpot();
  }
  child.release();
}

void decorate(Player& child, const std::string& choice) {
  decorate(child, choice, {at(-1.2F, -2.2F), at(1.3F, -2.4F), at(0.1F, -1.2F)});
}

void decorate(Player& child, const std::string& choice, const std::vector<Target>& spots) {
  // The same choice is taken from all four grids: "2" taps grid0/2, grid1/2, grid2/2 and grid3/2.
  for (const std::string category : {"0", "1", "2", "3"}) {
    child.tap("categories/" + category);
    child.tap("grid" + category + "/" + choice);
  }
  for (const Target& spot : spots) child.tap(spot);
  child.tap("tickBtnDec");
}

std::string looksOf(engine::Obj picture) {
  const auto renderer = picture ? picture->get<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>{};
  if (!picture || !picture->shown() || !renderer || !renderer->isLive() || !picture->sprite()) return "nothing";
  return std::string(picture->sprite()->name);
}

// A colour variant ends in ".N", a picture of an array in "_N".
std::string variantOf(const std::string& look) {
  // "bakery/rosettes.3" gives "3" and "doll_cake/topping_1" gives "1". A name with neither mark
  // comes back whole, so "nothing" matches no numbered choice and a hidden topping fails the
  // check.
  const auto mark = look.find_last_of("._");
  return mark == std::string::npos ? look : look.substr(mark + 1);
}

void expectDecoration(Player& child, engine::Obj dish, const std::string& choice, int stamps) {
  int toppings = 0;
  int stamped = 0;
  for (const engine::Obj& part : dish->children()) {
    if (part->name == "topping") {
      ++toppings;
      const std::string look = looksOf(part);
      child.expect(variantOf(look) == choice, "the dish wears topping " + choice + ", not " + look);
    }
    if (part->name == "scope" || part->name == "scope2") {
      for (const engine::Obj& stamp : part->children()) stamped += looksOf(stamp) != "nothing" ? 1 : 0;
    }
  }
  // Without this count a dish with no topping at all would pass, as the loop would have had
  // nothing to compare.
  child.expect(toppings == 3, "the dish has its three toppings");
  child.expect(stamped == stamps,
               "the dish shows its " + std::to_string(stamps) + " stamps, not " + std::to_string(stamped));
}

void reachTheEnd(Player& child) {
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
}

}  // namespace play::cake
