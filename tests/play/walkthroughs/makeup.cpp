/*
 * Plays a make-up level by tapping items in numbered grids and, for three of the grids, carrying
 * the brush over the masks as well. Each paint starts with a choose, and the list is scrolled
 * between the last paint and the remaining choices.
 */
#include "play/walkthrough.h"

namespace play {
namespace {

using engine::Obj;

void choose(Player& child, int grid, int item) {
  child.tap("categories/" + std::to_string(grid));
  child.tap("grid" + std::to_string(grid) + "/" + std::to_string(item));
}

void paint(Player& child, int grid, int colour) {
  choose(child, grid, colour);
  const Obj tip = child.press("brush")->child(0);
  // The list needs two masks or more, since the second one marks when the picture is taken.
  const engine::List<Obj> spots = tagged("mask").matches();
  for (const Obj spot : spots) {
    if (spot->shown()) child.carryTo(spot, {}, tip);
    if (spot == spots[1]) child.shoot("rubbing");
  }
  // The brush is let go only after the progress display has gone.
  child.waitUntil(gone("progress"), "the colour to cover its area");
  child.release();
}

void scrollDown(Player& child) {
  child.press("categories/8");
  child.moveTo(at(8, 4.8F));
  child.release();
  child.wait(1);
}

void playMakeUp(Player& child) {
  choose(child, 0, 0);
  choose(child, 7, 1);
  paint(child, 9, 0);
  paint(child, 10, 1);
  choose(child, 2, 0);
  paint(child, 8, 2);
  scrollDown(child);
  choose(child, 5, 0);
  choose(child, 1, 2);
  choose(child, 6, 1);
  choose(child, 3, 1);
  choose(child, 4, 1);
  child.tap("camera");
  child.tap("done");
  child.waitUntilPressable("endHome");
}

const Walkthrough kMakeUp{"playroom/makeup", {.interstitials = 1}, playMakeUp};

}  // namespace
}  // namespace play
