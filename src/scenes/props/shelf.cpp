/*
 * Builds a shelf whose board holds one hidden, tinted copy of each thing's picture. The copies are
 * children of the board, so their places are measured from it, and the returned list keeps the
 * order of the things.
 */
#include "scenes/props/shelf.h"

#include <string>

#include "art/shelf.h"

namespace scenes::props {
namespace {

constexpr Color kOutline = rgb(0x7a5f7c);
constexpr float kOutlineAlpha = 1;  // a placed thing keeps it, in its own colours
constexpr int kOrder = 12;

}  // namespace

Shelf shelf(Obj parent, Vec2 at, const std::vector<Sprite>& things, const std::vector<Vec2>& places) {
  Shelf made{.board = sprite(parent, art::shelf::board, {.name = "shelf", .at = at, .order = kOrder})};
  // Each thing needs a place at its own index: a shorter list of places makes at() throw, while
  // extra places are ignored.
  for (std::size_t i = 0; i < things.size(); ++i) {
    const Obj outline = sprite(made.board, things[i],
                               {.name = "outline" + std::to_string(i),
                                .tag = kOutlineTag,
                                .at = places.at(i),
                                .color = kOutline,
                                .alpha = kOutlineAlpha,
                                .lift = 1,
                                .hidden = true});
    boxAround(outline, Starts::off);
    made.outlines.push_back(outline);
  }
  return made;
}

}  // namespace scenes::props
