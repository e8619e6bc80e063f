#include "play/walkthroughs/tray_cake_meal.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"
#include "play/walkthroughs/out_of_the_tin.h"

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

// Whether a bite taken reaches the point, within that part of its picture.
bool bitten(engine::Vec2 point, float within) {
  for (const engine::Obj& bite : engine::world().find("cupCake")->find("bites")->children()) {
    const auto mask = bite->get<engine::SpriteMask>();
    if (!mask->enabled()) continue;
    const engine::Affine& at = bite->toWorld();
    const float reach = within * engine::boundsOf(*mask->sprite).max.x;
    if ((point - at.origin).length() < at.direction(engine::Vec2{reach, 0}).length()) return true;
  }
  return false;
}

// Whether a bite taken has taken the crown at the point, with the cake under it.
bool takenFromTheCrown(engine::Vec2 point) {
  constexpr float kWithin = 0.55F;  // of the bite's picture, which is scalloped round its edge
  for (const engine::Obj& bite : engine::world().find("cupCake")->find("bites")->children()) {
    const engine::Obj crown = bite->find("crownBite");
    if (!crown || !crown->get<engine::SpriteMask>()->enabled()) continue;
    const engine::Affine& at = crown->toWorld();
    const engine::Vec2 off = point - at.origin;
    const auto dot = [](engine::Vec2 a, engine::Vec2 b) { return (a.x * b.x) + (a.y * b.y); };
    const float across = dot(off, at.xAxis) / dot(at.xAxis, at.xAxis);
    const float up = dot(off, at.yAxis) / dot(at.yAxis, at.yAxis);
    if ((across * across) + (up * up) < kWithin * kWithin) return true;
  }
  return false;
}

// What stands up in the cake, its pick and its candles, stands on cake that is still there: it goes with the mouthful
// its foot is in, not bitten into, which would leave its top on air. The crown on the top, which rises above it, is
// eaten with the cake under it. A sticker goes once a bite is taken over its middle, and is never left on the board.
void expectNothingOnAir(Player& child) {
  const engine::Obj cake = engine::world().find("cupCake");
  std::function<void(engine::Obj)> look = [&](engine::Obj part) {
    const std::string seen = cake::looksOf(part);
    const bool standing = seen != "nothing" && (part->name == "candle" || seen.starts_with("cupcake/topper"));
    const bool lying = part->name == "stamp" && seen != "nothing";
    if (standing || lying) {
      const engine::Rect drawn = engine::boundsOf(*part->sprite());
      const float x = (drawn.min.x + drawn.max.x) / 2;
      const engine::Vec2 at =
          part->toWorld()(engine::Vec2{x, standing ? drawn.min.y + 0.15F : (drawn.min.y + drawn.max.y) / 2});
      const float within = standing || part->name == "stamp" ? 0.85F : 0.4F;
      child.expect(!bitten(at, within), seen + " is left where the cake under it is eaten");
    }
    if (seen.starts_with("makeup/crown")) {
      // It is eaten with the cake under it: where a bite has taken the top of the cake under a flower, that flower has
      // gone with the bite, and none of it is left over cake that has gone.
      const engine::Rect drawn = engine::boundsOf(*part->sprite());
      const engine::Vec2 size = drawn.max - drawn.min;
      const float top = cake->find("sponge")->toWorld()(engine::Vec2{0, 1}).y;
      bool onAir = false;
      for (float u = 0.1F; u < 1; u += 0.2F) {
        for (float v = 0.1F; v < 1; v += 0.2F) {
          const engine::Vec2 point = part->toWorld()(drawn.min + engine::Vec2{u * size.x, v * size.y});
          onAir = onAir || (bitten({point.x, top}, 0.78F) && !takenFromTheCrown(point));
        }
      }
      child.expect(!onAir, seen + " is left on air where the cake under it is eaten");
    }
    for (const engine::Obj& inside : part->children()) look(inside);
  };
  look(cake);
  // The sauce poured over the top shows only over the cake: where its loops reach past the back of the top, under
  // the crown, they are not left hanging in the air once the crown goes.
  const engine::Obj sauce = cake->find("topping");
  if (sauce && sauce->shown() && cake::looksOf(sauce) != "nothing") {
    const engine::Obj edges = cake->find("biteEdges");
    const bool held = edges && std::ranges::any_of(edges->children(), [&](const engine::Obj& edge) {
                        const auto mask = edge->get<engine::SpriteMask>();
                        return mask && mask->enabled() && mask->scope == sauce;
                      });
    child.expect(held, cake::looksOf(sauce) + " is left on air above the cake where what lay on it is eaten");
  }
}

// Points of the cake's sponge, on the stage, a little inside its outline: its front and its glazed top.
std::vector<engine::Vec2> pointsOfTheCake() {
  const engine::Obj sponge = engine::world().find("cupCake")->find("sponge");
  std::vector<engine::Vec2> points;
  for (float y = -0.15F; y < 1.5F; y += 0.1F) {
    for (float x = -2.15F; x < 2.16F; x += 0.1F) {
      // The top's back corners are cut in, as the top is seen from above the counter.
      if (std::abs(x) > 2.12F - (std::max(y - 0.98F, 0.F) * 0.6F)) continue;
      points.push_back(sponge->toWorld()(engine::Vec2{x, y}));
    }
  }
  return points;
}

// How far from its middle a bite taken surely takes the cake, and how far it may take it, as a part of its picture.
constexpr float kSurelyTaken = 0.78F;
constexpr float kMayBeTaken = 0.98F;

// The cake still seen on the board: where no bite taken can reach.
std::vector<engine::Vec2> cakeLeft() {
  std::vector<engine::Vec2> left;
  for (const engine::Vec2 point : pointsOfTheCake()) {
    if (!bitten(point, kMayBeTaken)) left.push_back(point);
  }
  return left;
}

// How wide a picture is drawn on the stage, and where its middle is.
float widthOnStage(const engine::Obj& picture) {
  const engine::Rect drawn = engine::boundsOf(*picture->sprite());
  return (drawn.max.x - drawn.min.x) * picture->toWorld().xAxis.length();
}

float middleOnStage(const engine::Obj& picture) {
  const engine::Rect drawn = engine::boundsOf(*picture->sprite());
  return picture->toWorld()(engine::Vec2{(drawn.min.x + drawn.max.x) / 2, 0}).x;
}

// As the tin is lifted off it, the cake is as wide as the sponge baked in the tin; returns its width on the stage.
float expectAsWideAsItsTin(Player& child) {
  const float cake = widthOnStage(engine::world().find("cupCake")->find("sponge"));
  const float sponge = widthOnStage(engine::world().find("tray")->find("baked"));
  child.expect(std::abs(cake - sponge) < 0.06F * sponge,
               "the cake in the tin is as wide as the sponge baked in it, not " + std::to_string(cake) + " for " +
                   std::to_string(sponge));
  return cake;
}

// Set out on its board, the cake is as wide as it was in its tin, and its board stands within the mat.
void expectOneSize(Player& child, float inTheTin) {
  const engine::Obj cake = engine::world().find("cupCake");
  const float onTheBoard = widthOnStage(cake->find("sponge"));
  child.expect(std::abs(onTheBoard - inTheTin) < 0.02F * inTheTin,
               "the cake on its board is as wide as it was in its tin, not " + std::to_string(onTheBoard) + " for " +
                   std::to_string(inTheTin));
  // The mat's picture has a margin round it, and its edges slope in towards the back: the board keeps well inside.
  const engine::Obj board = cake->find("board");
  const engine::Obj mat = engine::world().find("table");
  const float reach = std::abs(middleOnStage(board) - middleOnStage(mat)) + (widthOnStage(board) / 2);
  child.expect(reach < 0.9F * widthOnStage(mat) / 2, "the board stands within the mat");
}

}  // namespace

std::string swirlsOf(const engine::Obj& dish, const std::string& name) {
  std::string creams;
  for (const engine::Obj& part : dish->children()) {
    const std::string look = cake::looksOf(part);
    if (part->name == name && look != "nothing" && part->alpha() >= 0.5F) creams += cake::variantOf(look);
  }
  std::ranges::sort(creams);
  return creams;
}

void turnOut(Player& child, bool chocolate) {
  OutOfTheTin cake;
  if (chocolate) {
    cake.watch(child, 0.3F);
    child.shoot("the chocolate runs together");
    cake.watch(child, 0.6F);
    child.shoot("the top is coated");
  }
  cake.watch(child, 1.F);
  child.shoot("a board waits beside the tin");
  cake.watch(child, 0.55F);
  child.shoot("the mitts take the ears of the paper");
  const float inTheTin = expectAsWideAsItsTin(child);
  // A picture at each of the cake's moves, watched all the while.
  const std::pair<float, const char*> moves[] = {{0.5F, "the cake is lifted out of the tin"},
                                                 {0.5F, "the cake is carried across to its board"},
                                                 {0.75F, "the cake is set down on its board"},
                                                 {0.35F, "the paper is drawn out from under it"},
                                                 {0.75F, "the empty tin slides away"},
                                                 {1.2F, "the cake is set out on the mat"},
                                                 {0.3F, "the tin is gone"}};
  for (const auto& [seconds, moment] : moves) {
    cake.watch(child, seconds);
    child.shoot(moment);
  }
  cake.expectLiftedOut(child);
  expectOneSize(child, inTheTin);
}

void expectNothingBitten(Player& child) {
  // The masks that are on, where the scene is seen: without a scope, a mask cuts every picture masked outside it.
  std::vector<engine::Obj> masks;
  std::function<void(const engine::Obj&)> gather = [&](const engine::Obj& it) {
    if (!it->shown()) return;
    if (const auto mask = it->get<engine::SpriteMask>(); mask && mask->enabled()) masks.push_back(it);
    for (const engine::Obj& inside : it->children()) gather(inside);
  };
  for (const engine::Obj& root : engine::world().roots()) gather(root);
  // Of what is drawn of the cake.
  std::function<void(const engine::Obj&)> look = [&](const engine::Obj& part) {
    if (!part->shown()) return;
    const auto picture = part->get<engine::SpriteRenderer>();
    if (picture && picture->enabled() && picture->masking == engine::Masking::outside) {
      const bool cut = std::ranges::any_of(masks, [&](const engine::Obj& mask) {
        const engine::Obj scope = mask->get<engine::SpriteMask>()->scope;
        return !scope || scope == part;
      });
      child.expect(!cut, cake::looksOf(part) + " is cut away before the meal");
    }
    for (const engine::Obj& inside : part->children()) look(inside);
  };
  look(engine::world().find("cupCake"));
}

// The decorated cake is eaten in front of the children, twenty bites from the top down: as the first bite is taken
// it is what was made. Each bite takes a mouthful of cake, and the last bite takes the last of it.
void eatTheCake(Player& child, const std::function<void()>& atTheFirstBite) {
  const Target bite = where("a bite", [](engine::Object& it) {
    const auto shape = it.get<engine::Shape>();
    return it.tag == "circle1" && shape && shape->enabled();
  });
  child.waitUntil([&] { return static_cast<bool>(bite.find()); }, "the bites");
  child.shoot("the cake to eat");
  expectStickersWhole(child);
  // As the first bite is taken: it takes a mouthful of the cake's end, and nothing that was put on the cake goes
  // whole with it, not the pick nor the crown.
  atTheFirstBite();
  std::vector<engine::Obj> toppings;
  for (const engine::Obj& part : engine::world().find("cupCake")->children()) {
    if (part->name == "topping" && cake::looksOf(part) != "nothing") toppings.push_back(part);
  }
  // Every bite takes cake that was there to be seen, and the cake lasts to the last bite.
  const auto takesCake = [&](int count) {
    const std::vector<engine::Vec2> before = cakeLeft();
    child.tap(bite);
    const auto taken = std::ranges::count_if(before, [](engine::Vec2 at) { return bitten(at, kSurelyTaken); });
    child.expect(taken >= 4, "bite " + std::to_string(count) + " takes a mouthful of the cake");
    if (count < 20) child.expect(!cakeLeft().empty(), "some cake is left after bite " + std::to_string(count));
  };
  takesCake(1);
  for (const engine::Obj& topping : toppings) {
    child.expect(cake::looksOf(topping) != "nothing",
                 "the first bite leaves " + std::string(topping->sprite()->name) + " on the cake");
  }
  for (int i = 1; i < 20; ++i) {
    if (i == 5) expectEatenFromTheTop(child);
    // The crown is eaten with the cake under it: with half the cake still there, so is some of the crown.
    if (i == 10) {
      for (const engine::Obj& topping : toppings) {
        const std::string crown = std::string(topping->sprite()->name);
        if (crown.starts_with("makeup/crown"))
          child.expect(topping->shown(), crown + " is still on the half cake left");
      }
    }
    expectNothingOnAir(child);
    takesCake(i + 1);
  }
  expectNothingOnAir(child);
  const std::vector<engine::Vec2> cake = pointsOfTheCake();
  child.expect(std::ranges::all_of(cake, [](engine::Vec2 at) { return bitten(at, kSurelyTaken); }),
               "the last bite takes the last of the cake");
  const engine::Obj board = engine::world().find("cupCake")->find("board");
  child.expect(cake::looksOf(board) == "bakery/cake_board" &&
                   board->get<engine::SpriteRenderer>()->masking == engine::Masking::none,
               "the board is left when the cake is eaten");
  cake::reachTheEnd(child);
}

}  // namespace play::tray
