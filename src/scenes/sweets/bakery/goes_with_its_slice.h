// What stands up out of a cake, a pick or a candle, goes with the mouthful of cake it stands in, and so does a crown
// laid on its top.
#pragma once

#include "scenes/stage.h"

namespace scenes::bakery {

// A pick or a candle is not bitten into, which would leave its top standing on air over the cake eaten away under it:
// it stands whole on the cake until a bite takes the cake at its foot, and then it goes with that mouthful. Its foot is
// the middle of the bottom of its picture, a little up it, where it is pushed into the cake. A crown laid on the top
// rises above it, where no bite reaches: it is not bitten into but goes whole with the first mouthful that takes the
// cake under it, at the middle of its foot or near either end of it, so that no piece of it is left on air. A sticker
// on the cake's top or side is bitten into as the cake under it is, and the rest of it goes with the mouthful that
// takes its middle, so that no piece of it is left over the bare board.
class GoesWithItsSlice final : public Component {
 public:
  Obj bites;                  // the cake's bite spots: each one's mask, when on, is a mouthful gone
  List<Obj> standing;         // what stands in the cake
  List<Obj> lying;            // and what lies on its top
  List<Obj> stuck;            // the places whose stickers lie on the cake: each of their children is one
  float reach = 0.55F;        // how far from its middle a bite takes the cake away, in its own space
  float intoTheCake = 0.08F;  // how far up its picture a thing's foot is, in world units

  void onLateFrame() override {
    for (const Obj& thing : standing) {
      if (thing->shown() && thing->sprite() && isEatenAt(footOf(thing), reach)) thing->hide();
    }
    for (const Obj& thing : lying) {
      if (thing->shown() && thing->sprite() && isUnderminedAt(thing)) thing->hide();
    }
    for (const Obj& place : stuck) {
      if (!place) continue;
      for (const Obj& sticker : place->children()) {
        if (sticker->shown() && sticker->sprite() && isEatenAt(middleOf(sticker), reach)) sticker->hide();
      }
    }
  }

  // Where it stands in the cake, on the stage.
  Vec2 footOf(const Obj& thing) const {
    const Rect drawn = boundsOf(*thing->sprite());
    const Vec2 bottom = thing->toWorld()(Vec2{(drawn.min.x + drawn.max.x) / 2, drawn.min.y});
    return bottom + Vec2{0, intoTheCake};
  }

  // Whether a mouthful has taken the cake under a thing lying on the top, anywhere along the middle half of its foot.
  bool isUnderminedAt(const Obj& thing) const {
    const Rect drawn = boundsOf(*thing->sprite());
    const float quarter = (drawn.max.x - drawn.min.x) / 4;
    const float middle = (drawn.min.x + drawn.max.x) / 2;
    for (const float along : {middle - quarter, middle, middle + quarter}) {
      const Vec2 foot = thing->toWorld()(Vec2{along, drawn.min.y}) + Vec2{0, intoTheCake};
      if (isEatenAt(foot, reach)) return true;
    }
    return false;
  }

  static Vec2 middleOf(const Obj& thing) {
    const Rect drawn = boundsOf(*thing->sprite());
    return thing->toWorld()((drawn.min + drawn.max) / 2);
  }

  // Whether a bite has been taken that covers this point of the stage, this far from the bite's middle in its space.
  bool isEatenAt(Vec2 point, float within) const {
    for (const Obj& bite : bites->children()) {
      const auto mask = bite->get<SpriteMask>();
      if (!bite->active() || !mask || !mask->enabled()) continue;
      const Affine& toWorld = bite->toWorld();
      const float radius = toWorld.direction(Vec2{within, 0}).length();
      if ((point - toWorld.origin).length() < radius) return true;
    }
    return false;
  }
};

}  // namespace scenes::bakery
