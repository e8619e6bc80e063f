// The kitchen's steps that one family of steps starts and another owns. Each is a typed link, filled in by the family
// that owns the step, so that a family calls another's step by its name without knowing its type:
//
//   kitchen.steps.friesBlink = [this] { return friesBlink(); };   // the frying, which owns it
//   kitchen.start(kitchen.steps.friesBlink());                    // the oil's pour, which ends with it
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "game/prelude.h"

namespace game::kitchen {

class StepLink {
 public:
  explicit StepLink(std::string_view name) : name_(name) {}

  template <class Step>
  StepLink& operator=(Step step) {
    step_ = std::move(step);
    return *this;
  }
  std::string_view name() const { return name_; }
  bool isSet() const { return static_cast<bool>(step_); }
  // A link that nobody filled in is an error of the level's own making: it is logged, and the routine does nothing.
  Routine operator()() const;

 private:
  std::string_view name_;
  std::function<Routine()> step_;
};

struct Steps {
  // The first steps of the dishes.
  StepLink potatoCome{"potatoCome"};                // the fries, and the potato and egg pieces
  StepLink cuttingBoardCome2{"cuttingBoardCome2"};  // the juices
  StepLink bowl5Come{"bowl5Come"};                  // the pasta
  StepLink meatCome{"meatCome"};                    // the burger
  StepLink knifeCome3{"knifeCome3"};  // the omelette, and the vegetables of the pasta, the burger and the sandwich
  StepLink knifeCome4{"knifeCome4"};  // the sandwich

  // The washing road, the cutting machine, the stove and the serving.
  StepLink tapIndi{"tapIndi"};
  StepLink nullDone{"nullDone"};
  StepLink nullDone2{"nullDone2"};
  StepLink cuttingBoardCome{"cuttingBoardCome"};
  StepLink machineCome{"machineCome"};
  StepLink machineDone{"machineDone"};
  StepLink stoveWorkingCome{"stoveWorkingCome"};
  StepLink stoveWorkingCome2{"stoveWorkingCome2"};
  StepLink stoveWorkingCome3{"stoveWorkingCome3"};
  StepLink stoveCome{"stoveCome"};
  StepLink oilCome{"oilCome"};
  StepLink friesBlink{"friesBlink"};
  StepLink stoveBtnAni{"stoveBtnAni"};
  StepLink spoonDCome{"spoonDCome"};
  StepLink spoonD2Come{"spoonD2Come"};
  StepLink saltCome{"saltCome"};

  // The juices and the decoration.
  StepLink knifeCome{"knifeCome"};
  StepLink juicerCome{"juicerCome"};
  StepLink jugCome{"jugCome"};
  StepLink sugarCome{"sugarCome"};
  StepLink btnJuicerIndi{"btnJuicerIndi"};
  StepLink juicerDone{"juicerDone"};
  StepLink glassCome{"glassCome"};
  StepLink juicerGo{"juicerGo"};
  StepLink cuttingBoardCome3{"cuttingBoardCome3"};
  StepLink decGridCome{"decGridCome"};

  // The bowl, the fridge, the burger, the salads and the omelette.
  StepLink bowlCome{"bowlCome"};
  StepLink bowlCome2{"bowlCome2"};
  StepLink bowlCome4{"bowlCome4"};
  StepLink eggCome{"eggCome"};
  StepLink saltMCome{"saltMCome"};
  StepLink mixerCome{"mixerCome"};
  StepLink mixerCome2{"mixerCome2"};
  StepLink plateCheezCome{"plateCheezCome"};
  StepLink plateEcome{"plateEcome"};
  StepLink plateScome{"plateScome"};
  StepLink platePcome{"platePcome"};
  StepLink meatDone{"meatDone"};
  StepLink trayCome{"trayCome"};
  StepLink cuttingDone{"cuttingDone"};
  StepLink fridgeCome{"fridgeCome"};
  StepLink fridgeDone{"fridgeDone"};

  // The pasta and the sandwich.
  StepLink pastMCome{"pastMCome"};
  StepLink bowlPCome{"bowlPCome"};
  StepLink mixerCome3{"mixerCome3"};
  StepLink stoveDone2{"stoveDone2"};
  StepLink saltZCome{"saltZCome"};
  StepLink bowlZCome{"bowlZCome"};
  StepLink knifeCome5{"knifeCome5"};
  StepLink oilCome4{"oilCome4"};
  StepLink breadCuttingDone{"breadCuttingDone"};
  StepLink meatZCome{"meatZCome"};
  StepLink plateVegCome{"plateVegCome"};
  StepLink ketchupCome{"ketchupCome"};
  StepLink breadUCome{"breadUCome"};

  // The meals.
  StepLink eatWorking{"eatWorking"};
  StepLink eatWorking2{"eatWorking2"};
  StepLink eatWorking3{"eatWorking3"};
  StepLink eatWorking4{"eatWorking4"};
  StepLink eatWorking5{"eatWorking5"};
  StepLink eatWorking6{"eatWorking6"};
  StepLink drinkWorking{"drinkWorking"};
};

}  // namespace game::kitchen
