// The rainbow slush on its real scenes, opened at the step in question. The walkthroughs play it from end to end.
#include "game/levels/slush/slush.h"

#include <functional>
#include <limits>

#include "game/stages/slush_glass.h"
#include "scenes/catalogue.h"
#include "support/world_test.h"

namespace game {
namespace {

// Checks the slush level by opening a real scene from the catalogue, optionally at a given step,
// and reading back what is armed, on stage, filled, heard or paid. The helpers act as the child's
// finger: carry and holdTap press and move, and letGo lifts. count and runUntil repeat a report or
// a frame until a condition holds, so a test can state the exact length of a step. Tests that call
// a rule directly leave the pointer out, and so need no frames between reports.
constexpr Vec3 kServed{-1.5F, -1.2F};

class SlushTest : public WorldTest {
 protected:
  // The full catalogue is loaded, not one scene, because tests open several scenes by id and the
  // end panel leads to others.
  SlushTest() {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
  }

  void open(std::string_view scene = "sweets/slush", Routine (level1::*step)() = nullptr) {
    world().open(*scenes.byId(scene));
    // The instance is fetched again after every open, since a new scene brings its own level and
    // the former reference no longer serves.
    level = level1::instance;
    if (step) level->openWith(step);
    run(2);
  }

  // The first bottle is on offer.
  void openAtColours() {
    open();
    level->tickPress2();
    run(2);
  }

  // The cabinet of glasses stands beside the machine.
  void openAtGlasses(std::string_view scene = "sweets/slush") {
    open(scene, &level1::mixDone);
    run(2);
  }

  // Drops the glass at the machine, waits for it to settle and confirms it with the tick. The
  // cabinet must already be in, as after openAtGlasses.
  void chooseGlass(int number) const {
    carry(level->waffles[number], {-1, 0});
    letGo();
    run(0.5F);
    tap(decoManager3::instance->GridTickButton);
    run(0.6F);
  }

  static void holdTap(Obj slushTap, float time) {
    press(slushTap->position());
    run(time);
    letGo();
  }

  // Opens a category and takes one of its choices.
  void pick(int category, int choice) const {
    // The category number serves twice: as the name of its button and as the index of the grid
    // that the button opens. The pause between lets the grid arrive before its choice is tapped.
    const std::string name = std::to_string(category);
    tap(level->decoration.gridBtns->find(name));
    run(0.6F);
    tap(level->decoration.decGrids[category]->find(std::to_string(choice)));
  }

  // How often `report` has to be called for `done` to hold.
  static int count(const std::function<void()>& report, const std::function<bool()>& done) {
    int reports = 0;
    // The condition is tested before each report, so the result is 0 if it holds already. A
    // condition that never holds ends at 2000, which fails the caller's comparison instead of
    // looping for ever.
    for (; !done() && reports < 2000; ++reports) report();
    return reports;
  }
  static void runUntil(const std::function<bool()>& done) {
    count([] { frames(); }, done);
    // count gives up quietly at its cap, so the condition is tested once more to make a timeout
    // fail the test.
    EXPECT_TRUE(done());
  }

  // Leaves the item in the hand, so that a test can go on moving it or check what happens while it
  // is held.
  static void carry(Obj item, Vec3 to) {
    press(item->position());
    moveTo(to);
    frames(3);
  }
  // Lifts the finger where it is, so letting go adds no movement of its own.
  static void letGo() { release(pointer().position()); }
  static int coins() { return prefs().getInt("TotalCoins"); }
  static bool isArmed(Obj thing) { return thing->get<Shape>()->enabled(); }
  // Only the position is compared with the view: an item that is shown but has slid outside does
  // not count, nor does one whose edge alone still reaches in.
  static bool isOnStage(Obj thing) {
    return thing->shown() && world().camera().view().contains(thing->position().xy());
  }

  // Turns false once its level is gone, which the test of the end panel relies on.
  Ref<level1> level;
};

TEST_F(SlushTest, EachPourAndStirTakesItsNumberOfReports) {
  open();
  const Obj small = level->creamBowl[0];
  const auto finished = [&] { return !isArmed(small); };
  EXPECT_EQ(count([&] { level->mixturePourInsmallBowl(small); }, finished), 66);
  EXPECT_EQ(small->child(level1::kMixture)->scale(), Vec3(0.8F, 1, 0));

  // A finished pour disarms the bowl, so without arming it again the next count would stop at 0.
  arm(small);
  EXPECT_EQ(count([&] { level->creamPour(level->creams[0], small); }, finished), 164);

  arm(small);
  EXPECT_EQ(count([&] { level->spoonRub(small); }, finished), 140);
  EXPECT_EQ(small->child(level1::kCream)->alpha(), 0);

  arm(small);
  EXPECT_EQ(count([&] { level->mixturePourInIcereamBowl(small, level->icecreamBowls[0]); }, finished), 230);
  // Read only once, after all four steps, so the single coin is the total for the whole chain.
  EXPECT_EQ(coins(), 1);
}

TEST_F(SlushTest, TheBigBowlFillsOnlyTheBowlItIsOverAndFallsSilentAfterTheFourth) {
  open();
  carry(level->bowl, level->creamBowl[1]->position());
  // Taken with the big bowl already over its target, so the later comparison covers the whole pour
  // beside this neighbour.
  const Vec3 neighbour = level->creamBowl[2]->child(level1::kMixture)->scale();
  run(2);
  EXPECT_EQ(level->mixtureCounter, 1);
  EXPECT_EQ(level->creamBowl[2]->child(level1::kMixture)->scale(), neighbour);
  // The big bowl is still held over the full one here; the stream has to stop without a let-go.
  EXPECT_FALSE(level->pourParticle->isEmitting());

  // The finger stays down from bowl to bowl. Bowl 1 is full already, so its turn ends at once.
  for (const Obj small : level->creamBowl) {
    moveTo(small->position());
    runUntil([&] { return !isArmed(small); });
  }
  // Comes before letGo on purpose: the silence must follow from the fourth bowl being full, not
  // from the release.
  EXPECT_FALSE(level->pourParticle->isEmitting() || level->waterSound->isPlaying());
  letGo();
  run(2);
  EXPECT_FALSE(isOnStage(level->bowl));
}

TEST_F(SlushTest, TheBigBowlCanBeGrabbedByItsRim) {
  open();
  press(level->bowl->position() + Vec3{-1.9F, 0.8F});
  EXPECT_EQ(pointer().held(), level->bowl);
}

TEST_F(SlushTest, ClosingTheBigBannerRestartsOnlyAnUntouchedLevel) {
  open();
  // Moved by hand, which is not play: the level still counts as untouched, and the restart puts
  // the bowl back.
  level->bowl->setPosition({0, 3});
  level->bigBannerCross();
  run(2);
  EXPECT_TRUE(isNear(level->bowl->localPosition(), {-5.26F, -0.55F}));

  carry(level->bowl, level->creamBowl[3]->position());
  runUntil([&] { return level->mixtureCounter == 1; });
  letGo();
  level->bigBannerCross();
  run(2);
  // A restart would arm the small bowls again, so a filled one that stays disarmed shows that none
  // took place.
  EXPECT_FALSE(isArmed(level->creamBowl[3]));
}

TEST_F(SlushTest, TheCoinTotalIsReadAfreshAndStopsAtTheLargestInteger) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  prefs().setInt("TotalCoins", 7);
  open();
  EXPECT_EQ(level->TotalCoins->text, "7");
  // Changed behind the level's back, one below the limit: the first coin must add to this stored
  // value and not to the 7 read on opening, and the second must leave the total at the limit,
  // since a signed integer may not overflow.
  prefs().setInt("TotalCoins", kLargest - 1);
  level->CoinMove();
  level->CoinMove();
  EXPECT_EQ(coins(), kLargest);
  EXPECT_EQ(level->TotalCoins->text, std::to_string(kLargest));
}

TEST_F(SlushTest, AnItemGlidesHomeUnlessItIsFrozenOnTheWay) {
  open();
  const Vec3 home = level->bowl->position();
  carry(level->bowl, home + Vec3{7, 3});
  letGo();
  frames(11);
  // An exact comparison: the glide has to end on the home position itself and not merely close to
  // it.
  EXPECT_EQ(level->bowl->position(), home);

  // Let go farther away than before, about 12.4 from home instead of 7.6, and retired at once, so
  // the bowl is still under way when it is frozen.
  carry(level->bowl, home + Vec3{12, 3});
  letGo();
  retire(level->bowl);
  const Vec3 frozenAt = level->bowl->position();
  run(1);
  EXPECT_EQ(level->bowl->position(), frozenAt);
}

TEST_F(SlushTest, ABottlePoursOnlyIntoItsOwnBowlAndStopsWhenLetGo) {
  openAtColours();
  const Obj bottle = level->creams[0];
  carry(bottle, level->creamBowl[2]->position());
  run(0.5F);
  // The bottle was held over a bowl that is not its own, so nothing at all may have been poured.
  EXPECT_EQ(level->fillValue, 0);

  moveTo(level->creamBowl[0]->position());
  run(0.5F);
  EXPECT_TRUE(level->creamSound->isPlaying() && streamOf(bottle)->isEmitting());
  letGo();
  // Read right after the release; the bottle glides home during the wait below and must add
  // nothing on the way.
  const float poured = level->fillValue;
  frames(2);
  EXPECT_FALSE(level->creamSound->isPlaying() || streamOf(bottle)->isEmitting());
  run(1);
  EXPECT_EQ(level->fillValue, poured);
}

// No frame passes here, since the scene's streams also stop by themselves once they have nothing to pour into.
TEST_F(SlushTest, TheFourthBowlAndAReleasedBottleStopTheirStreamsAtOnce) {
  open();
  for (const Obj small : level->creamBowl) {
    count([&] { level->mixturePourInsmallBowl(small); }, [&] { return !isArmed(small); });
  }
  EXPECT_FALSE(level->pourParticle->isEmitting());

  const Obj bottle = level->creams[0];
  level->creamPour(bottle, level->creamBowl[0]);
  ASSERT_TRUE(streamOf(bottle)->isEmitting());
  // Goes straight to the rules and not through the pointer, so the stream can only have been
  // stopped by the release itself.
  level->rules().release(bottle);
  EXPECT_FALSE(streamOf(bottle)->isEmitting());
}

TEST_F(SlushTest, ASpoonThatGlidesHomeOverTheBowlsStirsNone) {
  openAtColours();
  level->tickPress3();
  run(2);
  carry(level->spoon, level->creamBowl[0]->position());
  letGo();
  // Short enough to look while the spoon is passing or has just passed the bowls, when a stir, its
  // sound or its particles would show.
  run(0.4F);
  EXPECT_EQ(level->creamBowl[2]->child(level1::kMixed)->alpha(), 0);
  EXPECT_FALSE(level->mixSound->isPlaying() || level->mixParticlesS[2]->isEmitting());
}

TEST_F(SlushTest, SkippingTheColoursActsOnceAndOnlyDuringThem) {
  open();
  // Pressed before the colours have begun, the tick must do nothing, so the spoon may not come.
  level->tickPress3();
  run(2);
  EXPECT_FALSE(isOnStage(level->spoon));

  level->tickPress2();
  run(2);
  carry(level->creams[0], level->creamBowl[0]->position());
  run(1);
  // Pressed in the middle of a pour, with the bottle still in the hand: the bottle has to leave
  // and the half-filled bar has to go back to 0.
  level->tickPress3();
  letGo();
  run(2);
  EXPECT_FALSE(isOnStage(level->creams[0]));
  EXPECT_EQ(level->fillValue, 0);

  carry(level->spoon, level->creamBowl[3]->position());
  runUntil([&] { return level->mixtureCounter == 1; });
  // By now one bowl has been stirred; if the tick acted a second time, this count would be lost.
  level->tickPress3();
  run(2);
  EXPECT_EQ(level->mixtureCounter, 1);
}

TEST_F(SlushTest, SkippingTheColoursEndsAPendingBottle) {
  open();
  level->tickPress2();
  // No frame lies between the two ticks, so the first bottle is still waiting to come in. It must
  // be called off, or it would turn up beside the spoon.
  level->tickPress3();
  run(3);
  EXPECT_FALSE(isOnStage(level->creams[0]) || isArmed(level->creams[0]));
  EXPECT_TRUE(isArmed(level->spoon));
}

TEST_F(SlushTest, AGlassLeftAstrayGoesWithTheCabinet) {
  openAtGlasses();
  // Put outside its place in the cabinet, so it leaves the stage only if each glass is sent away
  // and not just the cabinet.
  level->waffles[5]->setPosition({-7, 2});
  chooseGlass(3);
  EXPECT_EQ(decoManager3::instance->CurrentGlass->name, "3");
  EXPECT_FALSE(isOnStage(level->waffles[5]));
}

TEST_F(SlushTest, WhatWasMadeIsEatenInThreeBites) {
  openAtGlasses();
  chooseGlass(4);
  holdTap(level->tap[3], 2);
  // Two different taps run one after the other, which gives the two layers counted on the treat
  // further down.
  holdTap(level->tap[0], 5);
  run(1.2F);
  EXPECT_TRUE(isNear(level->CurrentGlass->position(), kServed));
  EXPECT_FALSE(isOnStage(level->tap[0]));

  const DecorationStage& decoration = level->decoration;
  pick(0, 2);
  // One choice from category 0 is not yet enough for the tick; it is there to be tapped only after
  // the stamp has been chosen and placed.
  EXPECT_FALSE(decoration.tickBtnDec->shown());
  pick(3, 1);
  tap(kServed - Vec3{0, 1});
  const Obj stamp = level->decoration.temp;
  tap(decoration.tickBtnDec);
  EXPECT_FALSE(decoration.tickBtnDec->shown());
  tap(decoration.decGrids[3]->find("0"));  // the grid is still on its way out
  const Obj treat = level->iceCreamEat;
  EXPECT_EQ(treat->find("front")->sprite()->name, "slush/glass_front_4");
  EXPECT_EQ(treat->child(0)->find("layers")->childCount(), 2);
  EXPECT_TRUE(decoration.dec1->shown() && stamp->shown());

  tap(treat);
  // Called directly because the button is hidden by now. Along with the tap that follows, it tries
  // to disturb a bite under way, and eatCount must still come out at 1.
  level->decoration.tickBtndecPress();  // a second tick must not offer the treat in mid-bite
  tap(treat);
  run(2.1F);
  EXPECT_EQ(level->eating.eatCount, 1);
  // The decorations do not go together: dec1 disappears with the first bite, while the stamp
  // outlasts all three.
  EXPECT_TRUE(!decoration.dec1->shown() && stamp->shown());

  tap(treat);
  run(2.1F);
  tap(treat);
  run(3.1F);
  EXPECT_TRUE(stamp->shown());  // stuck on the glass, it stays when the slush is gone
  EXPECT_FALSE(level->levelUp->shown());
  // The panel has to appear between 3.1 and 3.3 after the last bite begins, so it is looked for on
  // both sides of that moment.
  run(0.2F);
  EXPECT_TRUE(level->levelUp->shown());
  EXPECT_FALSE(isArmed(treat));
}

TEST_F(SlushTest, TheSecondGlassOpensOnceItsMachineIsInAndIsServedBesideTheFirst) {
  openAtGlasses("sweets/slush-twin");
  chooseGlass(4);
  press(level->tap[3]->position());
  runUntil([this] { return bool(level->CurrentGlass); });
  letGo();
  const Obj first = level->CurrentGlass;

  run(1.4F);
  // The taps are tried just before and just after the machine is in place: closed at 1.4, open by
  // 1.6. Opening them sooner would let the child pour while it still moves.
  EXPECT_FALSE(isArmed(level->tap2[0]) || isArmed(level->tap2[3]));
  run(0.2F);
  EXPECT_TRUE(isArmed(level->tap2[0]) && isArmed(level->tap2[3]));
  EXPECT_TRUE(level->handIndi->active());
  EXPECT_TRUE(isNear(level->hanger4->localPosition(), {0.97F, 0.75F}));

  holdTap(level->tap2[2], 7);
  run(1.2F);
  const Obj second = level->CurrentGlass2;
  // With a first glass present, the second is kept in CurrentGlass2 alone and does not replace it.
  EXPECT_EQ(level->CurrentGlass, first);
  EXPECT_TRUE(isNear(first->position(), kServed));
  EXPECT_TRUE(isNear(second->position(), {0, -0.4F}));
  EXPECT_NEAR(second->angle(), 157, 1e-3F);
  EXPECT_TRUE(second->child(0)->active() && !second->child(level1::kScopeChild)->active());
  // The hanger has moved by 3 across and 20 up from where it stood during the pour, which takes it
  // out of the view.
  EXPECT_TRUE(isNear(level->hanger4->localPosition(), {3.97F, 20.75F}));
  EXPECT_FALSE(isArmed(level->tap2[2]));
}

TEST_F(SlushTest, WithoutAFirstGlassTheSecondIsDecorated) {
  open("sweets/slush-twin", &level1::juiceMachineCome);
  holdTap(level->tap2[1], 7);
  run(1.2F);
  // Opened straight at the second machine, the level has no first glass, so the one just filled
  // takes both roles and is the one to decorate.
  EXPECT_EQ(level->CurrentGlass, level->CurrentGlass2);
  const Obj area = level->CurrentGlass->child(level1::kScopeChild);
  EXPECT_NEAR(area->angle(), 0, 1e-3F);
  pick(3, 0);
  EXPECT_TRUE(area->shown() && isArmed(area));
}

TEST_F(SlushTest, TheJuiceOpensInPlaceOfTheSmallBowls) {
  open("sweets/slush-juice");
  EXPECT_TRUE(isArmed(level->cutting.knife));
  EXPECT_FALSE(level->isSmallBowlTurn || isOnStage(level->creamBowl[0]));
}

TEST_F(SlushTest, EveryFruitTakesTwoCutsOfThreeArrowsAndTheLastOneStaysOnTheBoard) {
  open("sweets/slush-juice");
  CuttingStage& cutting = level->cutting;
  const List<Obj>& fruits = cutting.FruitList;
  // Reports the knife on a fruit's body directly, so that the reports can be counted without
  // steering along the arrows.
  const auto cut = [&](int fruit) { cutting.ArrowCollider(cutting.knife, fruits[fruit]->find("body")); };
  const Obj firstArrow = fruits[0]->child(1)->child(0);
  EXPECT_EQ(count([&] { cut(0); }, [&] { return firstArrow->sprite() == cutting.YellowArrow; }), 51);
  for (int fruit = 0; fruit < CuttingStage::kFruits; ++fruit) {
    const Obj body = fruits[fruit]->find("body");
    // Six arrows of 51 reports make 306 for a fruit. The first fruit has one arrow behind it from
    // the count above, so 255 are left.
    const int left = fruit == 0 ? 5 * 51 : 6 * 51;
    EXPECT_EQ(count([&] { cut(fruit); }, [&] { return !isArmed(body); }), left) << fruit;
  }
  EXPECT_FALSE(isArmed(cutting.knife));
  run(1);
  EXPECT_TRUE(isNear(fruits[0]->localPosition(), {0.36F, 1}));
  // The first fruit has gone to its own place, but the last one has no successor to make room for
  // and stays on the board.
  EXPECT_TRUE(isNear(fruits[4]->localPosition(), level1::kCuttingPlaces.onBoard));

  run(3);
  EXPECT_TRUE(isOnStage(level->juicer));
  EXPECT_FALSE(isOnStage(cutting.CuttingTray));
  EXPECT_EQ(coins(), 0);
}

TEST_F(SlushTest, TheHammerLeavesAsSoonAsTheIceIsCrushed) {
  open("sweets/slush-juice", &level1::hammerBlink);
  carry(level->ice.hammer, level->wrapper->position());
  runUntil([] { return coins() == 1; });
  run(0.45F);
  // The finger is never lifted in this test, so the hammer has to leave even while it is held.
  EXPECT_FALSE(isOnStage(level->ice.hammer));
}

TEST_F(SlushTest, TheFridgeTakes487FramesOverSeveralHolds) {
  open("sweets/slush-juice", &level1::fridgeBtnIndi);
  level->fridgeWorkingFun();
  frames(200);
  level->fridgeWorkingStopFun();
  frames(50);
  level->fridgeWorkingFun();
  // 200 frames of the first hold and 287 of the second make 487; the 50 frames between them, with
  // the fridge stopped, must not count.
  EXPECT_EQ(count([] { frames(); }, [&] { return !level->isfridgeWorking; }), 287);
}

TEST_F(SlushTest, TheCameraClearsTheControlsForAMoment) {
  open();
  const Obj camera = world().find("hud")->find("camera");
  tap(camera);
  // The button hides itself at the tap and is back shortly after, while exactly one picture has
  // been taken.
  EXPECT_FALSE(camera->shown());
  run(0.2F);
  EXPECT_TRUE(camera->shown());
  EXPECT_EQ(device.captures, 1);
}

TEST_F(SlushTest, TheEndPanelLeadsOnAgainAndHome) {
  // Pairs each button with the scene it must open. The replay leads to the scene being played,
  // here slush-twin.
  for (const auto& [button, scene] :
       {std::pair{"endNext", "sweets/doll-cake"}, {"endReplay", "sweets/slush-twin"}, {"endHome", "frame/selection"}}) {
    // Opened anew for every button, since following one closes the level.
    open("sweets/slush-twin");
    level->levelUpCall();
    run(3);
    tap(world().find(button));
    frames();
    // The old level must be gone as well, not just covered by the new scene.
    EXPECT_FALSE(level) << button;
    EXPECT_EQ(world().scene()->id, scene);
  }
}

}  // namespace
}  // namespace game
