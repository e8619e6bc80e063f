// The bakery's steps as the fruit drink carries them: on a kitchen that holds all of their things, and on the scenes
// that open at them. The walkthroughs play those scenes from end to end.
#include <string>
#include <type_traits>

#include "art/covered_cake.h"
#include "art/cupcake.h"
#include "art/kitchen.h"
#include "art/shelf.h"
#include "game/frame/sound_bank.h"
#include "game/levels/fruit_drink/fruit_drink.h"
#include "game/levels/level_test.h"
#include "scenes/builders.h"
#include "scenes/props/counter.h"
#include "scenes/props/decoration.h"
#include "scenes/props/doll.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/shelf.h"
#include "scenes/sweets/cake_steps/cake_steps.h"

namespace game {
namespace {

using scenes::props::kParked;

constexpr Vec3 kParking{4.41F, -10.32F};

// Every thing that the bakery's steps touch, as a scene serving the level would lay it out.
void buildBakeryKitchen() {
  using namespace scenes;
  using namespace scenes::cake;
  const Kit kit = kitFor<level8DragTool, level8Collider>();
  const auto level = group(kStage, {.name = "level8"})->add<level8>();
  const props::Kitchen kitchen = props::kitchen(level);
  CakeSteps& bakery = level->bakery;
  backdrops(bakery);
  helper(bakery.shelf);
  Shelf shelf;
  for (int i = 0; i < 6; ++i) {
    shelf.things.push_back(art::shelf::item[i]);
    shelf.places.push_back({-2.5F + static_cast<float>(i), props::kUpperBoard});
    shelf.strewn.push_back({-4 + 1.6F * static_cast<float>(i), -2.8F, 0});
  }
  layOutShelf(bakery.shelf, kit, shelf);
  layOutBatter(*level, bakery.batter, kit, kitchen, art::covered_cake::bowlCheese, false);
  bakery.batter.bowl->setLocalPosition({-0.4F, -0.48F});  // where the shelf's end brings it
  level->jugJuicer = group(kStage, {.name = "jugJuicer", .at = {0, kParked}});
  group(level->jugJuicer, {});
  box(level->jugJuicer, {1, 1}, {}, Starts::off);
  level->bakery.juices.juicer = group(kStage, {.name = "juicer", .at = {3, kParked}});
  const Obj counter = level->tableItems->child(0);
  bakery.batter.plateCheez = sprite(counter, art::kitchen::plate, {.name = "plateCheez", .at = {4.41F, kParked}});
  bakery.batter.cheez =
      sprite(bakery.batter.plateCheez, art::covered_cake::cheese, {.name = "cheez", .at = {0, 0.25F}, .lift = 1});
  boxAround(bakery.batter.cheez, Starts::off);
  kit.item(bakery.batter.cheez, {});
  bakery.batter.bowl->child(BatterStage::kPowder2Layer)->hide();
  layOutTin(bakery, kit, art::cupcake::bigCream);
  const Obj coat = sprite(bakery.tray, art::covered_cake::coat, {.name = "coat", .lift = 6});
  coat->get<SpriteRenderer>()->masking = Masking::inside;
  sprite(coat, art::covered_cake::coat, {.name = "under"})->get<SpriteRenderer>()->masking = Masking::inside;
  props::pipingSpots(group(coat, {.name = "spots"}), {{0, 1}, {-0.8F, 0.7F}, {0.8F, 0.7F}, {0, 0.3F}}, 0.55F);
  coat->child(1)->setSiblingIndex(0);
  layOutOven(bakery, kit, kitchen, false);
  const Obj corner = group(kStage, {.name = "stoveCorner", .at = kForward});
  layOutStove(bakery, kit, kitchen, {.corner = corner, .place = corner, .pieces = art::covered_cake::chips});
  bakery.rubSound = audio(kitchen.sounds, {});
  bakery.finalCake = group(kStage, {.name = "finalCake", .at = {0.16F, kParked}});
  level->machineSound = loopingAudio(kitchen.sounds, {});
  props::decoration(level, {.toppings = {art::cupcake::sauceChoice, art::cupcake::topper, art::cupcake::topper},
                            .stamps = art::cupcake::stamp});
  for (Obj* topping : {&level->decoration.dec1, &level->decoration.dec2, &level->decoration.dec3}) {
    *topping = sprite(bakery.finalCake, {}, {.hidden = true});
  }
}

class FruitDrinkBakeryTest : public LevelTest<level8, 2000> {
 protected:
  // The kitchen goes by the name given: the bakery's steps take no notice of it.
  template <class Stage>
  void openAt(Routine (Stage::*step)(), const std::string& name = "level8") {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
    scenes.scenes.push_back({.id = "test/bakery", .name = name, .build = buildBakeryKitchen});
    world().open(*scenes.byId("test/bakery"));
    level = level8::instance;
    if constexpr (std::is_same_v<Stage, BatterStage>) {
      level->openWith(level->bakery.batter, step);
    } else if constexpr (std::is_same_v<Stage, ShelfStage>) {
      level->openWith(level->bakery.shelf, step);
    } else if constexpr (std::is_same_v<Stage, OvenStage>) {
      level->openWith(level->bakery.oven, step);
    } else if constexpr (std::is_same_v<Stage, StoveStage>) {
      level->openWith(level->bakery.stoveStage, step);
    } else {
      level->openWith(level->bakery, step);
    }
    run(3);
  }
  CakeSteps& bakery() const { return level->bakery; }
  static bool cheered() { return SoundManager23::Instance()->SpeakingSound->isPlaying(); }
  // Holds the tool over its target until the tool is put away.
  void pour(Obj tool, Obj target) {
    carry(tool, target->position() + Vec3{0, 0.8F});
    runUntil([&] { return isFrozen(tool); });
    letGo();
  }
};

// The batter goes on from the second powder or from the cheese, always through the milk, and the milk takes the
// cheese plate's place. No step of it cheers.
TEST_F(FruitDrinkBakeryTest, TheBatterGoesOnFromEitherThirdThingWithoutACheer) {
  for (const bool cheese : {false, true}) {
    SCOPED_TRACE(cheese ? "the cheese" : "the second powder");
    openAt(cheese ? &BatterStage::plateCheezCome : &BatterStage::powderCome2);
    prefs().setInt("TotalCoins", 0);
    const Obj third = cheese ? bakery().batter.cheez : bakery().batter.powder2;
    ASSERT_TRUE(isArmed(third));
    pour(third, bakery().batter.bowl);
    EXPECT_EQ(coins(), cheese ? 0 : 1);
    runUntil([&] { return isArmed(bakery().batter.milk); });
    EXPECT_FALSE(cheered());
    run(0.5F);
    EXPECT_EQ(bakery().batter.plateCheez->localPosition(), kParking);

    pour(bakery().batter.milk, bakery().batter.bowl);
    EXPECT_FLOAT_EQ(bakery().batter.milk->angle(), 360 - 60);
    run(2);
    drag(bakery().batter.egg->position(), bakery().batter.bowl->position() + Vec3{0, 0.8F});
    runUntil([&] { return isArmed(bakery().batter.sugar); });
    EXPECT_FALSE(cheered());
    EXPECT_EQ(coins(), cheese ? 1 : 2);
  }
}

// The three pours that this level renames are reached by nothing: carried to the bowl, the powder, the water and the
// sugar do not pour. Called, the water brings the cheese, and the sugar brings nothing.
TEST_F(FruitDrinkBakeryTest, TheRenamedPoursAreReachedByNothingAndTheSugarLeadsNowhere) {
  openAt(&BatterStage::bowlCome);
  const Obj powder = bakery().batter.powder;
  EXPECT_EQ(level->filling.powder, powder) << "the jug's powder and the bowl's are one";
  ASSERT_TRUE(isArmed(powder));
  carry(powder, bakery().batter.bowl->position() + Vec3{0, 0.8F});
  run(1);
  EXPECT_EQ(level->fillValue, 0);
  letGo();

  for (int i = 0; i < 164; ++i) level->powderPourFun22();
  EXPECT_FLOAT_EQ(powder->angle(), 360 - 70);
  run(2);
  for (int i = 0; i < 164; ++i) level->waterPourFun22();
  run(1);
  EXPECT_TRUE(isArmed(bakery().batter.cheez));
  EXPECT_FALSE(isArmed(bakery().batter.powder2));

  level->openWith(level->bakery.batter, &BatterStage::sugarCome);
  level->bigBannerCross();
  run(2);
  for (int i = 0; i < 164; ++i) level->sugarPourFun22();
  run(3);
  EXPECT_FALSE(isArmed(bakery().batter.grander));
  EXPECT_EQ(coins(), 3);
  EXPECT_FALSE(cheered());
}

// Whatever the scene's name, the whisk brings the tray; the batter poured into it brings the oven, and the tray, which
// never enters it, opens the door while it is held and comes back.
TEST_F(FruitDrinkBakeryTest, TheWhiskBringsTheTrayInEverySceneAndTheOvenNeverTakesIt) {
  for (const char* name : {"level8", "level4", "level7", "level10"}) {
    SCOPED_TRACE(name);
    openAt(&BatterStage::granderCome, name);
    pour(bakery().batter.grander, bakery().batter.bowlCollider);
    run(2.5F);
    EXPECT_EQ(bakery().tray->localPosition(), (Vec3{4.26F, -0.71F}));
    ASSERT_TRUE(isArmed(bakery().batter.bowl));
  }
  prefs().setInt("TotalCoins", 0);
  for (int i = 0; i < 163; ++i) bakery().batter.mixturePourInTray();
  EXPECT_EQ(coins(), 0);
  bakery().batter.mixturePourInTray();
  EXPECT_EQ(coins(), 1);
  EXPECT_EQ(bakery().tray->child(CakeSteps::kTrayBatter)->alpha(), kOpaque);
  EXPECT_FALSE(cheered());
  run(2);
  EXPECT_EQ(bakery().oven.Oven->localPosition(), (Vec3{3.77F, 0.04F}));
  const Obj tray = bakery().tray;
  ASSERT_TRUE(isArmed(tray));
  const Vec3 home = tray->position();
  const Obj door = bakery().oven.OvenDoor;
  for (int attempt = 0; attempt < 2; ++attempt) {
    carry(tray, bakery().oven.Oven->position());
    run(0.5F);
    EXPECT_LT(door->scale().y, 0) << "open while the tray is held";
    letGo();
    EXPECT_GT(door->scale().y, 0);
    run(1);
    EXPECT_EQ(tray->position(), home);
    EXPECT_TRUE(isArmed(tray));
  }
  EXPECT_FALSE(isArmed(bakery().oven.btnOven));
}

// The burnt panel that nothing shows stops the flavour machine's flag and sound.
TEST_F(FruitDrinkBakeryTest, TheBurntPanelStopsTheFlavourMachine) {
  openAt(&OvenStage::OvenCome);
  level->isMachineWorking = true;
  level->machineSound->play();
  level->start(bakery().oven.mixtureBurnt());
  run(0.1F);
  EXPECT_FALSE(level->isMachineWorking);
  EXPECT_FALSE(level->machineSound->isPlaying());
  EXPECT_TRUE(bakery().oven.burntPanel->shown());
  EXPECT_FALSE(level->statusSlider->object()->shown());
}

// Out of the oven, the tray leaves without a cheer as the door shuts, and the stove comes in to its own place.
TEST_F(FruitDrinkBakeryTest, TheTrayOutOfTheOvenBringsTheStoveWithoutACheer) {
  openAt(&OvenStage::OvenCome);
  level->start(bakery().oven.trayComeOut());
  run(0.8F);
  EXPECT_GT(bakery().oven.OvenDoor->scale().y, 0) << "the door has shut";
  EXPECT_FALSE(cheered());
  run(2.5F);
  EXPECT_LT(bakery().tray->localPosition().y, -5);
  EXPECT_EQ(bakery().stoveStage.stove->localPosition(), (Vec3{-1.69F, -0.53F}));
}

// The oil poured on its own leads to the stove's tap and the stirring; the stirred pan stays in sight, where it was.
TEST_F(FruitDrinkBakeryTest, TheOilAloneLeadsOnToTheStirringAndThePanStays) {
  openAt(&StoveStage::stoveCome);
  run(1);
  for (int i = 0; i < 164; ++i) bakery().stoveStage.oilPourFun();
  EXPECT_EQ(coins(), 1);
  run(1.6F);
  ASSERT_TRUE(isArmed(bakery().stoveStage.stove));
  tap(bakery().stoveStage.stove->child(StoveStage::kSwitch));
  run(1.2F);
  ASSERT_TRUE(isArmed(bakery().stoveStage.spoonD));
  for (int i = 0; i < 287; ++i) bakery().stoveStage.spoonDRUb(bakery().stoveStage.choclateChip);
  EXPECT_EQ(coins(), 2) << "the stirring is done on its 287th call";
  EXPECT_TRUE(bakery().stoveStage.choclateChip->shown());
  EXPECT_EQ(bakery().stoveStage.choclateChip->localPosition(), (Vec3{-0.63F, -0.1F}));
  EXPECT_FALSE(cheered());
  run(1.2F);
  EXPECT_TRUE(isArmed(bakery().stoveStage.spoonD2));
}

// The cone shows the coat but leaves the layer under it masked, and the decoration comes 1.2 + 0.4 + 0.4 s after the
// last spot, its grids half a second later.
TEST_F(FruitDrinkBakeryTest, TheConeRevealsOnlyTheCoatAndTheDecorationFollows) {
  openAt(&CakeSteps::coneCome);
  run(1);
  const Obj coat = bakery().tray->child(CakeSteps::kTrayCoat);
  const List<Obj> spots = coat->child(0)->children();
  ASSERT_EQ(spots.count(), 4);
  for (int i = 0; i < 3; ++i) bakery().coneApply(spots[i]);
  EXPECT_EQ(coat->get<SpriteRenderer>()->masking, Masking::none);
  EXPECT_EQ(coat->child(1)->get<SpriteRenderer>()->masking, Masking::inside);
  EXPECT_EQ(coins(), 1);
  EXPECT_FALSE(cheered());
  run(1.5F);
  EXPECT_FALSE(bakery().bgDec->shown());
  run(0.2F);
  EXPECT_TRUE(bakery().bgDec->shown());
  run(0.25F);
  EXPECT_FALSE(scenes::props::isOnStage(level->decoration.gridBtns));
  run(1);
  EXPECT_TRUE(scenes::props::isOnStage(level->decoration.gridBtns));
}

// A shelf thing that touches one of the knife's arrows goes to its own place, as if it had touched that; the sixth
// brings the bowl.
TEST_F(FruitDrinkBakeryTest, TheShelfTakesAThingThatTouchesAnArrowAndEndsWithTheBowl) {
  openAt(&ShelfStage::itemsPlaceBlinkCome);
  const Obj arrow = scenes::group(scenes::kStage, {.tag = CuttingStage::kFruitBodyTag, .at = {6, -3}});
  scenes::box(arrow, {0.6F, 0.6F});
  arrow->add<Body>();
  carry(bakery().shelf.itemP[2], arrow->position());
  run(1);
  letGo();
  EXPECT_FALSE(bakery().shelf.itemP[2]->shown());
  EXPECT_TRUE(bakery().shelf.itemsShadow[2]->shown());
  for (const int thing : {0, 1, 3, 4, 5}) {
    carry(bakery().shelf.itemP[thing], bakery().shelf.itemsShadow[thing]->position());
    run(1);
    letGo();
  }
  EXPECT_EQ(coins(), 1);
  EXPECT_FALSE(cheered());
  run(2.5F);
  EXPECT_TRUE(isArmed(bakery().batter.powder)) << "the bowl and the first powder have come";
}

class FruitDrinkVariantTest : public LevelTest<level8, 2000> {
 protected:
  void open(std::string_view scene) {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
    world().open(*scenes.byId(scene));
    level = level8::instance;
  }
  CakeSteps& bakery() const { return level->bakery; }
  static bool cheered() { return SoundManager23::Instance()->SpeakingSound->isPlaying(); }
};

// From the press touching the tin to the tin leaving and the cutting board coming: 5.5 s, without a cheer. The drink's
// fruit is then numbered from the order 41.
TEST_F(FruitDrinkVariantTest, TheShapesLeadToTheDrinksCuttingAfterFiveAndAHalfSeconds) {
  open("sweets/fruit-drink-shapes");
  run(2);
  ASSERT_TRUE(isArmed(bakery().shapes));
  const Vec3 tin = bakery().tray->localPosition();
  bakery().shapesMoveFun();
  run(5.45F);
  EXPECT_EQ(bakery().tray->localPosition(), tin);
  EXPECT_NE(level->cutting.sliceOrder, 41);
  EXPECT_FALSE(cheered());
  run(0.1F);
  EXPECT_EQ(level->cutting.sliceOrder, 41);
  EXPECT_TRUE(bakery().tray->child(CakeSteps::kTrayCream)->shown());
  EXPECT_LT(bakery().tray->localPosition().y, tin.y);
  runUntil([&] { return isArmed(level->cutting.fruitG[0]); });
  EXPECT_EQ(coins(), 0);
}

// Each filled bowl pays a coin and brings the rack back, live again 2.3 s later, with the tin beside it; the tick
// acts once, and the tin goes before the cupcake comes.
TEST_F(FruitDrinkVariantTest, EachFilledBowlBringsTheConesBackAndTheTickActsOnce) {
  open("sweets/fruit-drink-cones");
  run(3);
  const List<Obj>& cones = bakery().syringes.cones;
  ASSERT_TRUE(isArmed(cones[0]));
  bakery().syringes.jarCounter = 0;
  for (int i = 0; i < 164; ++i) bakery().syringes.coneCreamPour(cones[0], bakery().syringes.creamBowl[1]);
  EXPECT_EQ(coins(), 1);
  EXPECT_FALSE(cheered());
  EXPECT_TRUE(bakery().syringes.tickBtn4->shown());
  run(2.25F);
  EXPECT_FALSE(isArmed(cones[0]));
  EXPECT_FALSE(isArmed(bakery().syringes.creamBowl[1]));
  run(0.1F);
  EXPECT_TRUE(isArmed(cones[0]));
  EXPECT_TRUE(isArmed(bakery().syringes.creamBowl[1]));
  EXPECT_EQ(bakery().tray->localPosition(), (Vec3{4.06F, -1.17F}));
  EXPECT_EQ(bakery().syringes.hangerCone->localPosition(), (Vec3{-4.59F, -0.68F}));

  tap(bakery().syringes.tickBtn4);
  EXPECT_FALSE(bakery().syringes.tickBtn4->shown());
  bakery().syringes.tickPressCone();
  run(1.05F);
  EXPECT_LT(bakery().tray->localPosition().y, -1.17F) << "the tin leaves first";
  EXPECT_LT(bakery().cupCake->localPosition().y, -5);
  run(1);
  EXPECT_EQ(bakery().cupCake->localPosition(), (Vec3{0.14F, -0.85F}));
  run(1);
  EXPECT_TRUE(scenes::props::isOnStage(level->decoration.gridBtns));
  EXPECT_EQ(coins(), 1);
}

}  // namespace
}  // namespace game
