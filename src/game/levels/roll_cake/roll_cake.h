// The chocolate roll cake. Seven things are bought and carried home in a basket; chocolate is made with the machines
// and the grinder, stirred into a batter on the stove with powders, water, milk, an egg and sugar, chilled in the
// fridge, turned out and rubbed flat; creams, powder, sugar and fruit go on top; it is baked, rolled up three times,
// glazed, set in a cup, sprinkled and eaten. Beside the recipe the level has a second set of steps that scenes may
// start at: mixers, cream bowls, fruit, juice, crushed ice, slush, glitter and jars.
//
// The header is laid out by stage, as the source files are. Each stage file adds its own touch rules, and registers
// the per-frame work of its held machines, in the constructor's order.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/levels/roll_cake/chocolate_machines.h"
#include "game/levels/roll_cake/glaze_and_cups.h"
#include "game/levels/roll_cake/layout.h"
#include "game/levels/roll_cake/rolling.h"
#include "game/levels/roll_cake/second_set.h"
#include "game/levels/roll_cake/shopping.h"
#include "game/levels/roll_cake/toppings.h"
#include "game/recipe/crank.h"
#include "game/recipe/drag_tool.h"
#include "game/recipe/oven.h"
#include "game/recipe/recipe_level.h"
#include "game/recipe/stages/batter.h"
#include "game/recipe/stages/decoration.h"
#include "game/recipe/stages/fridge.h"
#include "game/recipe/stages/meal.h"

namespace game {

// A used tool is lifted, carried home high, `over` above its place and clear of the tops of the tools beside it, and
// let down onto its place from above, so that on the way it crosses neither the stove nor a neighbour.
void carryHome(Obj tool, Vec3 rest, float over = 3.2F, float time = kSlideTime);

class level3 final : public RecipeLevel, public RollCakeLayout {
 public:
  inline static Ref<level3> instance;
  static Ref<level3> Instance() { return instance; }

  level3();
  void onStart() override;
  void onFrame() override;

  // The end panel's ways on: this cake again, the donuts, and the hub of sweets.
  void GoTolevel3() { replay(); }
  void GoTolevel4() { Next(); }
  void GoToSelection() { home(); }

  // The frame (roll_cake.cpp).

  bool isToolDone = false;
  Ref<AudioSource> rubSound;
  Obj tickBtn;   // the chocolate machines', and the jars'
  Obj tickBtn2;  // the cream bowls'
  Obj tickBtn3;  // the toppings'
  Obj tickBtn4;  // the glaze's, and the glitter's
  Obj tickBtn6;  // the cups'
  Obj tickBtn7;  // the sprinkles'
  int itemCount = 0;
  int itemDropCount = 0;
  int jarCounter = 0;  // the cream, glaze, jar or bowl pressed last

  // Spoken lines, as each stage begins.
  Ref<AudioSource> buyItems;
  Ref<AudioSource> choclateRub;
  Ref<AudioSource> chocolatesSelect;
  Ref<AudioSource> crushChoclate;
  Ref<AudioSource> makeRools;
  Ref<AudioSource> putALlThingsInChoclatemix;
  Ref<AudioSource> stoveCook;
  Ref<AudioSource> machineDoneSound;

  // The held machines (roll_cake.cpp). Each stage that has one registers its frame's work with `workWhileHeld`.

  bool isJuicerWorking = false;
  bool isMachineWorking = false;

  // The kitchen, which the shop covers until the basket is home.
  Obj bgmixing;  // the kitchen's backdrop; its parent's children 2 and 3 are the shop's
  Obj table;     // the kitchen table; its parent's child 0 is the kitchen, child 1 the shop floor

  Shopping shopping{*this};

  // The grinder, and the chocolate bowl under it, which the later steps use too.
  Obj bowl2;  // the chocolate bowl
  Obj machine;
  ChocolateMachines chocolateMachines{*this};
  void tickChocPress() { chocolateMachines.tickChocPress(); }

  // The batter on the stove (batter.cpp): the chocolate first, then the batter stage, its tools brought on plates
  // to either side of the bowl. The egg is this level's own (whisking.cpp), and so is what follows the sugar.
  static const BatterStage::Entrances kBatterEntrances;
  BatterStage batter{*this,
                     kBatterPlaces,
                     {.pours = false,
                      .whisks = false,
                      .cracksEgg = false,
                      .firstLayer = kPowderLayer,
                      .entrances = &kBatterEntrances}};
  Obj stove;

  Routine stoveCome();
  void choclatePour();
  Routine itemsCome();
  Routine itemsDone();

  // The egg, the flame and the whisk (whisking.cpp).

  Ref<AudioSource> eggCrackSound;
  Ref<AudioSource> stoveSound;
  List<Obj> bowlItems;
  Ref<AudioSource> mixSound;
  Ref<ParticleSystem> mixParticle;
  Obj grander;  // the whisk
  Obj bowl3;    // the tin that the batter sets in

  void eggCrackFun();
  Routine eggCrack();
  Routine stoveBtnAni();
  void stoveOn();
  Routine granderCome();
  void granderRub();
  List<Obj> juicesOnTheBatter() const;
  Routine stoveDone();
  void mixPour2();

  // The fridge and the chocolate ball (fridge.cpp).

  // Its fridge is the one the jars' bowl goes into; the batter's tin goes in first.
  FridgeStage fridgeStage{*this, {batter.bowl, grander}, kFridgePlaces, {.trayLiftsFromWorld = true}};
  Obj machine3;  // the baking plate that the chocolate is turned out on, topped and baked
  Obj choclateLayer;
  bool isBallTurn = false;
  Obj ballTool;
  Obj ball;

  Routine fridgeCome3();
  Routine bowl3Blink();
  void putBallFun();
  Routine putBall();
  Routine ballToolCoem();
  void ballRub();

  ChocolateToppings toppings{*this};
  void tickPress3() { toppings.tickPress3(); }
  // After a cream or glaze bottle is put down, neither rack can be picked from for a moment.
  Routine stopItemsANi2();

  // Baking (baking.cpp).

  OvenBake oven{*this};  // its oven is machine3, its button btnMachine3
  Obj bakedLayer;
  Obj burntLayer;
  Ref<ParticleSystem> burntParticle;
  Ref<AudioSource> burntSound;

  Routine machine3BtnIndi();
  void machine3WorkingFun();
  void machine3StopWorkingFun();
  Routine machine3Done();
  Routine mictureBurnt();
  void retry();
  void skip();

  Rolling rolling{*this};

  GlazeAndCups glazeAndCups{*this};
  void tick4Press() { glazeAndCups.tick4Press(); }
  void tick6Press() { glazeAndCups.tick6Press(); }

  // Sprinkles and eating (serving.cpp): a grid of sprinkles of its own, stamped through the decoration stage.

  DecorationStage decoration{*this};  // its stamps, their pictures, the one chosen and the latest
  Obj decGrid;
  Obj Tickbtn6;
  Obj rollDec;
  Obj cakeEat;
  Vec3 decoratedPlate = kDecoratedPlate;  // where the plate is brought for the sprinkles, where a scene serves it
  MealStage eating{*this, cakeEat, {.treatTag = kTreatTag, .biteTime = 1.9F, .announced = true}};

  Routine decgridCome();
  void SelectIngredient();
  void SpawnIng(Vec3 at);
  void Tick7Press();
  void cakeEtacome() { eating.serve(rolling.plateRool); }

  // ---- The second set of steps, which the recipe does not start: a scene opens at one of them. ----

  SecondSet secondSet{*this};

  // Its buttons, as the scene binds them.
  void tickPress5() { secondSet.slushMachine.tickPress5(); }
  void tickPress4() { secondSet.jarsStage.tickPress4(); }
  void tickJarsPress() { secondSet.jarsStage.tickJarsPress(); }
  // Its fridge with a door is the level's.
  Routine fridgeCome() { return fridgeStage.fridgeCome(); }
  Routine fridgeCome2() { return fridgeStage.fridgeCome2(); }
  // A second after a jar, a glitter bottle, the spoon or the hammer is put down, nothing stirs, pours or sounds.
  Routine stopItemsANi(Obj released);

 private:
  void addFrameRules();
  void addBatterRules();
  void addWhiskingRules();
  void addFridgeRules();
  void addBakingRules();
  void addServingRules();

  // Each frame, the held machines are checked in the order that their stages register them.
  void workWhileHeld(std::function<void()> work) { heldMachines_.push_back(std::move(work)); }

  // The hand over a target and its shape on, as an item is picked up; and the reverse, as it is let go.
  void aimAt(Obj target, float handAbove, float angle = 0) const;
  void stopAiming(Obj target) const;
  // A pour of the stove's batter: into the bowl, with a coin.
  bool pourIntoBowl(Obj tool, Ref<AudioSource> sound, int streamChild, BowlChild layer, Vec3 rest);
  // A cream or glaze bottle in the hand, and put back in its rack.
  void holdBottle(Obj bottle, Obj over);
  void putDownBottle(Obj bottle, const List<Obj>& rack);
  // One report of a bottle over a layer, which takes the bottle's look as the bar fills. True once it is done.
  bool pourBottle(Obj bottle, Obj layer, const List<Obj>& rack, const List<Sprite>& looks);

  friend class SecondSet;
  friend class Shopping;
  friend class Rolling;
  friend class ChocolateToppings;
  friend class GlazeAndCups;
  friend class ChocolateMachines;

  std::vector<std::function<void()>> heldMachines_;
  bool bakeAccepted_ = false;  // skip counts once per bake
};

class level3DragTool final : public DragTool {
 private:
  RecipeLevel& level() const override { return *level3::instance; }
  float glideStep() const override { return 1; }
};

class level3Collider final : public ItemCollider {
  RecipeLevel& level() const override { return *level3::instance; }
};

}  // namespace game
