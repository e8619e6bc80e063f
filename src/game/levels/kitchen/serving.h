// The slotted spoon serves the pan's two portions into the dish's two servings, one at a time, and the stove goes;
// then each dish goes on its own way, the fries to be salted from four shakers. Each dish that fries has its row: where
// the servings wait while they are filled, and where they go afterwards.
#pragma once

#include <array>
#include <optional>

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

inline constexpr int kServingCount = 2;
using ServingPair = std::array<Vec3, kServingCount>;

// Where the dishes that are served from the pan differ. The scene builders read the places too.
struct ServingRows {
  ServingPair whileServing;          // where the servings wait for the spoon
  std::optional<ServingPair> after;  // where they go once both are full; without, they stay
  bool changesTable = false;         // the diners sit down at the laid table
  bool foodDeeper = false;           // the served food is the first child of the serving's first child
};

class Serving {
 public:
  static constexpr const char* kServingName = "cone";
  static constexpr Vec3 kSpoonReady{-1.78F, 1.27F};

  using Pair = ServingPair;
  using Rows = ServingRows;
  static constexpr Pair kBurgerPlates{{{5.64F, -1.17F}, {1.42F, -1.17F}}};
  static constexpr Rows kFries{.whileServing = {{{5.49F, -0.31F}, {2.2F, -0.31F}}},
                               .after = Pair{{{4.65F, -1.23F}, {1.27F, -1.33F}}},
                               .changesTable = true};
  static constexpr Rows kBurger{.whileServing = kBurgerPlates, .after = kBurgerPlates};
  static constexpr Rows kOmelette{
      .whileServing = kBurgerPlates, .after = Pair{{{1.6F, -1.91F}, {-1.55F, -1.91F}}}, .changesTable = true};
  static constexpr Rows kPasta{.whileServing = {{{4.83F, -0.76F}, {1.78F, -0.76F}}},
                               .after = Pair{{{1.15F, -1.68F}, {-1.9F, -1.68F}}},
                               .changesTable = true};
  static constexpr Rows kSandwich{.whileServing = {{{4.81F, -1.19F}, {1.29F, -1.19F}}}, .foodDeeper = true};
  static constexpr Rows kPotatoEgg{.whileServing = {{{5.31F, -0.94F}, {1.69F, -0.94F}}},
                                   .after = Pair{{{1.45F, -1.78F}, {-1.9F, -1.78F}}},
                                   .changesTable = true};

  explicit Serving(levelFries& kitchen);
  Serving(const Serving&) = delete;
  Serving& operator=(const Serving&) = delete;

  Obj spoonD2;  // child 0 is its load

  Routine spoonD2Come();
  void spoond2MoveFun();
  Routine spoond2Move();
  // The fries' next shaker comes to where it is picked up.
  Routine saltCome();

 private:
  void addRules();
  const Rows& rows() const;
  void placeServings(const Pair& places) const;
  // What the dish does once both servings are full.
  void goOn();

  levelFries& kitchen_;
};

}  // namespace game::kitchen
