// Cutting fruit along arrows. The board and the knife come in; a fruit is chosen from the crate (or, in a level that
// cuts them in turn, comes along the counter by itself) and lies on the board; rubbing the knife on it fills three
// arrows, which make a cut, and two cuts finish it, so that it goes aside. After the last fruit the knife comes back,
// and the board and the knife leave for what follows.
//
// What the knife touches is a fruit's body: its children are the slices, and its parent's child 1 holds the arrows.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/recipe/recipe_level.h"

namespace game {

class CuttingStage {
 public:
  static constexpr int kFruits = 5;
  static constexpr Vec3 kKnifeRest{5.05F, -1.27F};
  static constexpr Vec3 kKnifeGone{5.05F, -11.27F};
  static constexpr Vec3 kBoardGone{-0.01F, -11.61F};
  static constexpr const char* kWholeFruitTag = "circle0";  // a fruit to choose, named by its number
  static constexpr const char* kFruitBodyTag = "Finish";    // what the knife rubs

  // Where a cut fruit waits, and how small.
  struct Aside {
    Vec3 place;
    Vec3 scale = Vec3::all(0.5F);
  };

  // Where things stand, local to their parents.
  struct Places {
    Vec3 board;  // the board, come in
    Vec3 knife;  // the knife beside it, before the first cut
    // Where the crate of fruit comes to from `gridPos2`; with none, the crate does not move.
    std::optional<Vec3> crate;
    // Where each cut fruit waits, by its number; a fruit past the end stays where it was cut.
    List<Aside> asides;
    // Where on the board a fruit is cut, for fruits that come in turn.
    Vec3 onBoard{};
  };

  // The cupcake's board and crate, which come out for the cakes' longer bake as well.
  static const Places kCupcakeBoard;

  // Where the levels differ.
  struct Rows {
    int fruits = kFruits;  // cut before the knife is put away
    // The fruits come to the board one after another, in their order, and none is chosen: the knife is offered.
    bool inTurn = false;
    // Once a fruit lies on the board, the board takes no other.
    bool boardTakesOne = false;
    // The board stays for what follows, and takes no more fruit; only the knife leaves.
    bool boardStays = false;
    int firstSliceOrder = 0;
  };

  // What follows, and what the level does beside the board.
  struct Links {
    std::function<Routine()> next;      // after the cutting
    std::function<void()> beforeBoard;  // as the board is sent for, before it sets out
    std::function<void()> withBoard;    // as it sets out
  };

  CuttingStage(RecipeLevel& level, const Places& places);
  CuttingStage(RecipeLevel& level, const Places& places, Rows rows);
  CuttingStage(const CuttingStage&) = delete;
  CuttingStage& operator=(const CuttingStage&) = delete;

  Links links;
  void addRules(TouchRules& rules);
  const Places& places() const { return places_; }

  // Filled by the scene builder.
  Obj CuttingTray;  // the board
  Obj knife;
  List<Obj> FruitList;  // each fruit as it lies on the board
  Sprite whiteArrow;
  Sprite YellowArrow;
  Obj gridFruit;                 // the crate
  Obj gridPos2;                  // where the crate comes to, less its offset
  List<Obj> fruitG;              // the whole fruits in the crate
  Ref<AudioSource> cutFruit;     // asks for the fruit to be cut, as the board comes
  Ref<AudioSource> selectFruit;  // as a fruit reaches the board, where the level has one

  int counter = 0;   // fruits finished
  int fCounter = 0;  // the fruit chosen
  int sliceOrder;    // where in the draw order the next fruit's slices go

  Routine cuttingBoardCome();
  void fruitPlace();
  // One contact report of the knife on a fruit's body.
  void ArrowCollider(Obj obj, Obj collision);
  Routine setFruitz();
  void setFruit();

  // The parts of a cut, for a test or a level that counts its own.
  // One contact report. True for the one that finishes the fruit.
  bool cut(Obj body);
  void setAside(int fruit, Aside aside) const;
  // Counts a finished fruit. After the last one it retires the knife and returns true.
  bool countFruit();

 private:
  void nextInTurn();
  void clearAway();
  void packCrate();

  RecipeLevel& level_;
  const Places& places_;
  Rows rows_;
  float ArrowValue = 0;
  int arrowCounter = 0;
  int partCounter = 0;
  std::vector<Vec3> crateCells_;  // each whole fruit's place in the crate, as it first comes
};

}  // namespace game
