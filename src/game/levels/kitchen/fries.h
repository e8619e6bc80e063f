// The road the fries begin on: three potatoes come to the sink one after another and are washed while the tap is
// held, then three are laid on the board and peeled; once the machine has cut them, the two portions come in on a
// plate and the stove follows. The way to the sink and the hint at the tap open the potato-and-egg dish as well.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

// Where things come to, local to their parents. The scene builder reads them too.
struct FriesPlaces {
  Vec3 underTap{0, -1.5F};
  Vec3 board{-0.21F, -0.76F};
  Vec3 boardAside{4.82F, -0.53F};  // while the machine works
  Vec3 onBoard{0, 0.21F};          // the potato being peeled
  Vec3 plate{3.49F, -0.36F};
  Vec3 firstPortion{3.95F, -0.19F};
  Vec3 secondPortion{3.86F, -0.15F};
};

class FriesRoad {
 public:
  using Places = FriesPlaces;
  inline static constexpr Places kPlaces{};
  static constexpr int kWashed = 3;
  enum CutChild { kFirstPortion, kSecondPortion, kLeftOver };

  explicit FriesRoad(levelFries& kitchen);
  FriesRoad(const FriesRoad&) = delete;
  FriesRoad& operator=(const FriesRoad&) = delete;

  Obj plateF;  // brings the fries to the stove

  Routine potatoCome();
  Routine tapIndi();
  Routine nullDone();
  Routine cuttingBoardCome();
  Routine peelingDone();
  Routine stoveWorkingCome();

 private:
  levelFries& kitchen_;
};

}  // namespace game::kitchen
