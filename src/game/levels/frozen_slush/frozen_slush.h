// The frozen slush. Fruit is cut and set in four moulds, coloured, watered and frozen; an ice tray is filled and frozen
// in the fridge, and its ice is crushed in a wrapper; a batter fills the cups of the ice-cream machine, creams and the
// colour machine tint them; a glass is filled at the slush taps, gets ice, a stick, stamps and toppings, and is eaten.
// The level also has stages that only a scene starts: a mixer, a juicer, spoon mixing, glitter and jars, a second
// grater and a crushed-ice machine.
#pragma once

#include <functional>
#include <string_view>

#include "game/levels/frozen_slush/machines.h"
#include "game/levels/frozen_slush/moulds.h"
#include "game/levels/frozen_slush/side_steps.h"
#include "game/levels/frozen_slush/toppings.h"
#include "game/levels/frozen_slush/tray.h"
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

class level5 final : public RecipeLevel {
 public:
  static constexpr const char* kPieceTag = "Player";
  static constexpr const char* kMouldTag = "Finish";  // also a fruit's body, a glass's place and an ice-cream bowl
  static constexpr const char* kCubeTag = "circle5";
  static constexpr const char* kColourTag = "ribbon";
  static constexpr const char* kCreamTag = "Respawn";
  static constexpr const char* kTrayStyleTag = "circle4";
  static constexpr const char* kGlassChoiceTag = "band";
  static constexpr const char* kGlassTag = "circle2";
  static constexpr const char* kStickTag = "circle1";
  static constexpr const char* kCategoryTag = "circle3";
  static constexpr const char* kStampTag = "Done";
  static constexpr const char* kTreatTag = "dummy";
  static constexpr const char* kTapTag = "Lock";
  static constexpr const char* kSmallBowlTag = "dummy2";

  static constexpr int kMoulds = 4;
  static constexpr int kPieces = 12;
  static constexpr int kCutFruits = 4;
  enum MouldChild { kPouredColour = 3, kWater = 4, kFrozen = 5 };
  static constexpr int kSettledColour = 0;  // of the poured colour
  enum GlassChild { kDeco4, kSlushLayers, kIceLayer = 4, kDeco1, kDeco3, kStickPicture, kGlassSparkle, kDeco2 };
  static constexpr int kCells = 4;
  static constexpr int kCubes = 4;
  static constexpr int kCups = 8;
  static constexpr int kCreams = 4;
  static constexpr int kLumps = 3;
  static constexpr int kBites = 3;
  enum WrapperChild { kCrushed = 4, kFlap = 6 };
  enum BowlChild { kBowlMix = 6, kBowlStream = 14, kBowlRim = 17 };
  static constexpr int kSmallBowlStream = 4;  // of a small bowl, as it pours into a tank
  static constexpr int kFirstSliceOrder = 41;

  inline static Ref<level5> instance;
  static Ref<level5> Instance() { return instance; }

  level5();
  void onStart() override;
  void onFrame() override;

  // The frame (frozen_slush.cpp).

  // The level opens with this step, after its opening line.
  void openAt(Routine (level5::*step)()) {
    openAt([this, step] { return (this->*step)(); });
  }
  void openAt(Routine (SideSteps::*step)()) {
    openAt([this, step] { return (sideSteps.*step)(); });
  }
  void openAt(Routine (Toppings::*step)()) {
    openAt([this, step] { return (toppings.*step)(); });
  }
  void openAt(Routine (Machines::*step)()) {
    openAt([this, step] { return (machines.*step)(); });
  }
  void openAt(Routine (Moulds::*step)()) {
    openAt([this, step] { return (moulds.*step)(); });
  }
  void openAt(Routine (Tray::*step)()) {
    openAt([this, step] { return (tray.*step)(); });
  }
  void openAt(std::function<Routine()> step);
  Routine opening(std::function<Routine()> step);

  // Cutting the fruit and filling the moulds (fruit.cpp).

  // Where each fruit waits once it is cut, whichever turn it had. The board stays for the moulds.
  inline static const CuttingStage::Places kCuttingPlaces{
      .board = {-0.01F, -1.61F},
      .knife = {-4.22F, -1.5F},
      .crate = Vec3{0.7F, 0.5F},
      .asides = {
          {{0.36F, 1.3F}}, {{0.16F, 0.8F}}, {{0.6F, 0.6F}}, {{0.9F, 0.5F}, {0.5F, 0.5F, 0.6F}}, {{0.36F, 0.5F}}}};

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

  // Crushing the ice (ice.cpp): the hammer breaks the frozen tray, and then crushes the cubes in the wrapper.

  inline static constexpr IceStage::Places kIcePlaces{};
  // Where the wrapper and the second bowl stand; the wrapper leaves the way the hammer does.
  struct WrapperPlaces {
    Vec3 wrapper;
    Vec3 aside;        // while the hammer comes back for it
    Vec3 bowlIceGone;  // the first bowl, once its cubes are in the wrapper
    Vec3 bowlIce2;
  };
  inline static constexpr WrapperPlaces kWrapperPlaces{.wrapper = {3.96F, -1.18F},
                                                       .aside = {-1.75F, -1.18F},
                                                       .bowlIceGone = {-0.01F, -11.61F},
                                                       .bowlIce2 = {3.92F, -0.9F}};

  Obj bowlIce;
  IceStage ice{*this,
               {trayIce, bowlIce, machine},
               kIcePlaces,
               {.anvil = "wrapper", .blowClip = "hammerAni2", .blowIsStruck = true}};
  Ref<ParticleSystem> iceFall;
  bool isWrapperOpen = false;
  List<Obj> itemP2;
  List<Obj> itemsShadow2;
  Obj wrapper;
  Obj bowlIce2;
  Ref<ParticleSystem> iceFall2;

  Routine trayIce2Come() { return ice.trayIce2Come(); }
  Routine hammerBlink() { return ice.hammerBlink(); }
  void hammerHitFun() { ice.hammerHitFun(); }
  Routine hammerHit() { return ice.hammerHit(); }
  Routine wrapperCome();
  void wrapperOpen();
  Routine iceBlink();
  void itemPlaceFun2();
  Routine itemPlace2(int cube);
  Routine hammerBlink2();
  void hammerMoveFun() { ice.hammerMoveFun(); }
  Routine bowlIce2Come();
  void wrapperMoveFun();

  // The batter (batter.cpp). The tools stand together on a board, and the grater turns them into a mixture; a
  // second grating, later, mixes the ice into it.
  inline static constexpr BatterStage::Places kBatterPlaces{.bowl = {-0.61F, -1.11F},
                                                            .powder = {1.16F, 1.7F},
                                                            .jug = {3.03F, 1.42F},
                                                            .powder2 = {6.48F, 1.74F},
                                                            .powder2Rest = {6.48F, 1.74F},
                                                            .milk = {4.5F, 1.28F},
                                                            .egg = {4.6F, 1.24F},
                                                            .sugar = {6.56F, 1.69F},
                                                            .sugarRest = {6.56F, 1.69F},
                                                            .whisk = {4.08F, -1.47F},
                                                            .powderLean = {180, 0},
                                                            .jugLean = {65, 0},
                                                            .milkLean = {65, 0},
                                                            .sugarLean = {180, 0},
                                                            .whiskAtRest = -51,
                                                            .whiskDone = Vec3{4.08F, -11.47F}};
  static constexpr Vec3 kBoardPlace{3.54F, 0.23F};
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

  inline static constexpr SlushMachineStage::Places kSlushPlaces{
      .forGlass = {2.17F, 0.32F}, .served = {0.7F, -1.8F}, .servedScale = {1.3F, 1.3F, 1}};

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

  // The places of the steps that only a scene starts at, and the steps themselves (side_steps.h).

  inline static constexpr MixerStage::Places kMixerPlaces = MixerStage::onTheCounter();
  static constexpr Vec3 kPowder3Place{5.74F, -0.83F};
  inline static constexpr JuicerStage::Places kJuicerPlaces = JuicerStage::onTheCounter();
  // The tray goes into the fridge higher than a bowl, and the bowl waits in it for a scene's step to come out.
  inline static constexpr FridgeStage::Places kFridgePlaces{
      .forTray = {4.08F, -0.34F}, .trayInside = {4.45F, 0.25F}, .trayOut = {-1.61F, -1.61F}};
  inline static constexpr JarsStage::Places kJarsPlaces{};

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
  void addIceRules();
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
