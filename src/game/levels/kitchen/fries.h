// The road the fries begin on: three potatoes come to the sink one after another and are washed while the tap is
// held, then three are laid on the board and peeled; once the machine has cut them, the two portions come in on a
// plate and the stove follows. The way to the sink and the hint at the tap open the potato-and-egg dish as well.
#pragma once

#include "game/levels/kitchen/cutting_machine.h"
#include "game/levels/kitchen/frying.h"
#include "game/levels/kitchen/peeling.h"

namespace game {

class FriesRoad {
 public:
  static constexpr int kWashed = 3;
  enum CutChild { kFirstPortion, kSecondPortion, kLeftOver };

  // Where things come to, local to their parents. The scene builder reads them too.
  struct Places {
    Vec3 board{-0.21F, -0.76F};
    Vec3 boardAside{4.82F, -0.53F};  // while the machine works
    Vec3 onBoard{0, 0.21F};          // the potato being peeled
    Vec3 underTap{0, -1.5F};
    Vec3 plate{3.49F, -0.36F};
    Vec3 firstPortion{3.95F, -0.19F};
    Vec3 secondPortion{3.86F, -0.15F};
    Vec3 plateGone{3.49F, -10.36F};
  };
  static const Places kPlaces;

  // The frame's fields that the road reads and writes.
  struct Shared {
    int& itemCount;
    List<Obj>& cutsParent;  // the fries cut from each potato
    bool& isNullWorking;    // the tap is held
    Obj& cuttingBoard;
  };

  FriesRoad(RecipeLevel& level, Shared shared, Peeling& peeling, CuttingMachine& machine, Frying& frying)
      : level_(level), shared_(shared), peeling_(peeling), machine_(machine), frying_(frying) {}
  FriesRoad(const FriesRoad&) = delete;
  FriesRoad& operator=(const FriesRoad&) = delete;

  // Links the fries' own steps to one another.
  void linkTheFries();

  // Filled by the scene builder.
  Obj sink;
  Obj tap;
  List<Obj> potatos;  // child 0 of each is its dirt
  Ref<ParticleSystem> waterFall;
  Obj plateF;

  Routine potatoCome();
  Routine tapIndi();
  Routine nullDone();
  Routine cuttingBoardCome();
  Routine peelingDone();
  Routine stoveWorkingCome();

 private:
  RecipeLevel& level_;
  Shared shared_;
  Peeling& peeling_;
  CuttingMachine& machine_;
  Frying& frying_;
};

inline constexpr FriesRoad::Places FriesRoad::kPlaces{};

}  // namespace game
