#include "play/walkthroughs/tray_cake_meal.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/graphics.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"

namespace play::tray {
namespace {

// The first bites, wherever they are taken, come off the top of their column of the cake, so that its crown and
// fruit are not left standing on air.
void expectEatenFromTheTop(Player& child) {
  const engine::Obj bites = engine::world().find("cupCake")->find("bites");
  std::map<int, std::pair<float, float>> columns;  // by column, the lowest eaten and the highest left
  for (const engine::Obj& spot : bites->children()) {
    const engine::Vec3 at = spot->localPosition();
    auto [it, added] = columns.try_emplace(static_cast<int>(std::lround(at.x * 100)), 1e9F, -1e9F);
    if (spot->get<engine::SpriteMask>()->enabled())
      it->second.first = std::min(it->second.first, at.y);
    else
      it->second.second = std::max(it->second.second, at.y);
  }
  bool fromTheTop = true;
  for (const auto& [column, heights] : columns) fromTheTop = fromTheTop && heights.first > heights.second;
  child.expect(fromTheTop, "the cake is eaten from the top down");
}

// What stands up in the cake, its pick and its candles, stands on cake that is still there: it goes with the mouthful
// its foot is in, not bitten into, which would leave its top on air. The crown on the top goes once a bite is taken
// over its middle, and so does a sticker, which is never left on the board.
void expectNothingOnAir(Player& child) {
  const engine::Obj cake = engine::world().find("cupCake");
  const engine::Obj bites = cake->find("bites");
  const auto eatenAt = [&](engine::Vec2 point, float within) {
    for (const engine::Obj& bite : bites->children()) {
      const auto mask = bite->get<engine::SpriteMask>();
      if (!mask->enabled()) continue;
      const engine::Affine& at = bite->toWorld();
      const float reach = within * engine::boundsOf(*mask->sprite).max.x;
      if ((point - at.origin).length() < at.direction(engine::Vec2{reach, 0}).length()) return true;
    }
    return false;
  };
  std::function<void(engine::Obj)> look = [&](engine::Obj part) {
    const std::string seen = cake::looksOf(part);
    const bool standing = seen != "nothing" && (part->name == "candle" || seen.starts_with("cupcake/topper"));
    const bool lying = seen.starts_with("makeup/crown") || (part->name == "stamp" && seen != "nothing");
    if (standing || lying) {
      const engine::Rect drawn = engine::boundsOf(*part->sprite());
      const float x = (drawn.min.x + drawn.max.x) / 2;
      const engine::Vec2 at =
          part->toWorld()(engine::Vec2{x, standing ? drawn.min.y + 0.15F : (drawn.min.y + drawn.max.y) / 2});
      const float within = standing || part->name == "stamp" ? 0.85F : 0.4F;
      child.expect(!eatenAt(at, within), seen + " is left where the cake under it is eaten");
    }
    for (const engine::Obj& inside : part->children()) look(inside);
  };
  look(cake);
}

}  // namespace

// The decorated cake is eaten in front of the children, twenty bites from the top down: as the first bite is taken
// it is what was made. Its last piece is low and wide on the board, not a thin slice left standing.
void eatTheCake(Player& child, const std::function<void()>& atTheFirstBite) {
  const Target bite = where("a bite", [](engine::Object& it) {
    const auto shape = it.get<engine::Shape>();
    return it.tag == "circle1" && shape && shape->enabled();
  });
  child.waitUntil([&] { return static_cast<bool>(bite.find()); }, "the bites");
  child.shoot("the cake to eat");
  // As the first bite is taken, which may take the pick that stands at the cake's corner with it.
  atTheFirstBite();
  child.tap(bite);
  for (int i = 1; i < 20; ++i) {
    if (i == 5) expectEatenFromTheTop(child);
    if (i == 16) {
      std::map<int, int> left;  // of the spots still to eat, how many in each column
      for (const engine::Obj& spot : engine::world().find("cupCake")->find("bites")->children()) {
        if (!spot->get<engine::SpriteMask>()->enabled())
          ++left[static_cast<int>(std::lround(spot->localPosition().x * 100))];
      }
      child.expect(left.size() == 2 && left.begin()->second == 2 && left.rbegin()->second == 2,
                   "the last piece is two mouthfuls wide and two high");
    }
    expectNothingOnAir(child);
    child.tap(bite);
  }
  expectNothingOnAir(child);
  const engine::Obj board = engine::world().find("cupCake")->find("board");
  child.expect(cake::looksOf(board) == "bakery/cake_board" &&
                   board->get<engine::SpriteRenderer>()->masking == engine::Masking::none,
               "the board is left when the cake is eaten");
  cake::reachTheEnd(child);
}

}  // namespace play::tray
