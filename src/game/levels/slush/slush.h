// The rainbow slush. The big bowl fills four small ones, each gets a colour and is stirred, and all go into the
// machine; a glass is chosen, filled in layers, decorated and eaten. A scene may start earlier, with the fruit that
// makes the big bowl's juice, or add a second glass.
#pragma once

#include <string_view>

#include "game/recipe/drag_tool.h"
#include "game/recipe/hold.h"
#include "game/recipe/jug_filling.h"
#include "game/recipe/juicer.h"
#include "game/recipe/recipe_level.h"
#include "game/recipe/slush_tanks.h"
#include "game/recipe/stages/cutting.h"
#include "game/recipe/stages/decoration.h"
#include "game/recipe/stages/ice.h"
#include "game/recipe/stages/meal.h"

namespace game {

class level1 final : public RecipeLevel {
 public:
  static constexpr const char* kSmallBowlTag = "dummy2";
  static constexpr const char* kBottleTag = "ribbon";
  static constexpr const char* kGlassTag = "band";
  static constexpr const char* kTargetTag = "Finish";  // a fruit's body, an ice-cream bowl or a glass's place
  static constexpr const char* kTapTag = "Lock";
  static constexpr const char* kSecondTapTag = "Lock2";
  static constexpr const char* kTreatTag = "Player";

  static constexpr int kColours = 4;
  enum SmallBowlChild { kMixture, kCream, kColour, kMixed, kSplashes, kSmallBowlStream };
  enum IceBagChild { kWholeIce, kCrushedIce, kIceStream };
  static constexpr int kScopeChild = 2;  // of a glass

  inline static Ref<level1> instance;
  static Ref<level1> Instance() { return instance; }

  level1();
  void onStart() override;
  void onFrame() override;

  // The juice (juice.cpp).

  // The fruits come to the board in turn, and the last one stays where it was cut.
  inline static const CuttingStage::Places kCuttingPlaces{.board = {-0.01F, -1.04F},
                                                          .knife = CuttingStage::kKnifeRest,
                                                          .asides = {{{0.36F, 1}},
                                                                     {{0.16F, 0.8F}, {0.55F, 0.55F, 0.5F}},
                                                                     {{0.26F, 0.6F}, {0.56F, 0.6F, 0.5F}},
                                                                     {{0.2F, 0.5F}, Vec3::all(0.6F)}},
                                                          .onBoard = {0.4F, 0.54F}};

  CuttingStage cutting{*this, kCuttingPlaces, {.inTurn = true}};
  Obj juicer;
  Obj jugJuicer;
  JugFilling filling{*this, [this] { return juicing(); }, [this] { start(hammerBlink()); }};
  // The hammer crushes the ice in the bag, which then pours into the jug.
  inline static constexpr IceStage::Places kIcePlaces{.hammer = {-0.48F, -0.74F}, .hammerGone = {-0.48F, -10.74F}};
  static constexpr Vec3 kIceBagPlace{-4.14F, -0.71F};
  IceStage ice{
      *this,
      kIcePlaces,
      {.anvil = "wrapper", .handTilt = kHandTilt, .liesDown = false, .swingsWithSound = false, .hidesAtEnd = false}};
  Obj wrapper;  // the ice bag

  Routine hammerBlink();
  void hammerMoveFun() { ice.hammerMoveFun(); }
  Routine wrapperBlink();
  void icePour();

  // The juicer and the fridge (machines.cpp).

  Ref<AudioSource> grandFruit;
  Ref<AudioSource> juicerSound;
  Ref<ParticleSystem> juicerParticle;
  bool isJuicerWorking = false;
  Obj fridge;
  Obj fridgeDoor;
  Obj btnFridge;
  Ref<AudioSource> fridgeSound;
  Ref<ParticleSystem> fridgeParticle;
  bool isfridgeWorking = false;

  Routine juicerIndi();
  void juicerWorkingFun();
  void juicerWorkingStopFun();
  Routine juicerDone();
  Routine bowlCome();
  void juicePourFun() { start(juicePour()); }
  Routine juicePour();
  Routine fridgeCome();
  void putBowlInfridgeFun() { start(putBowlInfridge()); }
  Routine putBowlInfridge();
  Routine fridgeBtnIndi();
  void fridgeWorkingFun();
  void fridgeWorkingStopFun();
  Routine fridgeDone();
  Routine bowlComeOut();

  // The small bowls and their colours (colours.cpp).

  Obj bowl;
  List<Obj> creamBowl;
  List<Obj> creams;
  Obj spoon;
  Obj hanger;    // optional: the bottles' rack
  Obj tickBtn2;  // optional
  List<Obj> allBowlItems;
  Ref<ParticleSystem> pourParticle;
  List<Ref<ParticleSystem>> mixParticlesS;
  Ref<AudioSource> mixSound;
  Ref<AudioSource> glittersChoose;
  Ref<AudioSource> whenAllMixDone;
  bool isSmallBowlTurn = false;
  int mixtureCounter = 0;  // small bowls filled, and later stirred
  int colorCount = 0;

  Routine creamBowlCome();
  void mixturePourInsmallBowl(Obj objBowl);
  void tickPress2();
  Routine creamCome();
  void creamPour(Obj creamBottle, Obj objBowl);
  // Skips the colours that are left.
  void tickPress3();
  Routine spoonCome();
  void spoonRub(Obj objCollision);
  void stopStirring() const;

  // The machine and the glasses (glasses.cpp).

  // Where the glasses and the second machine are put, which the scenes read too.
  struct Places {
    Vec3 fullGlass;      // the first glass, once a second one is full
    Vec3 secondMachine;  // the second glass's machine, on its rail
    Vec3 secondGlass;    // the second glass, in the world, once it is full
    Vec3 blend;          // the colour's blend in a small bowl, while it is stirred
  };
  static constexpr Places kPlaces{
      .fullGlass = {-1.5F, -1.2F}, .secondMachine = {0.97F, 0.75F}, .secondGlass = {0, -0.4F}, .blend = {0.04F, 0.55F}};

  Obj hanger3;  // the machine
  List<Obj> icecreamBowls;
  List<Obj> mixIcecream;
  List<Vec3> creamBowlPos;
  Ref<AudioSource> icecreamPutInMachine;
  bool isMiXDone = false;
  int jarCounter = 0;
  SlushTanks tanks = SlushTanks::of(*this, kSmallBowlStream, 0);
  Obj gridWaffles;
  Obj gridWafferPos;
  List<Obj> waffles;        // the glasses to choose from
  List<Obj> wafflesShadow;  // their places
  int itemCount = 0;
  int itemDropCount = 0;
  List<Obj> tap;
  Obj CurrentGlass;
  Obj hanger4;  // the second glass's machine
  List<Obj> tap2;
  Obj CurrentGlass2;

  Routine hanger3Come();
  void mixturePourInIcereamBowl(Obj objB, Obj objBowl);
  Routine mixDone();
  Routine wafferCome();
  void wafflesBlinkFun() { start(wafflesBlink()); }
  Routine wafflesBlink();
  void wafflesPlaceFun(Obj obj);
  void slushDone();
  Routine juiceMachineCome();
  void slushDone2();

  // Decorating and eating (serving.cpp): the glass's third child takes the stamps, and so does a second glass's.

  inline static constexpr DecorationStage::Places kDecorationPlaces{.handAbove = 2.3F};
  DecorationStage decoration{*this, kDecorationPlaces, {.stampOffersTick = true, .areaOfDish = kScopeChild}};
  Obj iceCreamEat;
  MealStage eating{*this, iceCreamEat};
  List<Obj> kids;

  void eatingWorking();

 private:
  void addJuiceRules();
  void addMachineRules();
  void addColourRules();
  void addGlassRules();
  void addServingRules();

  Juicing juicing() { return {*this, juicer, jugJuicer, isJuicerWorking, juicerSound, juicerParticle}; }
  void setFridgeOpen(bool open) const;
  Hold fridgeHold();
  void slideSmallBowls(float y) const;
  void finishStirring();

  bool isColourTurn_ = false;
};

class level1DragTool final : public DragToolOf<level1> {
 public:
  int itemOrder = 0;  // a glass's place in the draw order, while it is held in front

  // A second after the spoon is put down, nothing splashes or sounds any more.
  Routine stopItemsANi();
};

class level1Collider final : public ColliderOf<level1> {};

}  // namespace game
