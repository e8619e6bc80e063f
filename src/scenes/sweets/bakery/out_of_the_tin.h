// How the baked tray cake leaves its tin: a pair of oven mitts lift it out by the ears of its baking paper and set it
// on its board.
#pragma once

#include <algorithm>
#include <cmath>

#include "art/bakery.h"
#include "game/levels/bakery/bakery.h"
#include "scenes/stage.h"

namespace scenes::bakery {

// Farther from the middle of the stage than this, a thing is parked out of sight.
inline constexpr float kOnStage = 6;

// The tin's mouth, its back lip and its inside, shows over the tin except while the cake stands in it: as the cake is
// lifted out it is behind the cake, not over it, and it shows again once the cake's foot is clear over the rim or the
// cake is beside the tin.
class MouthShowsOverTheTin final : public Component {
 public:
  Obj mouth;
  Obj cake;
  float rim = 0.64F;       // how far over its middle the tin's back lip is, at its own size
  float halfWidth = 1.8F;  // the tin's, at its own size
  float foot = 0.6F;       // how far below its middle the cake's foot is, at its own size
  float cakeHalf = 2.25F;  // the cake's, at its own size

  void onLateFrame() override {
    const Vec3 tin = object()->position();
    const Vec3 at = cake->position();
    const bool over = std::abs(at.x - tin.x) < (halfWidth * object()->scale().x) + (cakeHalf * cake->scale().x);
    const bool below = at.y - (foot * cake->scale().y) < tin.y + (rim * object()->scale().y);
    const bool inTheTin = cake->shown() && isOnStage(cake) && over && below;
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

// A pair of oven mitts, which come down onto the ears of the paper the cake was baked on and lift the cake out of its
// tin by them: a grown-up's hands, reaching down, their cuffs up. The paper is the cake's, behind it, on its canvas.
inline void mittsLiftTheTin(game::level9& level) {
  level.bakingPaper = sprite(level.cupCake, art::bakery::bakingPaper, {.name = "bakingPaper", .hidden = true});
  // The tin is lined with that paper from the moment it is seen empty, its ears standing over the rim at its ends, so
  // that the batter is poured onto it and the sponge bakes on it. It lies where the cake's paper is once the cake
  // stands in the tin, at the cake's size there, so that nothing moves when the cake's own takes over. It lies in front
  // of the tin's inside and behind its front wall.
  constexpr float kCakeInTheTin = 0.62F;  // the cake's size in the tin, against the tin's
  constexpr float kCakeRisen = 0.55F;     // how high the cake's middle stands over the tin's, in the tin's size
  constexpr float kSpongeUp = -0.4F;      // where the sponge, and so the paper, lies from the cake's middle
  level.tray->find("mouth")->setOrder(level.tray->order() - 2);
  sprite(level.tray, art::bakery::bakingPaper,
         {.name = "lining", .at = {0, kCakeRisen + (kSpongeUp * kCakeInTheTin)}, .scale = kCakeInTheTin, .lift = -1});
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
