/*
 * Plays the whole cleaning of the house, from the toys on the floor to the decorated room, as six
 * steps that the walkthrough at the bottom runs in turn. The steps take the objects they work on
 * from the running level, and name the baskets, the tap and the buttons by their paths. Each step
 * starts from the scene as the one before leaves it, so their order matters.
 */
#include <string>

#include "game/levels/house/house.h"
#include "play/walkthrough.h"

namespace play {
namespace {

using game::level2k;

// A thing that is put back where it belongs: its outline shows only while it is carried, so the child aims at the
// place.
Target placeOf(engine::Obj outline) {
  // The place is read once, at the call, so the target stays at that point even if the outline
  // moves afterwards. Only x and y are kept.
  const engine::Vec3 at = outline->position();
  return play::at(at.x, at.y);
}

void tidy(Player& child) {
  level2k& level = *level2k::instance;
  for (const engine::Obj toy : level.tidying.toys.items) child.drag(toy, "basket");
  child.shoot("the toys are in the basket");
  // The same index pairs a thing with its outline: item 0 goes to outline 0, and so on.
  for (int i = 0; i < game::Tidying::kShelfItems; ++i) {
    child.drag(level.tidying.shelf.itemP[i], placeOf(level.tidying.shelf.itemsShadow[i]));
  }
  child.wait(0.6F);
  child.shoot("the shelf is tidy");
}

// Each tool is seen brought, and back where it is kept after its first spot, for the pictures of where it rests.
void cleanTheFloor(Player& child) {
  level2k& level = *level2k::instance;
  const auto clean = [&](engine::Obj tool, const engine::List<engine::Obj>& spots, const std::string& name) {
    child.waitUntilPressable(tool);
    child.shoot("the " + name + " is brought");
    // The count is the level's constant, not the length of the list, so each list passed in must
    // hold at least that many spots.
    for (int i = 0; i < game::FloorCleaning::kSpots; ++i) {
      child.rub(tool, spots[i]);
      if (i > 0) continue;
      child.wait(1);
      child.shoot("the " + name + " is back by the wall");
    }
  };
  // The wait at the start of clean holds up the run until that tool can be pressed, so these calls
  // must follow the order in which the scene brings the tools.
  clean(level.floor.wiper, level.floor.waterFloor, "mop");
  clean(level.floor.brushDust, level.floor.dustFloor, "broom");
  clean(level.floor.brushSpider, level.floor.spider, "duster");
  child.shoot("the floor is clean");
}

void cleanTheFridge(Player& child) {
  level2k& level = *level2k::instance;
  for (const engine::Obj old : level.fridge.items.items) child.drag(old, "basket2");
  child.rub(level.fridge.sponge2, level.fridge.fridgeCollider);
  for (int i = 0; i < game::FridgeCleaning::kBlocks; ++i) {
    child.drag(level.fridge.blocks.itemP[i], placeOf(level.fridge.blocks.itemsShadow[i]));
  }
  child.wait(0.6F);
  child.shoot("the fridge is full again");
}

void clearTheTable(Player& child) {
  level2k& level = *level2k::instance;
  for (const engine::Obj used : level.table.items.items) child.drag(used, "basket4");
  child.wait(1.1F);
  child.shoot("the basket is carried away");
  child.waitUntilPressable(level.table.spray);
  child.shoot("the spray is brought");
  child.rub(level.table.spray, level.table.mat);
  child.shoot("the mat is clean");
}

void washUp(Player& child) {
  level2k& level = *level2k::instance;
  // Each plate is sponged and then rinsed before the next is touched.
  for (int i = 0; i < game::DishWashing::kPlates; ++i) {
    child.rub(level.sink.sponge3, level.sink.platesW[i]);
    child.hold("tap");
  }
}

void decorate(Player& child) {
  // A category's number also names its grid: the pair 2 and 3 taps categories/2, then grid2/3.
  for (const auto& [category, choice] :
       {std::pair{"0", "1"}, std::pair{"1", "2"}, std::pair{"2", "3"}, std::pair{"3", "1"}}) {
    child.tap("categories/" + std::string(category));
    child.tap("grid" + std::string(category) + "/" + choice);
  }
  child.wait(0.6F);
  child.shoot("the room is decorated");
  child.tap("tickBtnDec");
  child.waitUntilPressable("endNext");
  child.wait(1);
  child.shoot("the end");
}

const Walkthrough kHouse{"house/cleaning", {.coins = 21, .interstitials = 1}, [](Player& child) {
                           tidy(child);
                           cleanTheFloor(child);
                           cleanTheFridge(child);
                           clearTheTable(child);
                           washUp(child);
                           decorate(child);
                         }};

}  // namespace
}  // namespace play
