// Decorating a finished dish: the juices' glasses, the sandwiches and the potato and egg pieces. A row of categories
// slides in; a category opens its grid, and an item puts its picture on the dish in that category's place, with a
// punch and a burst. The tick, shown by the first item, sends everything away and hands on to what the dish does next.
// The grids are the shared decoration stage's; what is the kitchen's own is here.
#pragma once

#include "game/recipe/stages/decoration.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Decoration {
 public:
  // Where the grids and the row wait, from their marks.
  static constexpr Vec3 kAside{20, 0};
  static constexpr float kItemRing = 0.03F;
  static constexpr Vec3 kGrowth{0.1F, 0.1F, 0.1F};  // of the chosen button
  static constexpr Vec3 kPunch{0.1F, 0.4F, 0.1F};   // of the decoration as it lands

  explicit Decoration(levelFries& level);
  Decoration(const Decoration&) = delete;
  Decoration& operator=(const Decoration&) = delete;

  // The grids, the row, their marks and rings, and the tick (`tickBtnDec`, the level's `tickBtn`).
  DecorationStage stage;

  // Filled by the scene builder.
  Obj decoParent;  // child k shows the decoration of category k
  Ref<ParticleSystem> applyEffect;
  int btnSelected = 0;
  int decoCounter = 0;  // which of the level's two `decoParents` the next alternating item goes on
  Vec3 tempSize;        // of the category button enlarged last,
  Vec3 tempSize2;       // and of the item button

  Routine decGridCome();
  // A category's button.
  void decgridIn1();
  // An item's button, that goes on the two dishes in turn,
  void decApply();
  // or on the one being decorated.
  void decApplyJuice();
  void tickPress();

  // The pressed button grows, and every button beside it takes the size that it had.
  static void IncreaseSize(Obj button, Obj parent, Vec3& stored);

 private:
  void apply(Obj button);
  void decorated() const;

  levelFries& level_;
};

}  // namespace game::kitchen
