// The bakery. Every dish starts with the same batter; the scene's name then says what it becomes: a chocolate cake
// ("level7"), the same cake from the fuller batter ("level9"), or only the batter, which goes on to the rainbow slush
// ("level10"). The cakes are baked in an oven that never burns, covered in chocolate from the stove through the cone,
// and decorated.
#pragma once

#include <array>

#include <string>
#include <string_view>

#include "game/levels/cake_steps/cake_level.h"
#include "game/recipe/stages/vegetable_board.h"

namespace game {

// How the bowls of cream are poured over the tin.
struct CreamPour {
  float carried = 0.5F;     // seconds the tin takes to be carried onto the mat
  float overTheRim = 0.7F;  // how high over the rim a bowl's lip is held, so that its stream is seen to fall
  float restOnTheMat = 0;   // seconds the tin stands on the mat, come up under it, before the bowls are lifted
};

class level9 final : public CakeLevel {
 public:
  // Where the tin stands on the mat so that the cake turned out of it is already where it is decorated.
  Vec3 tinOnTheMat() const;
  static constexpr float kBakeStep = 0.002F;  // of the bar, each frame the oven's button is held
  static constexpr int kShelfItems = 6;       // of a scene that opens on the shelf
  // The tools wait at the bowl's right; the bowl and the tray stand higher than the other cakes', and the powders and
  // the milk lean the other way.
  inline static constexpr BatterStage::Places kBatterPlaces = [] {
    BatterStage::Places places = BatterStage::besideTheBowl(0);
    places.bowl = {-0.4F, -0.26F};
    places.tray = {2.98F, -0.3F};
    places.powderLean = {65, 0};
    places.powder2Lean = {-65, 0};
    places.milkLean = {-65, 0};
    // Once the batter is made, the whisk goes down off the counter rather than standing on its wires.
    places.whiskDone = places.whiskAway;
    return places;
  }();

  inline static Ref<level9> instance;
  static Ref<level9> Instance() { return instance; }

  level9();
  void onStart() override;
  // The oven only bakes: the bar fills while its button is held, and the cake shows as it fills.
  void onFrame() override;

  int cupCounter = 0;  // which layer the first grid's next choice fills: 0 the first, else the second

  // A photo of the dish to make, which the child takes before baking it.
  Obj zoomInPic;
  Obj btnPc;

  Routine popUpCome();
  void picLoadFun() { start(picLoad()); }
  Routine picLoad();

  // After the batter, in the scene that only makes the batter.
  Routine level10Part2();

  // The pizza's dough, rolled and topped with three cut vegetables (pizza.cpp).
  static constexpr int kRawPizza = 0;
  static constexpr int kSauce = 1;  // of the raw pizza, after its cheese
  static constexpr int kBakedPizza = 1;
  static constexpr int kSlices = 2;  // of the plate
  static constexpr int kBites = 12;
  static constexpr const char* kToppingTag = "dummy4";
  static constexpr const char* kSliceTag = "circle2";

  Obj bowl2;
  Obj dough;  // child 0 is the rolled sheet
  Obj roller;
  VegetableBoardStage vegetableBoard{*this, {.knifeName = "knife", .pays = true, .leaving = 0.4F}};

  Routine bowlCome2();
  void putDoughOnTableFun() { start(putDoughOnTable()); }
  Routine putDoughOnTable();
  Routine rollerCome();
  void rubRoller();
  Routine doughDone();

  // Its cheese, toppings, bake and meal.
  Obj plate;  // child 0 the raw pizza, whose child 0 holds the cheese; child 1 the baked one; child 2 the slices
  Obj plateVeg;
  Obj cheezN;
  Obj crusher2;
  Obj pizza;  // takes the stamps
  List<Sprite> AppliedIng3;
  Obj temp3;
  Ref<ParticleSystem> decoParticle;
  List<Obj> characters;
  Obj table1;
  Obj table2;
  Obj eatText;
  Ref<ParticleSystem> eatParticle;
  Ref<AudioSource> eatSound;
  int eatCoun = 0;

  // A second cone pipes a pattern onto the finished cake, candles are set on it, and after its decoration the cupcake
  // is eaten a bite at a time (candles.cpp).
  static constexpr int kCupCakeBites = 20;
  static constexpr Vec3 kCornerPlace{-3.86F, -0.34F};  // where the second cone waits
  static constexpr Vec3 kCandlesWait{-3.86F, -1.25F};  // and the candles, standing on the counter in front
  static constexpr int kBiteSpots = 4;                 // the cupcake's child
  static constexpr const char* kBiteTag = "circle1";

  Obj textB;  // the pattern, drawn within its spots until it is done; child 0 holds them
  Obj cone2;  // child 0 its tip, "coneCollider2"; child 1 its stream
  Obj candles;
  Obj candlesC;  // where the candles stand on the cake, unseen until they do
  // The oven mitts, left and right, that take the ears of the baking paper the cake was baked on and lift the cake
  // out of its tin by them; the cake rises out of the tin on its own where there are none.
  std::array<Obj, 2> tinMitts;
  Obj bakingPaper;  // a part of the cake, behind it, seen only while it is lifted out of its tin

  Routine coneCome2();
  void cone2Apply(Obj collision);
  Routine candlesCome();
  void candlesMoveFun() { start(candlesMove()); }
  Routine candlesMove();
  void tickPress();
  Routine eatWorking();
  void eatCupCake(Obj eatPart);

  Routine platePizzaCome();
  Routine cheezNCome();
  void cheezCrush();
  void SelectPizzaIngredient(Obj obj);
  void SpawnIng3(Vec3 pos);
  void tickPress2();
  Routine trayComeOut3();
  Routine eatWorking3();
  void eatPizza(Obj eatPart);

 private:
  // The scenes whose batter becomes a cake in the tray.
  static bool bakesCake(std::string_view scene) { return scene == "level7" || scene == "level9"; }

  Routine afterWater();
  Routine afterWhisk();
  void addPizzaRules();
  void addCandleRules();
  // The meal: every spot can be bitten once; the last bite takes what is left and ends the level.
  static void openBites(Obj spots);
  void takeBite(Obj spot, Obj spots, int bites);
  List<Obj> cheeseOnPizza() const { return plate->child(kRawPizza)->child(0)->children(); }

  Routine afterOven();
  void ovenArrives();
  // The cake leaves its tin (turning_out.cpp): after the chocolate, or after the creams of the cones are spread on it.
  Routine coneDone();
  Routine creamsOntoTheCake();
  Routine creamsIntoTheTin();
  Routine pourTheCreams(int layer, CreamPour how = {});
  Routine juicesIntoTheTin();
  Routine turnOutOfTheTin();
  // Where a bowl stands while it pours, tipped by `tip` degrees towards the tin with its lip resting on the tin's rim,
  // at the tin's left side (-1) or its right (1).
  Vec3 tippedAtTheRim(Obj bowl, float side, float tip) const;
  // Where a bowl is set down on the counter beside the mat, at the tin's left side (-1) or its right (1).
  Vec3 besideTheMat(float side) const;

  bool piped2_ = false;  // the second cone's pattern is done
  std::string scene_;    // the one this level was opened in, which replay opens again
};

class level9DragTool final : public CakeDragTool {
  CakeLevel& cake() const override { return *level9::instance; }
};

class level9Collider final : public ColliderOf<level9> {};

}  // namespace game
