// The diner's kitchen: one controller for its seven dishes. The scene's name picks the dish when the scene starts:
// fries ("level1"), an apple and an orange juice ("level2"), pasta ("level3"), a burger ("level5"), a vegetable
// omelette
// ("level6"), a sandwich ("level8") and fried potato and egg pieces ("level9"). Each dish is a chain of steps, and many
// steps are shared by several chains: the stove and the pan, the knife along its arrows, the pours, the mixers, the
// bowl, the fridge, the decoration and the meal. Each family of steps is a part of the controller in a file of its
// own, with its fields and its touch rows, and starts the steps of other families through `steps`.
#pragma once

#include <string>
#include <string_view>

#include "game/levels/kitchen/bowl.h"
#include "game/levels/kitchen/burger.h"
#include "game/levels/kitchen/cutting_machine.h"
#include "game/levels/kitchen/decoration.h"
#include "game/levels/kitchen/drag_tool.h"
#include "game/levels/kitchen/eating.h"
#include "game/levels/kitchen/fridge.h"
#include "game/levels/kitchen/fries.h"
#include "game/levels/kitchen/frying.h"
#include "game/levels/kitchen/held_machines.h"
#include "game/levels/kitchen/juices.h"
#include "game/levels/kitchen/knife.h"
#include "game/levels/kitchen/pasta.h"
#include "game/levels/kitchen/peeling.h"
#include "game/levels/kitchen/pours.h"
#include "game/levels/kitchen/salad.h"
#include "game/levels/kitchen/sandwich.h"
#include "game/levels/kitchen/serving.h"
#include "game/levels/kitchen/steps.h"
#include "game/levels/kitchen/stirring.h"
#include "game/recipe/kitchen_calls.h"
#include "game/recipe/recipe_level.h"

namespace game {

class levelFries final : public RecipeLevel, public KitchenCalls {
 public:
  enum class Dish { none, fries, juices, pasta, burger, omelette, sandwich, potatoEgg };
  // Where the end panel's Next leads from each scene; nowhere from a scene that is none of the kitchen's.
  static std::string_view nextAfter(std::string_view scene);
  static Dish dishOf(std::string_view scene);

  // The controller of the running kitchen scene; empty once that scene has ended.
  inline static Ref<levelFries> instance;
  static Ref<levelFries> Instance() { return instance; }

  levelFries();
  void onStart() override;
  // The held machines fill the bar while their buttons are held.
  void onFrame() override;
  void onDisable() override;

  // For the roll cake's bowl, and for the kitchen's own.
  void putBowlInfridgeFun() override { fridgeSteps.putBowlInfridgeFun(); }
  Obj hintHand() const override { return handIndi; }

  Dish dish() const { return dish_; }
  bool isScene(std::string_view scene) const { return scene_ == scene; }

  // The hand shown at a thing, a little off it, turned as the hints are.
  void hintAt(Obj thing, Vec2 offset) const;
  // The hand's clip that points into the mixing bowl.
  void hintIntoBowl() const { playHand("handIndiBowl"); }
  // A done step: a burst, the completion sound and a spoken cheer.
  void cheer() const;

  // The fields that several families use.
  Obj tickBtn;        // the decoration's tick
  int itemCount = 0;  // which item of the running step's series: which potato, cone or fruit piece
  Ref<AudioSource> decApplySound;
  Obj stove;             // lit with a tap; its shape is the target of the oil and of what goes into the pan
  Obj oil;               // child 0: its stream
  Obj fryPan;            // on the stove. Child 0 its oil, 4 to 6 the pasta's seasonings
  List<Obj> cones;       // the dish's two servings, in the order they are served and eaten
  List<Obj> characters;  // the diners, who come to the table when the dish is served
  Obj table1;
  Obj table2;
  List<Obj> cutsParent;  // the batches for the pan: each shows when its item is cut
  Obj cuttingBoard;      // what the potatoes, and the apple, are peeled on
  Obj bowl;              // the mixing bowl: children 1 to 5 its seasonings
  Obj jugJuicer;         // the juicer's jug: child 0 its lid, 2 water, 3 sugar, 4 juice, 5 the juice's stream
  Obj glass;             // the glass being filled: child 0 its juice
  List<Obj> glasses;     // both juices' glasses
  List<Obj> potatos;     // to be washed: child 0 of each its dirt
  List<Obj> decoParents;
  Ref<AudioSource> oilPourSound;
  Ref<AudioSource> saltSound;
  Ref<AudioSource> dropSound;
  Ref<AudioSource> pouringSound;
  Ref<AudioSource> rubSound;

  // The steps that one family starts and another owns.
  kitchen::Steps steps;

  // The families of steps. Each adds its own touch rows and fills in its own steps.
  kitchen::HeldMachines machines{*this};
  kitchen::Pours pours{*this};
  kitchen::Eating eating{*this};

  kitchen::FriesRoad fries{*this};
  kitchen::Peeling peeling{*this};
  kitchen::CuttingMachine cuttingMachine{*this};
  kitchen::Frying frying{*this};
  kitchen::Stirring stirring{*this};
  kitchen::Serving serving{*this};

  kitchen::Knife knife{*this};
  kitchen::Bowl bowls{*this};
  kitchen::Burger burger{*this};
  kitchen::Salad salad{*this};

  kitchen::Juices juices{*this};
  kitchen::Decoration decoration{*this};
  kitchen::Fridge fridgeSteps{*this};
  kitchen::Pasta pasta{*this};
  kitchen::Sandwich sandwich{*this};

 private:
  void addRoutingOfTheFrame();

  std::string scene_;
  Dish dish_ = Dish::none;
};

}  // namespace game
