// How the baked tray cake leaves its tin: a pair of oven mitts lift the tin straight up off it, standing on its board,
// and carry it away.
#pragma once

#include <algorithm>
#include <cmath>

#include "art/bakery.h"
#include "game/levels/bakery/bakery.h"
#include "scenes/stage.h"

namespace scenes::bakery {

// Farther from the middle of the stage than this, a thing is parked out of sight.
inline constexpr float kOnStage = 6;

// The tin's mouth, its back lip and its inside, shows over the tin except while the cake stands in it: as the tin is
// lifted off the cake it is behind the cake, not over it, and it shows again once the tin is clear of the cake's top.
class MouthShowsOverTheTin final : public Component {
 public:
  Obj mouth;
  Obj cake;
  float foot = 0.98F;  // how far below its middle the tin's foot is, at its own size
  float top = 1.16F;   // how far over its middle the cake's top is, at its own size

  void onLateFrame() override {
    const float clear = (foot * object()->scale().y) + (top * cake->scale().y);
    const bool inTheTin = cake->shown() && isOnStage(cake) && object()->position().y - cake->position().y < clear;
    if (mouth->shown() == !inTheTin) return;
    if (inTheTin) {
      mouth->hide();
    } else {
      mouth->show();
    }
  }

 private:
  static bool isOnStage(const Obj& thing) { return std::abs(thing->position().y) < kOnStage; }
};

// The sponge rises in its tin as it is seen to bake: from the batter's level, just over the lips, to its risen top,
// its foot staying behind the tin's front lip. Once risen, it stays so.
class RisesInTheTin final : public Component {
 public:
  Obj baked;
  float foot = 0.33F;     // the height of its foot in the tin's space, which stays where it is
  float fromSize = 0.4F;  // its height, against its risen height, as it starts to show

  void onLateFrame() override {
    risen_ = std::max(risen_, std::min(1.F, baked->alpha()));  // opaque may be given as more than 1
    const float height = fromSize + ((1 - fromSize) * risen_);
    if (baked->scale().y == height) return;
    baked->setScale({1, height, 1});
    baked->setLocalPosition({0, foot * (1 - height)});
  }

 private:
  float risen_ = 0;
};

// A pair of oven mitts, which come down onto the tin's sides, lift it off the baked cake and carry it away: a
// grown-up's hands, reaching down, their cuffs up, each with its thumb on the tin's side.
inline void mittsLiftTheTin(game::level9& level) {
  constexpr float kMittSize = 0.65F;
  for (std::size_t side = 0; side < level.tinMitts.size(); ++side) {
    const float mirrored = side == 0 ? -kMittSize : kMittSize;
    level.tinMitts[side] = sprite(kStage, art::bakery::ovenMitt,
                                  {.name = side == 0 ? "leftTinMitt" : "rightTinMitt",
                                   .scale = {mirrored, kMittSize},
                                   .angle = 180,
                                   .hidden = true});
  }
}

}  // namespace scenes::bakery
