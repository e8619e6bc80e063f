// The cream and the fruit on the tray: a column of creams comes in, and the one chosen covers the batter and sets how
// the finished cake will look; its tick brings plates of fruit, and the fruit chosen goes on the cream. The second tick
// leads on. Both choices are marked with the decoration's ring and sparkle.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"
#include "game/recipe/stages/decoration.h"

namespace game {

class CreamChoiceStage {
 public:
  static constexpr const char* kFruitTag = "block";  // a fruit on the plates, named by its number

  // Where things stand, local to their parents.
  struct Places {
    Vec3 bowlAway{-2.44F, -10.48F};  // the batter's bowl, as the creams come
    Vec3 tray{0, -0.71F};
    Vec3 plates{};
  };

  // The level's own fields that the choice works on.
  struct Shared {
    Obj& tray;       // its children show the cream and the fruit
    Obj& bowl;       // the batter's, which leaves
    Obj& finalCake;  // child 0 shows the finished cake
    Obj& bgFruits;   // the backdrop behind the plates
    int trayCream, trayFruit;
  };

  struct Links {
    std::function<Routine()> next;  // after the fruit's tick
  };

  CreamChoiceStage(RecipeLevel& level, DecorationStage& decoration, const Places& places, Shared shared);
  CreamChoiceStage(const CreamChoiceStage&) = delete;
  CreamChoiceStage& operator=(const CreamChoiceStage&) = delete;

  Links links;
  // A press on a fruit chooses it.
  void addRules(TouchRules& rules);
  const Places& places() const { return places_; }

  // Filled by the scene builder.
  Obj gridCream;  // the column of creams, each showing its cream as child 0
  List<Sprite> finalCakeSprites;
  Obj platesF;
  List<Sprite> fSprites;
  Obj tickBtn;   // the creams',
  Obj tickBtn2;  // and the fruit's

  Routine creamGridCome();
  void creamApply();
  void tickCreamPress();
  Routine platesFcome();
  void fruitsApply(Obj currentFruit);
  void tickFruitsPress();

 private:
  // Marks the choice, sounds it and cheers, and returns its number.
  int choose(Obj chosen) const;

  RecipeLevel& level_;
  DecorationStage& decoration_;
  Places places_;
  Shared shared_;
  bool creamConfirmed_ = false;  // a cream tapped as the column leaves must not bring its tick back
};

}  // namespace game
