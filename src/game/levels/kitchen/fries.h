// The road the fries begin on: three potatoes come to the sink one after another and are washed while the tap is
// held, then three are laid on the board and peeled; once the machine has cut them, the two portions come in on a
// plate and the stove follows. The way to the sink, the hint at the tap and the wash open the potato-and-egg dish as
// well, with four potatoes.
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
  static constexpr int kPotatoEggWashed = 4;
  enum CutChild { kFirstPortion, kSecondPortion, kLeftOver };

  explicit FriesRoad(levelFries& kitchen);
  FriesRoad(const FriesRoad&) = delete;
  FriesRoad& operator=(const FriesRoad&) = delete;

  Obj plateF;  // brings the fries to the stove

  Routine potatoCome();
  Routine tapIndi();
  // A potato's wash is over: the fries' potatoes then go to be peeled, the potato and egg pieces' to the bowl.
  Routine nullDone();
  Routine nullDone2();
  Routine cuttingBoardCome();
  Routine peelingDone();
  Routine stoveWorkingCome();

 private:
  // Where the two dishes that wash potatoes differ.
  struct Wash {
    int potatoes;
    int cheers;
    bool peelsNext;  // else the bowl comes
  };
  static constexpr Wash kFriesWash{.potatoes = kWashed, .cheers = 2, .peelsNext = true};
  static constexpr Wash kPotatoEggWash{.potatoes = kPotatoEggWashed, .cheers = 1, .peelsNext = false};

  Routine washDone(Wash wash);

  levelFries& kitchen_;
};

}  // namespace game::kitchen
