// The steps of the layer cakes and the bakery, written once. A level owns them: it gives them its frame, its
// decoration, where its things stand, which touches they answer, and what follows what.
//
// Between them the steps hold a shelf to tidy, a batter mixed in the bowl, a tray baked in the oven, chocolate melted
// on the stove and piped from a cone, and the decoration; and a longer bake that a scene may start: a shape press,
// fruit to cut, four juices, syringes of cream, then the oven; and cones of cream, a cupcake and the decoration.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/recipe/piping.h"
#include "game/recipe/recipe_level.h"
#include "game/recipe/stages/batter.h"
#include "game/recipe/stages/cream_choice.h"
#include "game/recipe/stages/cutting.h"
#include "game/recipe/stages/decoration.h"
#include "game/recipe/stages/juice.h"
#include "game/recipe/stages/oven.h"
#include "game/recipe/stages/shelf.h"
#include "game/recipe/stages/stove.h"
#include "game/recipe/stages/syringe.h"

namespace game {

// The baked cake comes out of its tin as what it becomes: `dish` shows in front of the tin, whole at once, and grows
// out of it, from `fromScale` of its size with its middle `rise` over the tin's, on its way to `place` of its parent,
// while the tin fades behind it. Neither is seen through the other for more than a blink.
struct TurnOut {
  float fromScale;
  Vec3 rise;
  Vec3 place;
  float fade = 0.35F;     // of the tin
  float dishFade = 0.1F;  // of the dish, coming
  float time = 0.8F;
};
void turnOut(Obj tin, Obj dish, const TurnOut& turn);

class CakeSteps {
  RecipeLevel& level_;

 public:
  static constexpr const char* kOutlineTag = "Finish";  // also the body of a fruit on the board
  static constexpr const char* kSpotTag = "mask";

  enum TrayChild { kTrayBatter, kTrayCream, kTrayFruit, kTrayBurnt, kTrayBaked, kTrayCoat };

  // Where each level's things stand, local to their parents. The shelf's and the batter's are their own.
  struct Places {
    bool showsMixingTable;  // once the shelf has gone, the mixing table shows in its place
    StoveStage::Places stove;
    // Where the cupcake comes to, and where the tray goes first; with none, the tray stays and the cupcake comes at
    // once.
    Vec3 cupCake{0.14F, -0.85F};
    std::optional<Vec3> trayBeforeCupCake{Vec3{4.06F, -11.17F}};
    // Where the oven waits for the tray, and where the tray stands in it.
    OvenStage::Places oven;
    CreamChoiceStage::Places cream;
    // Where the racks of syringes and of cones come, and where the tray waits beside them.
    SyringeStage::Places racks = SyringeStage::kCupcakeRacks;
  };

  // Which touches the steps answer. A level that has its own steps for the same things leaves these out.
  struct Rows {
    bool fruitAndJuices = true;  // the fruit onto the board and the knife, the plate, the juicer and its pour
    bool masherGrinds = true;    // the masher on the juicer: without it, the masher is only carried
    bool ovenEntry = true;       // the tray into the oven, and the oven's button
    StoveStage::Rows stove{};
    bool stamps = true;  // a touch on the dish stamps it
  };

  // What follows what, where the levels differ, and what the cone works on.
  struct Links {
    std::function<Routine()> afterBaking;  // once the tray is out of the oven
    std::function<Routine()> afterPiping;  // the cake goes and the decoration comes, unless the level says otherwise
    std::function<Routine()> afterShapes;  // the fruit to cut, unless the level cuts its own
    std::function<void()> cheer;           // at a finished step, for a level that praises each one aloud
    // What the cone reveals: a picture that shows inside masks, and the holder of the spots that are masks.
    std::function<Obj()> pipedLayer;
    std::function<Obj()> spotHolder;
    std::function<Obj()> coneAimsAt;
    Vec3 coneExit{3.59F, -10.41F};
    float coneExitTime = 0.7F;  // how long the cone takes to get there
    // Where an empty cone goes back to, into its glass, before it leaves with the glass; without it, the cone leaves
    // straight from the cake for `coneExit`.
    std::optional<Vec3> coneHome;
  };

  // The shelf's and the batter's tables.
  struct Stages {
    int shelfItems;
    const BatterStage::Places& batter;
    BatterStage::Rows batterRows;
    float shelfSnap = 0.6F;  // how long a thing put away takes to settle in its place
  };

  // The owning level's frame, its decoration, where things stand and which touches count. The level fills in the
  // links (its own and its stages') before its scene starts.
  CakeSteps(RecipeLevel& level, DecorationStage& decoration, const Places& places, Rows rows, const Stages& stages);
  CakeSteps(const CakeSteps&) = delete;
  CakeSteps& operator=(const CakeSteps&) = delete;

  Links links;

  // The shelf, and the batter that is poured into the tray.
  ShelfStage shelf;
  BatterStage batter;
  Obj& tray = batter.tray;  // the tin: every step after the batter works on it
  // What shows once the shelf has gone.
  Obj bgMix;
  Obj table;

  // The cream and the fruit on the tray.
  Obj finalCake;  // child 0 shows the finished cake
  Obj bgFruits;   // behind the plates of fruit
  CreamChoiceStage cream;
  Obj& tickBtn2 = cream.tickBtn2;  // the fruit's tick, which other steps of a level may use as well

  // The oven, whose tray is the tin.
  OvenStage oven;

  // The chocolate on the stove, which the cone takes.
  StoveStage stoveStage;
  static constexpr int kConeFilling = StoveStage::kConeFilling;
  // The stove and the spoon go, the tray and the cone come.
  Routine coneCome();

  // The cone.
  Ref<AudioSource> rubSound;
  Obj Cone;
  Obj bgDec;
  int MaskCounter = 0;

  void coneApply(Obj collision);
  // The covered cake goes, and the finished one comes to be decorated.
  Routine coneDone();

  // The decoration, the owning level's, and the dish it points at.
  DecorationStage& decoration;
  Obj cupCake;

  Routine decGridCome() { return decoration.decGridCome(); }

  // The shape press and the fruit to cut.
  Obj shapes;
  // The cupcake's board: a fruit on it closes it to the others.
  CuttingStage cutting{level_, CuttingStage::kCupcakeBoard, {.boardTakesOne = true}};
  Ref<AudioSource> selectAnyFruit;

  Routine shapesCome();
  void shapesMoveFun() { level_.start(shapesMove()); }
  Routine shapesMove();
  Routine cuttingBoardCome() { return cutting.cuttingBoardCome(); }

  // The juices, whose pour switches off a cream bowl, and the syringes and cones of cream: the cupcake's.
  inline static constexpr JuiceStage::Places kJuicePlaces = JuiceStage::onTheCounter("putFruit2");
  JuiceStage juices;
  SyringeStage syringes;

  Routine cupCakeCome();

  const Places& places() const { return places_; }

 protected:
  // A layer of the tray, with its top where the level's tray has one.
  List<Obj> trayLayer(TrayChild which) const;
  static void setAlpha(const List<Obj>& layers, float alpha);
  // The spots of a cone: each shows, takes no mask yet, and waits to be touched.
  static void openSpots(Obj holder);
  void offerCone();
  // A spot touched by a cone's tip shows its patch of the layer and counts once. One short of them all, the piping
  // is done: the cone goes quiet and the spots go, and this says so once.
  bool pipeSpot(Obj cone, Obj holder, Obj spot, bool& piped);
  // The cone leaves, the bar empties, and the piping is paid for.
  void finishPiping(Obj cone, Vec3 exit, float time = 0.7F);
  // The bar empties, and the piping is paid for, wherever the cone goes.
  void pipingPaid(Obj cone);
  // The empty cone lifts off the cake back into its glass, rests there a moment, and leaves with it.
  static Routine coneGoesHome(Obj cone, Vec3 home);

 private:
  void addConeRules();
  void addTemplateRules();

  Places places_;
  Rows rows_;
  bool piped_ = false;
};

}  // namespace game
