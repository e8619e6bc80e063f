// The fruit-cream cupcakes. A batter is mixed, cut and rubbed into six cups; fruit is cut and juiced, and syringes
// fill the cups with its cream; they are baked and frosted, and one is decorated and eaten. A scene may start with the
// shape press in place of the batter and the cups.
#pragma once

#include <string_view>

#include "game/recipe/dough_knife.h"
#include "game/recipe/drag_tool.h"
#include "game/recipe/pouring.h"
#include "game/recipe/recipe_level.h"
#include "game/recipe/stages/batter.h"
#include "game/recipe/stages/cutting.h"
#include "game/recipe/stages/decoration.h"
#include "game/recipe/stages/juice.h"
#include "game/recipe/stages/meal.h"
#include "game/recipe/stages/oven.h"
#include "game/recipe/stages/syringe.h"

namespace game {

class level2 final : public RecipeLevel {
 public:
  static constexpr const char* kPieceTag = "Respawn";
  static constexpr const char* kCupTag = "flower";
  static constexpr const char* kTargetTag = "dummy2";  // a place on the tray, a juice bowl or a cupcake to fill
  static constexpr const char* kTreatTag = "Player";

  static constexpr int kCups = 6;
  static constexpr Vec3 kCupPlace{-3.33F, -1.26F};  // where a paper cup is filled and handed over
  enum CupChild { kRawPiece, kSmoothPiece };
  enum PlaceChild { kFilling, kFrosting, kSetCup };

  inline static Ref<level2> instance;
  static Ref<level2> Instance() { return instance; }

  level2();
  void onStart() override;
  void onFrame() override { oven.heatOven(); }

  // The batter: the tools come in at the bowl's right, the flour pours through the sieve, and the whisk makes a
  // batter that the bowl then pours onto the table.
  inline static constexpr BatterStage::Places kBatterPlaces{.bowl = {-0.77F, -0.48F},
                                                            .powder = {4, -1},
                                                            .powderAway = {3.72F, -11.42F},
                                                            .jug = {4, -1},
                                                            .jugAway = {4, -11},
                                                            .powder2 = {4, -1},
                                                            .powder2Rest = {4, -1},
                                                            .beforeMilkAway = {3.07F, -11.37F},
                                                            .milk = {3.07F, -0.54F},
                                                            .milkAway = {3.07F, -11.37F},
                                                            .egg = {3.07F, -1.2F},
                                                            .sugar = {3.07F, -0.54F},
                                                            .sugarRest = {3.07F, -0.54F},
                                                            .sugarAway = {3.07F, -10.54F},
                                                            .whisk = {5.07F, -0.8F},
                                                            .whiskAway = {3.07F, -10.54F},
                                                            .powderLean = {65, 0},
                                                            .milkLean = {65, 0},
                                                            .whiskAtRest = -51};
  BatterStage batter{*this, kBatterPlaces, {.sieveShakes = true, .pours = false}};

  // The bowl comes forward with the batter, to be poured onto the table.
  Routine bowlBlink();

  // The dough, the cups and the tray (cups.cpp).

  Obj mixtureTable;
  Obj knife2;
  List<Obj> itemP;  // the pieces of dough
  List<Obj> cups;
  Obj handRub;
  Obj tray;
  List<Obj> CupsT;  // the cups' places on the tray
  Obj shapes;       // the shape press
  Ref<AudioSource> rubSound;
  Ref<AudioSource> selectAnyFruit;
  int itemDropCount = 0;  // the piece or cup whose turn it is

  void mixturePourOntable();
  Routine knife2Come();
  void knife2Rub();
  Routine piecesBlink();
  void itemPlaceFun() { start(itemPlace()); }
  Routine itemPlace();
  Routine handInidCup();
  void RubPiece(Obj collision);
  Routine trayCome();
  void cupPlaceInTrayFun() { start(cupPlaceinTray()); }
  Routine cupPlaceinTray();
  Routine shapesCome();
  void shapesMoveFun() { start(shapesMove()); }
  Routine shapesMove();

  // Cutting the fruit.

  CuttingStage cutting{*this, CuttingStage::kCupcakeBoard};

  // The juices, and the syringes that fill the cups with their cream; after the oven, the cones frost them.

  inline static constexpr JuiceStage::Places kJuicePlaces = JuiceStage::onTheCounter("putFrutL3");
  JuiceStage juices{*this, kJuicePlaces};
  SyringeStage syringes{*this, SyringeStage::kCupcakeRacks, tray};

  // Baking: the tray stands beside the oven at its full size, before and after.

  inline static constexpr OvenStage::Places kOvenPlaces{.beside = {-2.38F, -1.17F},
                                                        .oven = {4.08F, -0.7F},
                                                        .trayInOven = {3.78F, -1.11F},
                                                        .scaleInOven = 0.63F,
                                                        .scaleOut = {1, 1, 0},
                                                        .trayAway = std::nullopt};
  OvenStage oven{*this, kOvenPlaces, tray};

  // Decorating and eating (serving.cpp): the tray goes, and one cupcake comes to be decorated and eaten.

  struct ServingPlaces {
    Vec3 trayAway, cupCake;
  };
  inline static constexpr ServingPlaces kServingPlaces{.trayAway = {4.06F, -11.17F}, .cupCake = {0.14F, -0.85F}};
  Obj cupCake;
  DecorationStage decoration{*this, {}, {.rowLeaves = true}};
  Obj cupCakeEat;
  MealStage eating{*this, cupCakeEat};

  Routine cupCakeCome();

 private:
  void addCupRules();
  void addServingRules();

  // The child's hand and the target, when an item is picked up and when it is put down.
  // Both the whisk and the juicing tool stir.
  bool stir(const EasedFill& work, std::string_view clip, const List<Obj>& shaken);
  void stopStirring(Obj tool, Ref<ParticleSystem> splashes, const List<Obj>& shaken) const;

  void moveOnToFruit();
};

class level2DragTool final : public DragToolOf<level2> {
 public:
  // A second after a syringe or cone is put down, nothing streams or sounds any more.
  Routine stopItemsANi();
};

class level2Collider final : public ColliderOf<level2> {};

}  // namespace game
