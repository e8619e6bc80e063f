// The batter sets in the fridge, is turned out onto the baking plate in the tin's shape, and is rubbed flat.
#include "game/levels/roll_cake/roll_cake.h"

#include "game/recipe/hold.h"
#include "game/recipe/kitchen_calls.h"

namespace game {
namespace {

constexpr float kChilling = 0.002F;
constexpr Vec3 kBallToolPlace{4.73F, -0.17F};
constexpr Vec3 kBallGrowth{0.005F, 0.003F};
constexpr float kBallFlat = 2.57F;

}  // namespace

void level3::addFridgeRules() {
  fridgeStage.links = {.afterBowlIn = [this] { return secondSet.cutting.cuttingBoardCome(); },
                       .afterBowlOut = [this] { secondSet.jarsStage.jarsComeFun(); },
                       .afterTrayIn = [this] { return fridgeStage.fridgeBtnIndi(); },
                       .afterTrayOut = [this] { return bowl3Blink(); },
                       .bowlOffered = [this] { isToolDone = false; }};
  fridgeStage.addCarryRules(rules_, named("bowl3").when([this] { return !isBallTurn; }));
  rules_.onPress(named("bowl3").when([this] { return isBallTurn; }), [this](Obj item) {
    aimAt(machine3, 1);
    pulse(item, false);
  });
  rules_.onBegin(named("bowl3"), named("fridge"), [this] { start(fridgeStage.trayMoveInFridge(bowl3)); });
  rules_.onBegin(named("bowl3"), named("machine3"), [this] { putBallFun(); });
  // A bowl that reaches a fridge while the diner's kitchen runs goes into the kitchen's fridge.
  rules_.onBegin(
      named("bowl"), named("fridge"),
      [] {
        if (KitchenCalls* const kitchen = KitchenCalls::running()) {
          kitchen->hintHand()->hide();
          kitchen->putBowlInfridgeFun();
        }
      },
      TouchRules::Hand::kept);

  fridgeStage.addChillRules(rules_);
  workWhileHeld([this] {
    if (heldTick(*this, fridgeStage.isfridgeWorking, kChilling, {})) start(fridgeStage.fridge2Done());
  });

  // The spatula stands handle down on the counter; in the hand it turns blade down, its handle up out of the way of
  // the plate's face, as a spatula is held to smooth.
  constexpr float kBladeDown = 160;
  constexpr float kTurning = 0.2F;
  rules_.onPress(named("ballTool"), [this](Obj item) {
    aimAt(ball, 1);
    pulse(item, false);
    tween::rotateTo(item, Vec3{0, 0, kBladeDown}, kTurning);
  });
  rules_.onRelease(named("ballTool"), [this](Obj item) {
    stopAiming(ball);
    pulse(item, true);
    tween::rotateTo(item, Vec3{}, kTurning);
  });
  rules_.onStay(named("ballTool"), named("choclateBall"), [this] { ballRub(); });
}

Routine level3::fridgeCome3() {
  co_await seconds(0.8F);
  slide(batter.bowl, {-0.09F, -10.03F});
  slide(stove, kFirstSetPlaces.stoveGone);
  co_await seconds(0.8F);
  slideInWorld(fridgeStage.fridge, kFridgePlaces.forTray);
  co_await seconds(1);
  offer(bowl3);
  isToolDone = false;
}

Routine level3::bowl3Blink() {
  ball->setScale(1);
  bowl3->child(0)->show();
  bowl3->child(0)->setLocalPosition({0, -0.27F});
  slide(bowl3, {3.05F, 0.73F});
  co_await seconds(0.3F);
  slide(machine3, kFirstSetPlaces.ballPlate);
  offer(bowl3);
  isBallTurn = true;
}

void level3::putBallFun() {
  start(putBall());
}

Routine level3::putBall() {
  disarm(machine3);
  retire(bowl3);
  tableClips().play("putBall");
  dragSound->play();
  streamOf(batter.powder, 0)->play();
  co_await seconds(1.5F);
  streamOf(batter.powder, 0)->stop();  // it has done its turn; no stream runs on after its step
  celebrate();
  start(ballToolCoem());
}

Routine level3::ballToolCoem() {
  co_await seconds(0.5F);
  slide(ballTool, kBallToolPlace);
  slide(bowl3, {3.05F, -10.73F});
  offer(ballTool);
}

void level3::ballRub() {
  rubSound->keepPlaying();
  advanceBar(kChilling);
  streamOf(bowl2, 1)->play();
  ball->setScale(ball->scale() + kBallGrowth);
  if (ball->scale().y <= kBallFlat) return;

  isToolDone = true;
  disarm(ball);
  ball->hide();
  choclateLayer->show();
  disarm(ballTool);
  freeze(ballTool);
  slide(ballTool, kFirstSetPlaces.ballToolGone);
  celebrate();
  clearBar();
  rubSound->stop();
  streamOf(bowl2, 1)->stop();
  start(toppings.creamCome());
}

}  // namespace game
