// The frozen slush. Fruit is cut and set in four moulds, coloured, watered and frozen; an ice tray is filled and frozen
// in the fridge, and its ice is crushed in a wrapper; a batter fills the cups of the ice-cream machine, creams and the
// colour machine tint them; a glass is filled at the slush taps, gets ice, a stick, stamps and toppings, and is eaten.
// The level also has stages that only a scene starts: a mixer, a juicer, spoon mixing, glitter and jars, a second
// grater and a crushed-ice machine.
#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "game/levels/frozen_slush/layout.h"
#include "game/levels/frozen_slush/machines.h"
#include "game/levels/frozen_slush/moulds.h"
#include "game/levels/frozen_slush/side_steps.h"
#include "game/levels/frozen_slush/toppings.h"
#include "game/levels/frozen_slush/tray.h"
#include "game/levels/frozen_slush/wrapper.h"
#include "game/recipe/crank.h"
#include "game/recipe/drag_tool.h"
#include "game/recipe/hold.h"
#include "game/recipe/pouring.h"
#include "game/recipe/recipe_level.h"
#include "game/recipe/stages/batter.h"
#include "game/recipe/stages/cutting.h"
#include "game/recipe/stages/decoration.h"
#include "game/recipe/stages/fridge.h"
#include "game/recipe/stages/ice.h"
#include "game/recipe/stages/meal.h"
#include "game/recipe/stages/mixer.h"
#include "game/recipe/stages/slush_machine.h"

namespace game {

class level5 final : public RecipeLevel, public FrozenSlushLayout {
 public:
  inline static Ref<level5> instance;
  static Ref<level5> Instance() { return instance; }

  level5();
  void onStart() override;
  void onFrame() override;

  // The frame (frozen_slush.cpp).

  // The level opens with this step, its own or one of its parts', after its opening line.
  template <class Part>
  void openAt(Routine (Part::*step)()) {
    openAt([this, step] {
      const std::tuple parts{this, &sideSteps, &toppings, &machines, &moulds, &tray, &iceWrapper};
      return (std::get<Part*>(parts)->*step)();
    });
  }
  void openAt(std::function<Routine()> step);
  Routine opening(std::function<Routine()> step);

  // Cutting the fruit and filling the moulds (fruit.cpp).

  CuttingStage cutting{
      *this, kCuttingPlaces, {.fruits = kCutFruits, .boardStays = true, .firstSliceOrder = kFirstSliceOrder}};
  Obj gridPos2;  // the place that the grids come to
  Obj hanger3;   // carries the moulds, and later the slush taps
  List<Obj> basketCollider;
  List<Obj> itemP1;
  List<Obj> itemsShadow1;
  int itemCount = 0;
  int itemDropCount = 0;

  Routine cuttingBoardCome() { return cutting.cuttingBoardCome(); }
  Routine sliceBlink();
  void itemPlaceFun1();
  Routine itemPlace1(int piece);

  // Colours, water and freezing the moulds (moulds.h), and the counters and tick the later steps share.

  int jarCounter = 0;
  Obj tickBtn;
  Ref<AudioSource> machineSound2;
  int mixtureCounter = 0;
  Moulds moulds{*this};

  void tickPress1() { moulds.tickPress1(); }

  // The ice tray (tray.h) and the fridge, whose tray the hammer breaks and whose tick the mixer shares.

  Obj trayIce;
  Obj tickBtn2;
  Tray tray{*this};

  void tick2Press() { tray.tick2Press(); }
  Routine fridge2Done() { return fridgeStage.fridge2Done(); }

  // Crushing the ice (ice.cpp, wrapper.h): the hammer breaks the frozen tray, and then crushes the cubes in the
  // wrapper.

  Obj bowlIce;
  IceStage ice{*this,
               {trayIce, bowlIce, machine},
               kIcePlaces,
               {.anvil = "wrapper", .blowClip = "hammerAni2", .blowIsStruck = true}};
  Ref<ParticleSystem> iceFall;
  Obj bowlIce2;

  Routine trayIce2Come() { return ice.trayIce2Come(); }
  Routine hammerBlink() { return ice.hammerBlink(); }
  void hammerHitFun() { ice.hammerHitFun(); }
  Routine hammerHit() { return ice.hammerHit(); }
  void hammerMoveFun() { ice.hammerMoveFun(); }
  Wrapper iceWrapper{*this};  // the cubes go into it (wrapper.h)

  // The batter (batter.cpp). The tools stand together on a board, and the grater turns them into a mixture; a
  // second grating, later, mixes the ice into it.
  static const BatterStage::Entrances kBatterEntrances;
  BatterStage batter{*this,
                     kBatterPlaces,
                     {.pours = false, .whisks = false, .entrances = &kBatterEntrances, .whiskClip = "granderAni2"}};
  Ref<AudioSource> mixAllThing;
  bool granderTurn2 = false;

  // The ice bowl goes as the batter's bowl comes.
  Routine bowlCome();

  // The ice-cream and colour machines (machines.h), and what they share with the side steps.

  Obj table;
  List<Obj> creamBowl;  // the machine's cups; in the side stages, small bowls
  bool isSmallBowlTurn = false;
  Machines machines{*this};

  // The slush machine: the small bowls and the crushed ice go into its tanks, and the glass is filled at its taps
  // (glass.cpp).

  SlushMachineStage slushMachine{
      *this,
      {hanger3, creamBowl, jarCounter, itemCount, itemDropCount, tapCount, machineSound2, bowlIce, CurrentGlass},
      kSlushPlaces,
      {.bowlStream = kSmallBowlStream,
       .iceKeepsSounding = true,
       .glassKeepsOrder = true,
       .showsDropped = true,
       .coneLayers = 4}};
  Ref<AudioSource> glassSelect;
  Obj CurrentGlass;
  Ref<AudioSource> sludChoose;
  int tapCount = 0;

  Routine wafferCome();
  void tickPress5() { slushMachine.tickPress5(); }

  // Ice, the stick and the stamps (toppings.h).

  Toppings toppings{*this};

  void tick6Press() { toppings.tick6Press(); }
  void tick7Press() { toppings.tick7Press(); }

  // Decorating and eating (serving.cpp). Each grid's choice goes on a place of the glass and grows in its grid, from
  // the size that its buttons rest at (ours rest at 1); the last two grids bring the tick.

  static DecorationStage::Rows decorationRows();
  DecorationStage decoration{*this, {}, decorationRows()};
  Obj cakeEat;
  MealStage eating{*this,
                   cakeEat,
                   {.treatTag = kTreatTag, .bites = kBites, .biteTime = 1.9F, .announced = true, .copiesDish = true}};

  // The steps that only a scene starts at (side_steps.h), and the fridge and machine they share with the recipe.

  FridgeStage fridgeStage{*this, {batter.bowl, batter.grander}, kFridgePlaces, {.doorOpensOnPress = false}};
  Obj machine;  // the crushed-ice machine, which the hammer's stage brings
  SideSteps sideSteps{*this};

  Routine fridgeCome() { return fridgeStage.fridgeCome(); }
  Routine fridgeCome2() { return fridgeStage.fridgeCome2(); }
  Routine machineCome() { return ice.machineCome(); }
  void tickPress4() { sideSteps.jarsStage.tickPress4(); }

  // Sets the item in front while it is held, remembering its place in the order.
  static void raise(Obj item);
  static void restoreOrder(Obj item);

 private:
  void addFruitRules();
  void addBatterRules();
  void addGlassRules();
  void addServingRules();

  // The eight machines that work while their button is held, in the order in which the bar hears of them.
  void tickMachines();
  void grow(const List<Obj>& layers) const;

  // Each confirmation acts once: what it ends is not offered again.
};

class level5DragTool final : public DragTool {
 public:
  int itemOrder = 0;

  // A second after a jar, a glitter bottle or the spoon is put down, nothing streams, stirs or sounds any more.
  Routine stopItemsANi();

 private:
  RecipeLevel& level() const override { return *level5::instance; }
};

class level5Collider final : public ItemCollider {
  RecipeLevel& level() const override { return *level5::instance; }
};

}  // namespace game
