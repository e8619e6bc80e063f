// The stickers stamped on a tray cake, which show only over the cake.
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "play/walkthroughs/cake_steps.h"
#include "play/walkthroughs/tray_cake_meal.h"

namespace play::tray {
namespace {

// The cake's outline, in the sponge's space, from its foot round by its right end and the back of its top: a sticker
// shows only within it.
constexpr std::array<engine::Vec2, 10> kOutline{{{-2.2F, -0.2F},
                                                 {2.2F, -0.2F},
                                                 {2.2F, 0.8F},
                                                 {2.22F, 0.9F},
                                                 {1.96F, 1.46F},
                                                 {1.8F, 1.56F},
                                                 {-1.8F, 1.56F},
                                                 {-1.96F, 1.46F},
                                                 {-2.22F, 0.9F},
                                                 {-2.2F, 0.8F}}};

bool withinTheOutline(engine::Vec2 point) {
  for (std::size_t i = 0; i < kOutline.size(); ++i) {
    const engine::Vec2 a = kOutline[i];
    const engine::Vec2 b = kOutline[(i + 1) % kOutline.size()];
    if (((b.x - a.x) * (point.y - a.y)) - ((b.y - a.y) * (point.x - a.x)) < 0) return false;
  }
  return true;
}

}  // namespace

void expectStickersWhole(Player& child) {
  const engine::Obj cake = engine::world().find("cupCake");
  const engine::Affine sponge = cake->find("sponge")->toWorld();
  for (const char* place : {"scope", "scope2"}) {
    const engine::Obj area = cake->find(place);
    if (!area) continue;
    for (const engine::Obj& sticker : area->children()) {
      if (cake::looksOf(sticker) == "nothing") continue;
      // Round its drawn edge, a little inside its picture's square.
      const engine::Rect drawn = engine::boundsOf(*sticker->sprite());
      const engine::Vec2 middle = (drawn.min + drawn.max) / 2;
      const float reach = 0.9F * (drawn.max.x - drawn.min.x) / 2;
      bool whole = true;
      for (int step = 0; step < 16; ++step) {
        const float turn = static_cast<float>(step) * 2 * std::numbers::pi_v<float> / 16;
        const engine::Vec2 edge = middle + engine::Vec2{reach * std::cos(turn), reach * std::sin(turn)};
        whole = whole && withinTheOutline(sponge.undo(sticker->toWorld()(edge)));
      }
      const engine::Vec2 at = sponge.undo(sticker->toWorld()(middle));
      child.expect(whole, cake::looksOf(sticker) + " lies whole on the cake, not cut by its outline at " +
                              std::to_string(at.x) + ", " + std::to_string(at.y));
    }
  }
}

std::vector<Target> stickersAlongTheTop() {
  // In the cake's space: far enough in from its ends and down from the back of its top for a whole sticker.
  const engine::Affine cake = engine::world().find("cupCake")->toWorld();
  std::vector<Target> spots;
  for (const engine::Vec2 along : {engine::Vec2{-1.35F, 0.52F}, engine::Vec2{0, 0.52F}, engine::Vec2{1.35F, 0.52F}}) {
    const engine::Vec2 place = cake(along);
    spots.push_back(at(place.x, place.y));
  }
  return spots;
}

}  // namespace play::tray
