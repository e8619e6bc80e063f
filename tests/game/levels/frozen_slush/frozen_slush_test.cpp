// The frozen slush on its real scene, opened at the step in question. The walkthroughs play it from end to end.
#include "game/levels/frozen_slush/frozen_slush.h"

#include <cmath>
#include <functional>

#include "art/slush.h"
#include "game/frame/heart_beat.h"
#include "game/frame/motion_helpers.h"
#include "game/stages/slush_glass.h"
#include "scenes/catalogue.h"
#include "scenes/props/hand.h"
#include "scenes/props/item.h"
#include "scenes/props/utensils.h"
#include "scenes/stage.h"
#include "support/world_test.h"

namespace game {
namespace {

class FrozenSlushTest : public WorldTest {
 protected:
  FrozenSlushTest() {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
  }

  // `before` sets the scene up as an earlier step would have left it.
  // `step` is the level's own, or one of its side steps'.
  template <class Step = Routine (level5::*)()>
  void open(Step step = nullptr, std::string_view scene = "sweets/frozen-slush",
            const std::function<void()>& before = {}) {
    world().open(*scenes.byId(scene));
    level = level5::instance;
    if (step) level->openAt(step);
    if (before) before();
    run(3);
  }

  // How often `report` has to be called for `done` to hold.
  static int count(const std::function<void()>& report, const std::function<bool()>& done) {
    int reports = 0;
    for (; !done() && reports < 3000; ++reports) report();
    return reports;
  }
  static bool isArmed(Obj thing) { return thing->get<Shape>()->enabled(); }
  static int coins() { return prefs().getInt("TotalCoins"); }
  static void hold(Obj button) { press(button->position()); }
  static void letGo() { release(pointer().position()); }
  static bool isFrozen(Obj item) { return item->get<DragTool>()->isStop; }
  static void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3F);
    EXPECT_NEAR(actual.y, expected.y, 1e-3F);
  }
  // Holds the item over the target, until `done` holds or a long while has passed. Returns the frames it took.
  static int holdOver(Obj item, Obj target, const std::function<bool()>& done) {
    press(item->position());
    moveTo(target->position());
    int held = 0;
    for (; !done() && held < 3000; ++held) frames();
    letGo();
    return held;
  }

  Ref<level5> level;
};

// The things that only the stages that no scene starts need, as small as the steps allow.
struct SideStageKit {
  // Five jars tagged "flower", each with a picture as child 0 and its stream as child 1, and a layer of each in the
  // bowl.
  static void jars(level5& level) {
    for (int i = 0; i < 5; ++i) {
      const Obj jar = scenes::sprite(
          scenes::kStage, {}, {.name = std::to_string(i), .tag = JarsStage::kJarTag, .at = {0, -10}, .order = 41});
      scenes::sprite(jar, {}, {.name = "picture"});
      scenes::particles(jar, {.loop = true});
      scenes::box(jar, {1, 1}, {}, scenes::Starts::off);
      jar->add<HeartBeatAnimationEffect>()->setEnabled(false);
      level.sideSteps.jars.push_back(scenes::props::draggable<level5DragTool, level5Collider>(jar, {.pulses = false}));
      level.sideSteps.jarsStage.juiceBowl.push_back(
          scenes::sprite(level.batter.bowl, {}, {.name = log::join("juice", i), .alpha = 0}));
    }
  }
  // The second batter's five layers that the grater takes away, and the one it makes.
  static void secondBatter(level5& level) {
    while (level.batter.bowlItems.count() < 12)
      level.batter.bowlItems.push_back(scenes::sprite(level.batter.bowl, {}, {.name = "second"}));
    level.batter.bowlItems.push_back(scenes::sprite(level.batter.bowl, {}, {.name = "grated", .alpha = 0}));
    scenes::animate(level.tableItems, scenes::props::stirring("granderAni", level.batter.grander));
  }
  // The cone with its four inner layers and cap, the pictures of the glasses for them, and four ice-cream bowls, each
  // with its stream as child 2.
  static void cone(level5& level) {
    level.slushMachine.icecreamCone = scenes::sprite(scenes::kStage, {}, {.name = "icecreamCone", .hidden = true});
    for (int child = 0; child < 5; ++child)
      scenes::sprite(level.slushMachine.icecreamCone, {}, {.name = log::join("part", child)});
    level.slushMachine.wafflesSprite = art::slush::glassChoice;
    level.slushMachine.capSprite = art::slush::cream;
    level.slushMachine.innerSprite1 = art::slush::slushTumbler;
    level.slushMachine.innerSprite2 = art::slush::slushTulip;
    level.slushMachine.innerSprite3 = art::slush::slushGlobe;
    level.slushMachine.innerSprite4 = art::slush::slushBubbles;
    for (int i = 0; i < 4; ++i) {
      const Obj bowl = scenes::group(scenes::kStage, {.name = log::join("iceCreamBowl", i)});
      scenes::group(bowl, {.name = "slush"});
      scenes::group(bowl, {.name = "front"});
      scenes::particles(bowl, {.loop = true});
      level.slushMachine.icecreamBowls.push_back(bowl);
    }
    level.slushMachine.tickBtn5 = scenes::group(scenes::kStage, {.name = "tickBtn5", .hidden = true});
    level.sideSteps.decGrid = scenes::group(scenes::kStage, {.name = "decGrid", .at = {12, 3}});
  }
};

TEST_F(FrozenSlushTest, AFruitTakesTwoCutsOfThreeArrowsAndRestsAtItsOwnPlace) {
  open();
  level->cutting.fCounter = 3;
  level->cutting.fruitPlace();
  const Obj fruit = level->cutting.FruitList[3];
  const Obj body = fruit->child(0);
  // Fifty-one reports light an arrow, and six arrows make the two cuts.
  EXPECT_EQ(count([&] { level->cutting.ArrowCollider(level->cutting.knife, body); }, [&] { return !isArmed(body); }),
            306);
  EXPECT_FALSE(fruit->child(1)->shown());
  run(1);
  EXPECT_EQ(fruit->scale(), Vec3(0.5F, 0.5F, 0.6F));
  EXPECT_EQ(level->cutting.counter, 1);
}

// A whole fruit that the child left lying elsewhere goes back into the crate as the crate leaves after the last cut,
// rather than being carried off at its distance from it, which can leave it in view.
TEST_F(FrozenSlushTest, TheCrateLeavesWithAFruitLeftLyingOutsideIt) {
  open();
  run(120);
  CuttingStage& cutting = level->cutting;
  const Obj stray = cutting.fruitG[1];
  const Vec3 cell = stray->localPosition();
  stray->setPosition({-3, 3, stray->position().z});
  cutting.counter = 3;
  cutting.fCounter = 3;
  cutting.fruitPlace();
  const Obj body = cutting.FruitList[3]->child(0);
  count([&] { cutting.ArrowCollider(cutting.knife, body); }, [&] { return !isArmed(body); });
  run(60);
  expectNear(stray->localPosition(), cell);
  EXPECT_GT(stray->position().x, 11);  // beyond the right edge of the widest screen
}

// The ice tray leaves the count at four; the batter still goes into all eight cups before the creams come.
TEST_F(FrozenSlushTest, TheIceCreamMachineFillsAllEightCups) {
  open();
  level->mixtureCounter = 4;
  level->start(level->machines.iceCreamMachineComes());
  run(3);
  ASSERT_TRUE(level->isSmallBowlTurn);
  for (int cup = 0; cup < level5::kCups; ++cup) {
    const Obj target = level->creamBowl[cup];
    EXPECT_EQ(count([&] { level->machines.mixturePourInsmallBowl(target); }, [&] { return !isArmed(target); }), 98);
    if (cup < level5::kCups - 1) {
      EXPECT_TRUE(isArmed(level->batter.bowl)) << cup;
    }
  }
  EXPECT_FALSE(isArmed(level->batter.bowl));
  run(2);
  EXPECT_TRUE(isArmed(level->machines.creams2[0]));
}

// Before its second turn the hammer is for the frozen tray, which breaks at the first touch although the touch goes on;
// only then is it for the wrapper.
TEST_F(FrozenSlushTest, OneBlowBreaksTheTrayBeforeTheHammerTurnsToTheWrapper) {
  open(&level5::trayIce2Come);
  const Obj hammer = level->ice.hammer;
  for (int frame = 0; frame < 300 && isFrozen(hammer); ++frame) frames();
  ASSERT_FALSE(isFrozen(hammer));
  press(hammer->position());
  EXPECT_TRUE(isArmed(level->ice.trayIce2));
  EXPECT_FALSE(isArmed(level->iceWrapper.wrapper));
  moveTo(level->ice.trayIce2->position());
  frames(20);
  EXPECT_TRUE(isFrozen(hammer));
  EXPECT_FALSE(isArmed(level->ice.trayIce2));
  letGo();
  run(3.5F);
  // The wrapper came once: the three cubes left the heap in the bowl once.
  EXPECT_EQ(level->bowlIce->child(0)->children().count(), 0);
  expectNear(level->ice.trayIce2->localPosition(), level5::kIcePlaces.trayGone);
  EXPECT_FALSE(level->ice.isHammerTurn2);

  level->ice.isHammerTurn2 = true;
  offer(hammer);
  press(hammer->position());
  EXPECT_TRUE(isArmed(level->iceWrapper.wrapper));
  EXPECT_FALSE(isArmed(level->ice.trayIce2));
  letGo();
  EXPECT_FALSE(isArmed(level->iceWrapper.wrapper));
}

TEST_F(FrozenSlushTest, TheTrayTakesTheStyleThatTouchesItAndItsTickActsOnce) {
  open(&Tray::gridTrayCome);
  run(2);
  level->itemCount = 0;  // as an earlier release left it
  level->tray.trayPlaceFun(level->tray.trays[2]);
  EXPECT_EQ(level->trayIce->sprite(), level->tray.traySprites[2]);
  EXPECT_EQ(level->ice.trayIce2->sprite(), level->tray.traySprites2[2]);
  run(1.1F);
  ASSERT_TRUE(level->tickBtn2->shown());

  level->tray.tryasBlinkFun();
  level->tick2Press();
  EXPECT_FALSE(level->tickBtn2->shown());
  level->tray.trayPlaceFun(level->tray.trays[1]);
  run(2);
  EXPECT_FALSE(level->tickBtn2->shown());
  EXPECT_FALSE(isArmed(level->tray.trays[0]) || isArmed(level->trayIce));
  level->tick2Press();
  run(3);
  EXPECT_TRUE(isArmed(level->sideSteps.jarsStage.jug2));
}

// The stick that touches the glass is the one it shows, whatever was picked up last; each tick acts once, and no stamp
// is chosen once the stamps are done.
TEST_F(FrozenSlushTest, TheGlassTakesTheStickThatTouchesItAndTheStampsEndForGood) {
  open(&Toppings::sticksCome, "sweets/frozen-slush", [this] {
    level->CurrentGlass = DecoManager2::instance->Glasses2[1];
    level->CurrentGlass->show();
  });
  const Obj glass = level->CurrentGlass;
  ASSERT_TRUE(isArmed(level->toppings.sticks[2]) && isArmed(glass));
  level->itemCount = 0;  // as an earlier release left it
  level->toppings.stickPlaceFun(level->toppings.sticks[2]);
  const Obj stick = glass->child(level5::kStickPicture);
  EXPECT_EQ(stick->sprite(), level->toppings.stickSprite[2]);
  run(1.1F);
  ASSERT_TRUE(level->toppings.tickBtn6->shown());
  // A second stick takes the first one's place, and the first is seen going back: its tile stands empty until it is.
  level->toppings.stickPlaceFun(level->toppings.sticks[3]);
  EXPECT_EQ(stick->sprite(), level->toppings.stickSprite[3]);
  const Ref<Graphic> firstTile = level->toppings.sticks[2]->get<Graphic>();
  EXPECT_EQ(firstTile->color.a, 0);
  run(1.1F);
  EXPECT_EQ(firstTile->color.a, 1);
  EXPECT_TRUE(level->toppings.tickBtn6->shown());

  level->toppings.sticksBlinkFun();
  level->tick6Press();
  run(1);
  EXPECT_FALSE(level->toppings.tickBtn6->shown() || isArmed(glass));
  for (const Obj each : level->toppings.sticks) EXPECT_FALSE(isArmed(each));
  EXPECT_EQ(level->decoration.scope, stick);

  level->toppings.decCount = 1;
  level->toppings.SelectIngredient();
  EXPECT_TRUE(isArmed(stick));
  level->toppings.SpawnIng(stick->position());
  EXPECT_TRUE(level->toppings.tickBtn7->shown());
  EXPECT_EQ(level->decoration.temp->parent(), stick);
  level->tick7Press();
  EXPECT_FALSE(level->toppings.tickBtn7->shown() || isArmed(stick));
  level->toppings.SelectIngredient();
  EXPECT_FALSE(isArmed(stick));
  run(1.1F);
  expectNear(glass->position(), {0.7F, -1});
  EXPECT_TRUE(level->decoration.gridBtns->shown());
}

// A pour that was half done when the colours were confirmed is forgotten, and the bottles do not come back.
TEST_F(FrozenSlushTest, TheColourTickForgetsAHalfDonePourAndEndsTheReoffer) {
  open(&Moulds::creamCome);
  run(2);
  level->jarCounter = 1;
  const Obj mould = level->basketCollider[2];
  count([&] { level->moulds.creamPour(level->moulds.creams[1], mould); }, [&] { return !isArmed(mould); });
  EXPECT_EQ(coins(), 1);
  ASSERT_TRUE(level->tickBtn->shown());
  for (int step = 0; step < 40; ++step) level->moulds.creamPour(level->moulds.creams[0], level->basketCollider[0]);
  ASSERT_GT(level->fillValue, 0);

  level->tickPress1();
  EXPECT_EQ(level->fillValue, 0);
  EXPECT_EQ(level->statusSlider->value(), 0);
  EXPECT_FALSE(level->statusSlider->object()->shown() || level->tickBtn->shown());
  run(3);
  for (const Obj bottle : level->moulds.creams) EXPECT_FALSE(isArmed(bottle));
  EXPECT_TRUE(isArmed(level->moulds.jug3));
}

TEST_F(FrozenSlushTest, HeldMachinesFinishOnlyAboveTheirMarkAndGoOnFromWhereTheyWereLetGo) {
  open(&Moulds::btnIndi1);
  level->hanger3->setPosition({3.27F, -0.46F});
  run(1);
  hold(level->moulds.btn1);
  frames(243);
  letGo();
  const float halfway = level->statusSlider->value();
  EXPECT_NEAR(halfway, 0.486F, 0.003F);
  frames(30);
  EXPECT_EQ(level->statusSlider->value(), halfway);

  hold(level->moulds.btn1);
  level->statusSlider->setValue(0.97F);
  frames(1);
  EXPECT_TRUE(level->moulds.isBtnWorking1);
  frames(1);
  EXPECT_FALSE(level->moulds.isBtnWorking1);
  for (const Obj mould : level->basketCollider) EXPECT_GE(mould->child(level5::kFrozen)->alpha(), 1);
  letGo();
}

TEST_F(FrozenSlushTest, TheColourMachineGrowsOnlyLayersThatAreNotFullYet) {
  open(&Machines::machineColorIndi5);
  level->machines.machine4->show();
  level->machines.machine4->setLocalPosition({1.75F, -0.02F});
  run(1);
  level->machines.colorMachine4[0]->setScale(0.98F);
  const float start = level->machines.colorMachine4[1]->scale().x;
  hold(level->machines.btnMachine5);  // the frame of the press is a held one too
  frames(10);
  letGo();
  EXPECT_EQ(level->machines.colorMachine4[0]->scale().x, 0.98F);
  EXPECT_NEAR(level->machines.colorMachine4[1]->scale().x, start + 11 * 0.00162F, 1e-4F);
}

// The mixer's three buttons, each held in turn: the chain points at the next one and ends, idle, after the third.
TEST_F(FrozenSlushTest, TheMixerButtonsWhipTheirLayersInTurnAndTheThirdEndsTheChain) {
  open(&SideSteps::btnIndi2, "sweets/frozen-slush-mixer", [this] {
    level->sideSteps.mixer.machineM->setLocalPosition({0.7F, -0.26F});
    level->sideSteps.mixer.machineM->setScale({0.9F, 0.9F, 0});
    level->sideSteps.mixer.mixtureBtn1->setAlpha(1);
    level->sideSteps.mixer.machineM->child(1)->setAlpha(1);
  });
  struct Button {
    Obj button;
    Obj incoming;
    List<Obj> outgoing;
  };
  const Button buttons[]{
      {level->sideSteps.mixer.btn2,
       level->sideSteps.mixer.mixtureBtn2,
       {level->sideSteps.mixer.mixtureBtn1, level->sideSteps.mixer.machineM->child(1)}},
      {level->sideSteps.mixer.btn3, level->sideSteps.mixer.mixtureBtn3, {level->sideSteps.mixer.mixtureBtn2}},
      {level->sideSteps.mixer.btn4, level->sideSteps.mixer.mixtureBtn4, {level->sideSteps.mixer.mixtureBtn3}}};
  for (const auto& [button, incoming, outgoing] : buttons) {
    ASSERT_TRUE(isArmed(button)) << button->name;
    EXPECT_TRUE(level->handIndi->shown());
    expectNear(level->handIndi->position(), button->position() + Vec3{0, 1});
    hold(button);  // the frame of the press is the first held one
    frames(485);
    EXPECT_GT(level->statusSlider->value(), 0.97F) << button->name;
    EXPECT_FALSE(isFrozen(button));
    frames(1);
    EXPECT_EQ(level->statusSlider->value(), 0);
    EXPECT_FALSE(level->statusSlider->object()->shown());
    EXPECT_GE(incoming->alpha(), 1);
    for (const Obj layer : outgoing) EXPECT_EQ(layer->alpha(), 0) << layer->name;
    // Done while still held: the button is frozen, so letting go asks nothing of the machine and the hand stays away.
    EXPECT_TRUE(isFrozen(button));
    letGo();
    EXPECT_FALSE(level->handIndi->shown());
    EXPECT_FALSE(isArmed(button));
    if (button == level->sideSteps.mixer.btn3) {
      expectNear(level->sideSteps.bowl2->localPosition(), {-2.73F, -11});  // on its way in with the last button
    }
    run(1.2F);
  }
  expectNear(level->sideSteps.bowl2->localPosition(), {-2.73F, -1.13F});
  expectNear(level->sideSteps.mixer.machineM->localPosition(), {0.72F, 0.52F});
  EXPECT_FALSE(level->sideSteps.mixer.mixtureBtn1->shown() || level->sideSteps.mixer.mixtureBtn2->shown() ||
               level->sideSteps.mixer.mixtureBtn3->shown());
  EXPECT_TRUE(level->sideSteps.mixer.mixtureBtn4->shown());
  run(3);
  EXPECT_FALSE(level->handIndi->shown());
  for (const Obj button : {level->sideSteps.mixer.btn2, level->sideSteps.mixer.btn3, level->sideSteps.mixer.btn4})
    EXPECT_FALSE(isArmed(button));
  EXPECT_EQ(coins(), 0);
}

// The second bowl is tipped and called back like a small bowl, but only once the batter bowl's turn has come.
TEST_F(FrozenSlushTest, TheSecondBowlTipsOnlyOnTheSmallBowlsTurn) {
  for (const bool turn : {false, true}) {
    open(&SideSteps::powderCome3, "sweets/frozen-slush-mixer", [this] {
      const Obj second = level->sideSteps.bowl2;
      second->setLocalPosition({-2.73F, -1.13F});
      scenes::group(second, {.name = "rim"});
      scenes::particles(second, {.loop = true});
      scenes::box(second, {2, 2});
      scenes::props::draggable<level5DragTool>(second, {.frozen = false});
      scenes::props::handClip(level->handIndi, "handiNidsmallBowls", {{-2.73F, 0}});
    });
    const Obj second = level->sideSteps.bowl2;
    const auto stream = second->child(1)->get<ParticleSystem>();
    level->isSmallBowlTurn = turn;
    second->enable<ScaleHelper2>();
    ASSERT_FALSE(level->handIndi->shown());

    press(second->position());
    EXPECT_NEAR(std::remainder(second->angle(), 360.0F), turn ? -65 : 0, 1e-3F) << turn;
    EXPECT_EQ(level->handIndi->shown(), turn);
    stream->play();
    letGo();
    EXPECT_EQ(stream->isEmitting(), !turn);
    EXPECT_EQ(second->angle(), 0);
    EXPECT_EQ(second->get<ScaleHelper2>()->enabled(), turn);  // a press switches it off
    EXPECT_FALSE(level->handIndi->shown());
  }
}

// The tick of the mixer's second bowl sends the bowl off in the world's frame, and starts the cutting again, once.
TEST_F(FrozenSlushTest, TheSecondBowlsTickStartsTheCuttingAgainOnce) {
  open(&SideSteps::btnIndi2, "sweets/frozen-slush-mixer");
  const Obj shelf = scenes::group(scenes::kStage, {.name = "shelf", .at = {1, 2}});
  level->sideSteps.bowl2->setParent(shelf);
  level->cutting.sliceOrder = 60;
  level->tickBtn2->show();
  level->sideSteps.tickPress2();
  EXPECT_FALSE(level->tickBtn2->shown());
  EXPECT_EQ(level->cutting.sliceOrder, level5::kFirstSliceOrder);
  run(2);
  expectNear(level->sideSteps.bowl2->position(), {-5.26F, -11.19F});
  EXPECT_TRUE(isArmed(level->cutting.fruitG[0]));

  level->cutting.sliceOrder = 60;
  level->sideSteps.tickPress2();
  EXPECT_EQ(level->cutting.sliceOrder, 60);
}

// The bowl goes into the fridge only if its pick-up opens the fridge, which a bowl tagged as a glass's does; then
// the fridge takes it away and the cutting begins.
TEST_F(FrozenSlushTest, TheBowlGoesIntoTheFridgeOnlyWhenItOpensIt) {
  for (const bool taggedAsAGlass : {true, false}) {
    open(&level5::fridgeCome, "sweets/frozen-slush", [&] {
      if (taggedAsAGlass) level->batter.bowl->tag = level5::kGlassTag;
      level->batter.bowl->setLocalPosition({-0.61F, -1.11F});
      level->batter.grander->setLocalPosition({4.08F, -1.47F});
    });
    expectNear(level->batter.grander->localPosition(), {2, -11.6F});
    expectNear(level->fridgeStage.fridge->position(), {4.08F, -1.47F});
    ASSERT_TRUE(isArmed(level->batter.bowl));
    press(level->batter.bowl->position());
    EXPECT_EQ(isArmed(level->fridgeStage.fridge), taggedAsAGlass);
    EXPECT_EQ(level->fridgeStage.fridgeDoor->scale() == Vec3(1, -0.7F, 0), taggedAsAGlass);
    moveTo(level->fridgeStage.fridge->position());
    frames(2);
    letGo();
    run(0.8F);
    EXPECT_EQ(level->fridgeStage.fridgeDoor->scale().y, 1);
    run(2);
    if (taggedAsAGlass) {
      expectNear(level->fridgeStage.fridge->position(), {13.85F, -0.96F});
      expectNear(level->batter.bowl->localPosition(), {13.77F, -0.64F});
      run(2);
      EXPECT_TRUE(isArmed(level->cutting.fruitG[0]));
    } else {
      expectNear(level->fridgeStage.fridge->position(), {4.08F, -1.47F});
      EXPECT_TRUE(isArmed(level->batter.bowl));
      EXPECT_FALSE(isArmed(level->cutting.fruitG[0]));
    }
    EXPECT_EQ(coins(), 0);
  }
}

// The tray in the fridge: its button chills while held and keeps the bar when let go; once full, the door opens, the
// tray comes out to its place and the fridge leaves with the door shut.
TEST_F(FrozenSlushTest, TheFridgeChillsTheTrayWhileItsButtonIsHeldAndHandsItBack) {
  open(&Tray::fridgeCome3, "sweets/frozen-slush", [this] { level->trayIce->show(); });
  FridgeStage& fridge = level->fridgeStage;
  level->start(fridge.trayMoveInFridge(level->trayIce));
  run(2);
  ASSERT_TRUE(isArmed(fridge.btnFridge));
  EXPECT_TRUE(level->handIndi->shown());
  hold(fridge.btnFridge);
  frames(100);
  EXPECT_TRUE(fridge.isfridgeWorking);
  letGo();
  const float kept = level->statusSlider->value();
  EXPECT_GT(kept, 0.1F);
  frames(30);
  EXPECT_EQ(level->statusSlider->value(), kept);
  EXPECT_FALSE(fridge.fridgeSound->isPlaying());

  hold(fridge.btnFridge);
  level->statusSlider->setValue(0.97F);
  frames(2);
  EXPECT_FALSE(fridge.isfridgeWorking);
  EXPECT_FALSE(isArmed(fridge.btnFridge));
  letGo();
  run(2);
  EXPECT_EQ(fridge.fridgeDoor->scale(), FridgeStage::kDoorOpen);
  run(3);
  expectNear(level->trayIce->localPosition(), level5::kFridgePlaces.trayOut);
  expectNear(fridge.fridge->position(), level5::kFridgePlaces.gone);
  EXPECT_EQ(fridge.fridgeDoor->scale(), FridgeStage::kDoorShut);
  EXPECT_EQ(coins(), 0);
}

// The fridge brings the bowl back and points at itself, and waits: its entry does nothing.
TEST_F(FrozenSlushTest, TheFridgeComesBackWithTheBowlAndWaits) {
  open(&level5::fridgeCome2);
  expectNear(level->batter.bowl->localPosition(), {4.3F, -1.64F});
  expectNear(level->fridgeStage.fridge->position(), {4.08F, -1.47F});
  EXPECT_TRUE(isArmed(level->fridgeStage.fridge));
  EXPECT_TRUE(level->handIndi->shown());
  expectNear(level->handIndi->position(), level->fridgeStage.fridge->position() + Vec3{0, 1});
  EXPECT_EQ(level->handIndi->angle(), 0);
  const Vec3 door = level->fridgeStage.fridgeDoor->scale();
  tap(level->fridgeStage.fridge);
  level->fridgeStage.doorOpenFun();
  run(5);
  EXPECT_EQ(level->fridgeStage.fridgeDoor->scale(), door);
  expectNear(level->batter.bowl->localPosition(), {4.3F, -1.64F});
  EXPECT_TRUE(level->handIndi->shown());
  EXPECT_TRUE(isArmed(level->fridgeStage.fridge));
}

// The door opens, the bowl comes out and the fridge leaves; any jar may be poured into the bowl, each pour a coin and
// the latest on top, until the tick sends the jars off and brings the grater back.
TEST_F(FrozenSlushTest, TheJarsFromTheFridgePourUntilTheirTick) {
  open(&level5::fridgeCome2, "sweets/frozen-slush", [this] { SideStageKit::jars(*level); });
  level->start(level->fridgeStage.doorOpen());
  EXPECT_FALSE(isArmed(level->fridgeStage.fridge) || level->handIndi->shown());
  EXPECT_EQ(level->fridgeStage.fridgeDoor->scale(), Vec3(1, -0.7F, 0));
  run(1.2F);
  expectNear(level->batter.bowl->localPosition(), {-0.65F, -1.37F});
  EXPECT_EQ(level->fridgeStage.fridgeDoor->scale(), Vec3(1, 1, 0));
  run(2.2F);
  expectNear(level->fridgeStage.fridge->position(), {13.85F, -0.96F});
  expectNear(level->sideSteps.jars[4]->localPosition(), {-6.04F, -1.58F});
  for (const Obj jar : level->sideSteps.jars) ASSERT_TRUE(isArmed(jar));

  for (const int jar : {1, 3}) {
    const int before = coins();
    const Obj layer = level->sideSteps.jarsStage.juiceBowl[jar];
    holdOver(level->sideSteps.jars[jar], level->batter.bowl, [&] { return coins() > before; });
    EXPECT_EQ(coins(), before + 1);
    EXPECT_GE(layer->alpha(), 1);
    EXPECT_EQ(layer->order(), 49);
    EXPECT_TRUE(level->tickBtn->shown());
    run(1.2F);
    for (const Obj each : level->sideSteps.jars) EXPECT_TRUE(isArmed(each));  // the poured one too
  }
  EXPECT_EQ(level->sideSteps.jarsStage.juiceBowl[1]->order(), 48);

  level->sideSteps.tickJarsPress();
  EXPECT_FALSE(level->tickBtn->shown());
  run(1.5F);
  expectNear(level->sideSteps.jars[4]->localPosition(), {-6.04F, -10.58F});
  expectNear(level->sideSteps.jars[0]->localPosition(), {6.17F, -10.8F});
  for (const Obj jar : level->sideSteps.jars) EXPECT_FALSE(isArmed(jar));
  expectNear(level->batter.grander->localPosition(), {4.08F, -1.47F});
  EXPECT_TRUE(isArmed(level->batter.grander));
  EXPECT_TRUE(level->granderTurn2);
}

// Once the grater has come back, rubbing the bowl grates the second batter and nothing else, earns a coin and ends.
TEST_F(FrozenSlushTest, TheSecondGratingTakesOnlyTheSecondBatterAndLeadsNowhere) {
  open(&SideSteps::granderCome2, "sweets/frozen-slush", [this] {
    SideStageKit::secondBatter(*level);
    level->batter.bowl->setLocalPosition({-0.61F, -1.11F});
  });
  ASSERT_TRUE(level->granderTurn2);
  for (int i = 0; i < 7; ++i) level->batter.bowlItems[i]->setAlpha(0.5F);
  press(level->batter.grander->position());
  moveTo(level->batter.bowlCollider->position());
  const Obj grated = level->batter.bowlItems[12];
  EXPECT_EQ(count([&] { frames(); }, [&] { return coins() == 1; }) > 0, true);
  EXPECT_GE(grated->alpha(), 1);
  for (int i = 7; i < 12; ++i) EXPECT_EQ(level->batter.bowlItems[i]->alpha(), 0) << i;
  for (int i = 0; i < 7; ++i) EXPECT_EQ(level->batter.bowlItems[i]->alpha(), 0.5F) << i;
  letGo();
  run(1);
  expectNear(level->batter.grander->localPosition(), {3.72F, -1.47F});
  EXPECT_NEAR(std::remainder(level->batter.grander->angle(), 360.0F), -51, 1e-3F);
  EXPECT_FALSE(isArmed(level->batter.grander) || isArmed(level->batter.bowlCollider));

  // Counted from nothing, as the steps leave the fill, the rub finishes on its 460th report.
  level->fillValue = 0;
  arm(level->batter.bowlCollider);
  EXPECT_EQ(count([&] { level->sideSteps.granderRub2(); }, [&] { return level->fillValue == 0 && coins() == 2; }), 460);
  run(3);
  EXPECT_FALSE(level->handIndi->shown());
}

// The chosen cone takes its own pictures and the place it was put on, and its tick shows a second later.
TEST_F(FrozenSlushTest, APlacedConeTakesItsOwnPicturesAndPlace) {
  for (const auto& [cone, place] : {std::pair{2, 3}, std::pair{0, 1}}) {
    open(&level5::wafferCome, "sweets/frozen-slush", [this] { SideStageKit::cone(*level); });
    const List<Sprite>* inner[]{&level->slushMachine.innerSprite1, &level->slushMachine.innerSprite2,
                                &level->slushMachine.innerSprite3, &level->slushMachine.innerSprite4};
    level->itemCount = cone;
    level->itemDropCount = place;
    level->start(level->slushMachine.wafflesPlace());
    const Obj placed = level->slushMachine.icecreamCone;
    EXPECT_TRUE(placed->shown());
    EXPECT_EQ(placed->name, std::to_string(cone));
    EXPECT_EQ(placed->sprite(), level->slushMachine.wafflesSprite[cone]);
    EXPECT_EQ(placed->child(4)->sprite(), level->slushMachine.capSprite[cone]);
    for (int layer = 0; layer < 4; ++layer) EXPECT_EQ(placed->child(layer)->sprite(), (*inner[cone])[cone]);
    EXPECT_EQ(placed->localPosition(), level->slushMachine.wafflesShadow[place]->localPosition());
    EXPECT_FALSE(isArmed(level->slushMachine.wafflesShadow[place]) || isArmed(level->slushMachine.waffles[cone]));
    EXPECT_FALSE(level->slushMachine.waffles[cone]->get<Graphic>()->enabled());
    run(0.9F);
    EXPECT_FALSE(level->slushMachine.tickBtn5->shown());
    run(0.2F);
    EXPECT_TRUE(level->slushMachine.tickBtn5->shown());
    EXPECT_EQ(level->tapCount, place);
  }
}

// The cone grows to the middle, and the grid comes to its place in the world's frame, quick at first.
TEST_F(FrozenSlushTest, TheConesDecorationGridComesToItsPlace) {
  open(&level5::wafferCome, "sweets/frozen-slush", [this] { SideStageKit::cone(*level); });
  level->slushMachine.icecreamCone->child(1)->hide();
  const Vec3 from = level->sideSteps.decGrid->position();
  const Vec3 to = level->gridPos2->position();
  level->start(level->sideSteps.decgridCome());
  run(0.45F);
  EXPECT_FALSE(level->slushMachine.icecreamCone->child(1)->active());
  frames(4);
  EXPECT_TRUE(level->slushMachine.icecreamCone->child(1)->active());
  run(0.25F);
  const float along = (level->sideSteps.decGrid->position() - from).length() / (to - from).length();
  EXPECT_GT(along, 0.8F);  // a steady move would be half way
  run(0.5F);
  expectNear(level->sideSteps.decGrid->position(), to);
  EXPECT_EQ(level->slushMachine.icecreamCone->scale(), Vec3(1.2F, 1.2F, 0));
  expectNear(level->slushMachine.icecreamCone->localPosition(), {0.03F, -0.92F});
}

// The second tap stage: its tick puts the glasses away and opens the taps; a tap runs alone, and the end closes them
// and takes the machine up, starting nothing.
TEST_F(FrozenSlushTest, TheSecondTapStageRunsOneTapAtATimeAndEndsIdle) {
  open(&level5::wafferCome, "sweets/frozen-slush", [this] { SideStageKit::cone(*level); });
  level->itemDropCount = 2;
  level->tickPress5();
  EXPECT_EQ(level->itemCount + level->itemDropCount, 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(isArmed(level->slushMachine.waffles[i]) || isArmed(level->slushMachine.wafflesShadow[i])) << i;
    EXPECT_FALSE(level->slushMachine.waffles[i]->get<Graphic>()->enabled() ||
                 level->slushMachine.wafflesShadow[i]->active())
        << i;
  }
  EXPECT_TRUE(level->slushMachine.waffles[2]->active());
  run(0.6F);
  expectNear(level->slushMachine.gridWaffles->localPosition(), {2.16F, -15.41F});
  EXPECT_TRUE(level->handIndi->shown());
  for (const Obj tap : level->slushMachine.tap) EXPECT_TRUE(isArmed(tap) && !isFrozen(tap));

  const auto running = [this](int tap) {
    return level->slushMachine.tap[tap]->get<RotateHelper>()->enabled() &&
           level->slushMachine.icecreamBowls[tap]->child(2)->get<ParticleSystem>()->isEmitting();
  };
  level->tapCount = 1;
  level->slushMachine.tapWorkingFun();
  level->tapCount = 3;
  level->slushMachine.tapWorkingFun();
  EXPECT_TRUE(running(3));
  EXPECT_FALSE(running(1));
  EXPECT_EQ(level->slushMachine.tap[1]->angle(), 135);
  EXPECT_TRUE(level->slushMachine.isTapWorking);
  EXPECT_EQ(level->slushMachine.icecreamCone->localPosition(), level->slushMachine.wafflesShadow[3]->localPosition());
  level->slushMachine.tapWorkingStopFun();
  EXPECT_FALSE(running(3) || level->slushMachine.isTapWorking);
  EXPECT_TRUE(level->handIndi->shown());

  const int before = coins();
  level->slushMachine.tapWorkingFun();
  level->start(level->slushMachine.tapDone());
  EXPECT_FALSE(running(3) || level->slushMachine.isTapWorking || level->handIndi->shown());
  for (const Obj tap : level->slushMachine.tap) EXPECT_TRUE(!isArmed(tap) && isFrozen(tap) && tap->angle() == 135);
  run(1.4F);
  expectNear(level->hanger3->localPosition(), {2.16F, 11.38F});
  run(2);
  EXPECT_FALSE(level->handIndi->shown());
  EXPECT_EQ(coins(), before);
}

}  // namespace
}  // namespace game
