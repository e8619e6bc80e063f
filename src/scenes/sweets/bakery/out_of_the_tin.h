// How the baked tray cake leaves its tin: a pair of oven mitts lift the tin off it and carry it away, and its board
// slides in under it.
#pragma once

#include "art/bakery.h"
#include "game/levels/bakery/bakery.h"
#include "scenes/stage.h"

namespace scenes::bakery {

// The cake's board slides in along the counter from the right, under the cake, as the tin is lifted off it, so that
// the cake stands on it once it is free; a cake that never stood in the tin is on its board from the first.
class BoardComesUnderTheCake final : public Component {
 public:
  Obj board;
  float inTheTin = 0.62F;  // the cake's size while it stands where the tin was
  float from = 14;         // how far right the board starts, in the cake's space: off the stage
  int frames = 36;         // how long it takes to come under the cake

  void onLateFrame() override {
    if (frame_ > frames) return;
    if (frame_ < 0) {
      if (object()->scale().x > inTheTin + 0.01F) return;
      frame_ = 0;
      at_ = board->localPosition();
    }
    const float t = static_cast<float>(frame_++) / static_cast<float>(frames);
    const float left = (1 - t) * (1 - t);
    board->setLocalPosition(at_ + Vec3{from * left, 0, 0});
  }

 private:
  int frame_ = -1;
  Vec3 at_;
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
