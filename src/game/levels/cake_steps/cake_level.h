// The layer cakes. Both open on a shelf to tidy, mix a batter in the bowl, bake it in a tray under the heat gauge,
// pipe something over it with a cone and decorate it. The steps are the cake steps; each level's own class says where
// things stand, which steps follow the water, the tray and the oven, and what the cone pipes onto.
#pragma once

#include "game/levels/cake_steps/cake_steps.h"
#include "game/recipe/drag_tool.h"

namespace game {

// A level that is all cake steps, and answers to their names.
class CakeLevel : public RecipeLevel, public CakeSteps {
 public:
  void onFrame() override { oven.heatOven(); }

  // A scene may open the level at any of the steps.
  using RecipeLevel::openWith;
  void openWith(Routine (CakeSteps::*step)()) {
    entry = [this, step] { return (this->*step)(); };
  }
  void openWith(Routine (ShelfStage::*step)()) { RecipeLevel::openWith(shelf, step); }
  void openWith(Routine (BatterStage::*step)()) { RecipeLevel::openWith(batter, step); }
  void openWith(Routine (JuiceStage::*step)()) { RecipeLevel::openWith(juices, step); }
  void openWith(Routine (SyringeStage::*step)()) { RecipeLevel::openWith(syringes, step); }
  void openWith(Routine (OvenStage::*step)()) { RecipeLevel::openWith(oven, step); }
  void openWith(Routine (StoveStage::*step)()) { RecipeLevel::openWith(stoveStage, step); }
  void openWith(Routine (CreamChoiceStage::*step)()) { RecipeLevel::openWith(cream, step); }

 protected:
  CakeLevel(Frame frame, const Places& places, Rows rows, const Stages& stages);

 private:
  // The steps know it as `decoration`. The tick sends the row away too, and a topping arms both areas of the dish.
  DecorationStage decorating_{*this, {}, {.rowLeaves = true, .armsSecondArea = true}};
};

// On every item of a cake's scene.
class CakeDragTool : public DragTool {
 public:
  // Nothing starts it: a second from now the water's sound stops.
  Routine stopItemsANi();

 private:
  RecipeLevel& level() const final { return cake(); }
  virtual CakeLevel& cake() const = 0;
};

}  // namespace game
