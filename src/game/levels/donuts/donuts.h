// The donuts. A batter is poured into the mixing machine and mixed while its handle is held; the dough is kneaded,
// rolled and cut, and its six pieces are rubbed into balls and laid on a tray. Six cutters make rings of them, which
// are fried in oil on the stove, glazed from jam jars, topped and eaten one by one.
#pragma once

#include "game/levels/donuts/places.h"
#include "game/recipe/dough_knife.h"
#include "game/recipe/drag_tool.h"
#include "game/recipe/hold.h"
#include "game/recipe/piping.h"
#include "game/recipe/pouring.h"
#include "game/recipe/recipe_level.h"
#include "game/recipe/stages/batter.h"
#include "game/recipe/stages/decoration.h"
#include "game/recipe/stages/meal.h"

namespace game {

class level4 final : public RecipeLevel {
 public:
  static constexpr const char* kPieceTag = "nail1";    // a piece of dough, then a ball
  static constexpr const char* kSpotTag = "nail2";     // a ball's spot on the tray
  static constexpr const char* kCutterTag = "pot1";    // a ring cutter
  static constexpr const char* kDonutTag = "circle5";  // a donut, from the cut ring to the glazed one
  static constexpr const char* kPlaceTag = "Finish";   // where a cutter or a donut in the pan goes
  static constexpr const char* kJarTag = "ribbon";
  static constexpr const char* kStampTag = "Respawn";  // a glaze that takes toppings
  static constexpr const char* kBiteTag = "Lock2";     // a glaze that can be eaten now

  static constexpr int kPieces = 6;
  static constexpr float kGlide = 1;  // world units a frame

  // The children of the batter bowl that the steps use: the poured layers, the mix that forms, and two whirls in it.
  enum BowlChild {
    kFlourLayer = 1,
    kWaterLayer,
    kPowder2Layer,
    kMilkLayer,
    kSugarLayer = 6,
    kMix,
    kWhirl = 13,
    kWhirl2
  };
  enum DoughChild { kSheet };                // of the dough
  enum SheetChild { kLump, kRolled };        // of the sheet
  enum PieceChild { kBall };                 // of a piece of dough
  enum DonutChild { kFriedLook, kGlaze };    // of a donut
  enum StoveChild { kOil, kFlame, kKnob };   // of the stove
  enum JarChild { kJarStream, kJarNozzle };  // of a jam jar
  static constexpr int kTrayTop = 0;         // of the tray: what goes when the rings are cut
  static constexpr int kSpoonNozzle = 0;     // of the frying spoon

  inline static Ref<level4> instance;
  static Ref<level4> Instance() { return instance; }

  level4();
  void onStart() override;
  void onFrame() override;

  Ref<AudioSource> rubSound;

  // The end panel's buttons.
  void GoTolevel4() { replay(); }
  void GoTolevel5() { Next(); }
  void GoToSelection() { home(); }

  // Where the dough, the stove and the jam rack stand, which the scene reads too.
  struct Places {
    Vec3 dough;      // the lump of dough on the table
    Vec3 stoveGone;  // the stove, once the donuts are fried
    Vec3 rack;       // the jam jars' rack
    Vec3 served;     // the tray of donuts, while they are decorated
  };
  static constexpr Places kStepPlaces{
      .dough = {0.35F, -1.28F}, .stoveGone = {4.68F, -10.81F}, .rack = {6.38F, 0.17F}, .served = {-0.42F, -1.23F}};

  // The batter (batter.cpp): a trolley brings the ingredients, which stand on its shelves across from its x. The first
  // three wait off to the right once the milk comes, with the rest of the trolley's load.
  static const BatterStage::Entrances kBatterEntrances;
  BatterStage batter{*this,
                     donut_batter::kPlaces,
                     {.pours = false,
                      .whisks = false,
                      .pointsAtBowl = true,
                      .firstLayer = kFlourLayer,
                      .entrances = &kBatterEntrances}};
  Obj plateItemPos;
  Ref<AudioSource> putALlThingsInChoclatemix;

  Routine bowlCome();
  Routine itemsCome();
  Routine itemsDone();

  // The mixing machine (mixer.cpp).

  Obj handle;
  Obj machine;
  Ref<ParticleSystem> mixtureParticleF;
  Ref<AudioSource> machineSound;
  bool isMachineWorking = false;
  Ref<AudioSource> machineDoneSound;

  Routine machineIndi();
  void machineWorkingFun();
  void machineWorkingStopFun();
  Routine machineDone();

  // The dough table (dough.cpp).

  int itemDropCount = 0;
  Obj tableF;
  Obj hands;
  Obj bowl3;  // what the tools work on: the dough, and after the balls the tray
  Obj roller;
  Obj knife2;
  List<Obj> itemD;        // the pieces of dough
  List<Obj> itemDShadow;  // their spots on the tray
  Obj bowl33;             // the tray
  Obj handRub;

  Routine tableCome();
  void handsRub();
  Routine rollerCome();
  void rollerRub();
  Routine knife2Come();
  void knife2Rub();
  Routine handInidCup();
  void RubPiece(Obj piece);
  Routine piecesBlink();
  void itemPlaceFunD() { start(itemPlaceD()); }
  Routine itemPlaceD();

  // The ring cutters (cutting.cpp).

  int itemCount = 0;  // the cutter or donut pressed last
  List<Obj> itemP;
  List<Obj> itemsShadow;
  List<Obj> shapes;

  Routine itemsPlaceBlinkCome();
  void itemPlaceFun(Obj cutter);
  Routine itemPlace();
  Routine cutShape();

  // Frying (frying.cpp).

  List<Vec3> shapePos;
  Obj stove;
  Obj oil;
  List<Obj> itemP2;        // the donuts, raw
  List<Obj> itemsShadow2;  // their places in the pan
  Ref<AudioSource> stoveSound;
  Obj spoonD;
  bool isDonutBaked = false;
  List<Obj> itemP3;  // the same donuts, fried

  Routine stoveCome();
  Routine oilCome();
  void oilPourFun();
  Routine itemBlink();
  void itemPlaceFun2(Obj donut, Obj place);
  Routine itemPlace2(Obj donut, Obj place);
  Routine stoveBtnAni();
  void stoveOn();
  Routine spoonDCome();
  void spoonDRUb(Obj donut);
  Routine itemBlinkB();
  void itemPlaceFun3(Obj donut);
  Routine itemPlace3();
  // Every donut in the pan back on its place.
  void settleInPan() const;

  // Glazing (glazing.cpp).

  Obj tickBtn3;
  List<Obj> creamBowl;  // the donuts again
  List<Obj> creams;     // the jam jars
  Obj hanger;
  List<Sprite> creamSprite, creamSprite2, creamSprite3, creamSprite4, creamSprite5, creamSprite6;
  List<Vec3> creamPos;
  int jarCounter = 0;
  int colorCounter = 0;
  int donutCounter = 0;

  Routine jamCome();
  void creamPour(Obj jar, Obj donut);
  void tickPress3();

  // Toppings and eating (serving.cpp). Each grid's buttons bring the same decoration and tell the chosen one by its
  // size; the stamps go on the glazes, and each donut is eaten whole.

  DecorationStage decoration{*this, {}, {.stampOffersTick = true, .rowLeaves = true}};
  Obj tickBtn9;
  MealStage eating{*this, {.treatTag = kBiteTag, .bites = kPieces}};

  void changeDec1() { decorate(0); }
  void changeDec2() { decorate(1); }
  void changeDec3() { decorate(2); }
  void changeDec4() { decorate(3); }
  void SelectIngredient();
  void SpawnIng(Obj target, Vec3 point);
  void eatingWorking();

 private:
  void addBatterRules();
  void addDoughRules();
  void addCuttingRules();
  void addFryingRules();
  void addGlazingRules();
  void addServingRules();
  void decorate(int grid);

  Hold mixerHold();
  Piping glazing();
  void spinWhirls(bool on) const;
  // A cutter or donut in the hand is drawn over the rest, and then where it was.
  static void lift(Obj item);
  static void lower(Obj item);
  // Whether an item has been put where it belongs: it is frozen for good.
  static bool isPlaced(Obj item);
  // Arms the items of the list that are still to be put in place, but for the one of that index.
  static void armUnplaced(const List<Obj>& items, int except);
};

class level4DragTool final : public DragToolOf<level4> {
  float glideStep() const override { return level4::kGlide; }
};

class level4Collider final : public ColliderOf<level4> {};

}  // namespace game
