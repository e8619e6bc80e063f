// The fruit drink. Five fruits are cut and go into the juicer's jug with powder, water, sugar and crushed ice; the
// juicer makes the juice, which is poured into a glass, given a flavour by the flavour machine and decorated. There is
// nothing to eat: the end panel follows the decoration.
//
// The level also carries the bakery's steps, with places and links of its own. Nothing of the drink's road starts
// them: a scene may open at one of them, and then their touches and buttons lead on as far as they go.
#pragma once

#include <string_view>

#include "game/levels/cake_steps/cake_steps.h"
#include "game/recipe/drag_tool.h"
#include "game/recipe/hold.h"
#include "game/recipe/jug_filling.h"
#include "game/recipe/juicer.h"
#include "game/recipe/recipe_level.h"
#include "game/recipe/stages/cutting.h"
#include "game/recipe/stages/decoration.h"
#include "game/recipe/stages/ice.h"

namespace game {

class level8 final : public RecipeLevel {
 public:
  enum IceBowlChild { kIceBlock, kCrushedIce, kIceStream };
  enum MachineChild { kMachineButton, kMachineParticle };
  static constexpr int kFridgeDoorChild = 0;
  static constexpr int kDrinkChild = 1;  // of the glass

  inline static Ref<level8> instance;
  static Ref<level8> Instance() { return instance; }

  level8();
  void onStart() override;
  void onFrame() override;

  // The bakery's steps (bakery.cpp). The things that they share with the drink's steps are the drink's, by the same
  // names below. Three pours have names of their own here, and nothing calls them.
  static constexpr int kBakeryShelfItems = 6;
  inline static constexpr BatterStage::Places kBakeryBatterPlaces = BatterStage::besideTheBowl(37);
  CakeSteps bakery{*this, decoration, bakeryPlaces(), bakeryRows(), bakeryStages()};

  void powderPourFun22() { bakery.batter.powderPourFun(); }
  void waterPourFun22() { bakery.batter.waterPourFun(); }
  void sugarPourFun22() { bakery.batter.sugarPourFun(); }

  // Where the fridge, the flavour machine and the glass stand, which the scene reads too.
  struct Places {
    Vec3 fridge, fridgeGone;  // in view, and off to the left, where it waits and goes
    Vec3 machineGone;         // the flavour machine, off to the right, where it waits and goes
    Vec3 served;              // the glass at its full size, where the decoration finds it
  };
  static constexpr Places kStepPlaces{.fridge = {-4.27F, 0.437F},
                                      .fridgeGone = {-14.27F, 0.437F},
                                      .machineGone = {20.25F, -0.66F},
                                      .served = {-0.03F, -0.1F}};

  // The fruit is chosen from the crate and cut on the board, which stands where the counter's bottles were.

  inline static const CuttingStage::Places kCuttingPlaces{
      .board = {0.85F, -1.21F},
      .knife = {-3.43F, -0.98F},
      .asides = {
          {{0.36F, 1.3F}}, {{0.16F, 0.8F}}, {{0.6F, 0.6F}}, {{0.9F, 0.5F}, {0.5F, 0.5F, 0.6F}}, {{0.36F, 0.5F}}}};

  CuttingStage cutting{*this, kCuttingPlaces};
  Obj bgMix;  // the counter's own things, put away while the board is out

  Routine cuttingBoardCome() { return cutting.cuttingBoardCome(); }

  // The juicer's jug is filled (jug.cpp).

  Obj jugJuicer;
  JugFilling filling{*this, [this] { return juicing(); }, [this] { start(fridgeCome()); }};

  Routine jugCome22() { return filling.jugCome(); }
  Routine sugarCome2() { return filling.sugarCome(); }

  // Ice is crushed and poured in, and the juicer is held (ice.cpp).

  Obj fridge;  // child 0 is its door
  Obj trayIce;
  Obj bowlIce;
  // The hammer crushes the block of ice in the bowl.
  inline static constexpr IceStage::Places kIcePlaces{.hammer = {-4.11F, -0.66F}, .hammerGone = {-0.48F, -10.22F}};
  IceStage ice{*this,
               kIcePlaces,
               {.anvil = "bowlIce",
                .handAbove = 1.8F,
                .handTilt = kHandTilt,
                .liesDown = false,
                .swingsWithSound = false,
                .hidesAtEnd = false}};
  Ref<AudioSource> juicerSound;
  bool isJuicerWorking = false;

  Routine fridgeCome();
  void trayIcemoveFun() { start(tryaIceMoveOut()); }
  Routine tryaIceMoveOut();
  Routine hammerBlink();
  void hammerMoveFun() { ice.hammerMoveFun(); }
  Routine bowlIceBlink();
  void icePour();
  Routine juicerIndi();
  void juicerWorkingFun();
  void juicerWorkingStopFun();
  Routine juicerDone();

  // The juice goes into the glass and takes a flavour (flavour.cpp).

  Obj glass;  // child 1 is the drink
  Obj machine;
  // The flavour grid comes and goes by the decoration's marks, and shares its rings and its choice.
  Obj gridMachine;
  List<Sprite> scopeSprite;  // the drink in each flavour
  Ref<AudioSource> machineSound;
  bool isMachineWorking = false;

  Routine glassCome();
  void juicePourFun() { start(juicePour()); }
  Routine juicePour();
  Routine machineCome();
  void changeMachine();
  void tickMachinepress();
  Routine btnMachineIndi();
  void machineWorkingFun();
  void machineWorkingStopFun();
  Routine machineDone();
  Routine GlassComeOut();

  // The glass is decorated; there is nothing to eat, and the tick ends the level.

  DecorationStage decoration{*this};
  Obj& cupCake = bakery.cupCake;  // the dish that the hand points at: here, the glass

 private:
  static const CakeSteps::Places& bakeryPlaces();
  static CakeSteps::Rows bakeryRows();
  static CakeSteps::Stages bakeryStages();
  void linkBakery();
  void shareBatterTools();
  void addJugRules();
  void addIceRules();
  void addGlassRules();

  Juicing juicing() {
    return {*this, bakery.juices.juicer, jugJuicer, isJuicerWorking, juicerSound, bakery.juices.juicerParticle};
  }
  void setFridgeOpen(bool open) const;
  Hold machineHold();

  bool flavourConfirmed_ = false;
};

class level8DragTool final : public DragToolOf<level8> {
 public:
  // A second after it is started, the water stops. Nothing starts it.
  Routine stopItemsANi();
};

class level8Collider final : public ColliderOf<level8> {};

}  // namespace game
