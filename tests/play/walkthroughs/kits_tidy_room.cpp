#include <string>

#include "engine/world.h"
#include "play/walkthrough.h"

namespace play {
namespace {

// The kits name their targets by number, so the child aims at the places themselves.
const Target kLaundry = at(-7.2F, -1.1F);
const Target kShoeMat = at(-7, -4);
const Target kToyBox = at(6, -1.3F);
const Target kShelf = at(5.2F, 1.7F);
const Target kBlockBox = at(-3.3F, -1.16F);
const Target kDustbin = at(-4.65F, -3.1F);

std::string wet(int spot) {
  return "wet" + std::to_string(spot);
}

float wetness(int spot) {
  return engine::world().find(wet(spot))->get<engine::CanvasGroup>()->alpha;
}

// A spot is done, or the tool has gone because the whole window is.
Condition wetAtLeast(int spot, float amount, std::string tool) {
  return [=] { return wetness(spot) >= amount || !shown(tool)(); };
}
Condition wetAtMost(int spot, float amount, std::string tool) {
  return [=] { return wetness(spot) <= amount || !shown(tool)(); };
}

void playTidyRoom(Player& child) {
  // The clothes into the laundry, the shoes onto the mat, counted on the badge.
  // Things are known by the names their kits give them: "DragObjects-", their kind and their index.
  child.drag("clothes/DragObjects-0-0", kLaundry);
  child.drag("clothes/DragObjects-0-1", kLaundry);
  child.drag("clothes/DragObjects-1-2", kShoeMat);
  child.drag("clothes/DragObjects-1-3", kShoeMat);
  child.shoot("tidied");

  // The tools come one by one, named by their number: the shelf is dusted and the floor mopped; then the child picks
  // the spray and the cloth on the tool board, to spray the window and wipe it.
  child.rub("dusterHolder/0", at(5.2F, 1.5F));
  child.rub("mopHolder/3", at(0.25F, -3.15F));
  child.waitUntilPressable("sprayButton");
  child.wait(1);  // the board pops up
  child.shoot("the tool board");
  child.tap("sprayButton");
  // The two dirty spots are far apart on the window: the spray goes to each, and then the cloth.
  for (int spot = 0; spot < 2; ++spot)
    child.rub("sprayHolder/1", wet(spot), wetAtLeast(spot, 0.98F, "sprayHolder/1"), 0.2F);
  child.waitUntilPressable("clothButton");
  child.tap("clothButton");
  for (int spot = 0; spot < 2; ++spot)
    child.rub("clothHolder/2", wet(spot), wetAtMost(spot, 0.02F, "clothHolder/2"), 0.3F);
  child.expect(!shown("toolBoard")(), "the tool board goes once the window is clean");
  child.shoot("cleaned");

  for (int toy = 0; toy < 3; ++toy) child.drag("toys/DragObjects-0-" + std::to_string(toy), kToyBox);
  for (int toy = 3; toy < 5; ++toy) child.drag("toys/DragObjects-1-" + std::to_string(toy), kShelf);
  child.shoot("sorted");

  for (int block = 0; block < 3; ++block) {
    child.drag("truck", "blocks/DragObjects-0-" + std::to_string(block));
    child.drag("truck", kBlockBox);
  }
  child.shoot("carried");

  child.wait(1.2F);  // the dustbin rolls in
  for (int paper = 0; paper < 3; ++paper) {
    child.drag("papers/DragObjects-0-" + std::to_string(paper), kDustbin);
  }
  child.shoot("thrown away");

  for (int crumb = 0; crumb < 4; ++crumb) {
    const std::string name = "crumb" + std::to_string(crumb);
    if (shown(name)()) child.drag("vacuum", name);
  }
  for (int fluff = 0; fluff < 5; ++fluff) {
    const std::string name = "fluff" + std::to_string(fluff);
    const engine::Obj piece = engine::world().find(name);
    const float sill = piece ? piece->position().y : 0;
    child.rub(
        "brush", name,
        [name, sill] {
          const engine::Obj left = engine::world().find(name);
          return !left || left->position().y < sill - 0.3F || !shown("brush")();
        },
        0.2F);
  }
  child.waitUntilPressable("hud/next");
  child.shoot("finished");
}

const Walkthrough kTidyRoom{"playroom/tidy-room", {}, playTidyRoom};

}  // namespace
}  // namespace play
