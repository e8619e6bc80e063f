// The slotted spoon serves the pan's two portions into the dish's two servings, one at a time, and the stove goes; the
// fries are then salted from four shakers. Each dish that fries has its own row: where the servings wait while they
// are filled and where they go afterwards.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/recipe/recipe_level.h"

namespace game {

inline constexpr int kServingCount = 2;
using ServingPair = std::array<Vec3, kServingCount>;

// Where the dishes that are served from the pan differ.
struct ServingRows {
  ServingPair whileServing;          // where the servings wait for the spoon
  std::optional<ServingPair> after;  // where they go once both are full; without, they stay
  bool changesTable = false;         // the diners sit down at the laid table
  bool foodDeeper = false;           // the served food is the first child of the serving's first child
  bool salts = false;                // the salting follows, aimed first at the first serving
};

class Serving {
 public:
  static constexpr const char* kServingName = "cone";
  static constexpr int kServings = kServingCount;
  static constexpr Vec3 kSaltRest{-3.93F, -0.92F};  // where a shaker waits to be picked up, and comes back to
  static constexpr Vec3 kSpoonReady{-1.78F, 1.27F};

  using Pair = ServingPair;
  using Rows = ServingRows;
  static constexpr Rows kFries{.whileServing = {{{5.49F, -0.31F}, {2.2F, -0.31F}}},
                               .after = Pair{{{4.65F, -1.23F}, {1.27F, -1.33F}}},
                               .changesTable = true,
                               .salts = true};
  static constexpr Pair kBurgerPlates{{{5.64F, -1.17F}, {1.42F, -1.17F}}};
  static constexpr Rows kBurger{.whileServing = kBurgerPlates, .after = kBurgerPlates};
  static constexpr Rows kOmelette{
      .whileServing = kBurgerPlates, .after = Pair{{{2, -1.91F}, {-1.96F, -1.91F}}}, .changesTable = true};
  static constexpr Rows kPasta{.whileServing = {{{4.83F, -0.76F}, {1.78F, -0.76F}}},
                               .after = Pair{{{1.15F, -1.68F}, {-1.9F, -1.68F}}},
                               .changesTable = true};
  static constexpr Rows kSandwich{.whileServing = {{{4.81F, -1.19F}, {1.29F, -1.19F}}}, .foodDeeper = true};
  static constexpr Rows kPotatoEgg{.whileServing = {{{5.31F, -0.94F}, {1.69F, -0.94F}}},
                                   .after = Pair{{{1.73F, -1.78F}, {-2.49F, -1.78F}}},
                                   .changesTable = true};

  struct Links {
    std::function<Routine()> next;  // once both servings are full, and the stove has gone
  };

  // The frame's fields that serving reads and writes.
  struct Shared {
    int& itemCount;
    List<Obj>& cutsParent;  // the first two are the portions in the pan
    List<Obj>& cones;       // the servings
    Obj& stove;
    Obj& table1;  // the counter as it is while cooking
    Obj& table2;  // and laid for the diners
    List<Obj>& characters;
  };

  Serving(RecipeLevel& level, Shared shared) : level_(level), shared_(shared) {}
  Serving(const Serving&) = delete;
  Serving& operator=(const Serving&) = delete;

  Rows rows = kFries;
  Links links;
  // The slotted spoon's rows; the shakers' belong to their pour.
  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj spoonD2;  // child 0 is its load
  List<Obj> salts;
  Obj salt;  // the shaker in use
  Obj cup;   // the serving that the next shake salts
  int saltCount = 0;

  Routine spoonD2Come();
  void spoond2MoveFun() { level_.start(spoond2Move()); }
  Routine spoond2Move();
  Routine saltCome();

 private:
  void placeServings(const Pair& places) const;

  RecipeLevel& level_;
  Shared shared_;
};

}  // namespace game
