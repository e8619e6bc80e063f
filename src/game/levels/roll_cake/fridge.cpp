// The batter sets in the fridge, is turned out onto the baking plate as a ball, and is rubbed flat.
#include "game/levels/roll_cake/roll_cake.h"

#include "game/recipe/hold.h"

namespace game {
namespace {

constexpr float kChilling = 0.002F;
constexpr Vec3 kBallToolPlace{4.73F, -0.17F};
constexpr Vec3 kBallGrowth{0.005F, 0.003F};
constexpr float kBallFlat = 2.57F;

}  // namespace

void level3::addFridgeRules() {
  fridgeStage.links = {.afterBowlIn = [this] { return cutting.cuttingBoardCome(); },
                       .afterBowlOut = [this] { start(&level3::jarsCome2); },
                       .afterTrayIn = [this] { return fridgeBtnIndi(); },
                       .bowlOffered = [this] { isToolDone = false; }};
  const auto open = [this](bool opened) { fridgeStage.setDoorOpen(opened); };
  rules_.onPress(named("bowl3").when([this] { return !isBallTurn; }), [this, open](Obj item) {
    aimAt(fridgeStage.fridge, 1);
    pulse(item, true);
    open(true);
  });
  rules_.onRelease(named("bowl3").when([this] { return !isBallTurn; }), [this, open](Obj item) {
    stopAiming(fridgeStage.fridge);
    pulse(item, true);
    open(false);
  });
  rules_.onPress(named("bowl3").when([this] { return isBallTurn; }), [this](Obj item) {
    aimAt(machine3, 1);
    pulse(item, false);
  });
  rules_.onBegin(named("bowl3"), named("fridge"), [this] { start(fridgeStage.trayMoveInFridge(bowl3)); });
  rules_.onBegin(named("bowl3"), named("machine3"), [this] { putBallFun(); });

  rules_.pin(named("btnFridge"));
  rules_.onPress(named("btnFridge"), [this] {
    handIndi->hide();
    fridgeAqkingFun();
  });
  rules_.onRelease(named("btnFridge"), [this] {
    handIndi->show();
    fridge2WorkingStopFun();
  });
  workWhileHeld([this] {
    if (heldTick(*this, fridgeStage.isfridgeWorking, kChilling, {})) start(fridge2Done());
  });

  rules_.onPress(named("ballTool"), [this](Obj item) {
    aimAt(ball, 1);
    pulse(item, false);
  });
  rules_.onRelease(named("ballTool"), [this](Obj item) {
    stopAiming(ball);
    pulse(item, true);
  });
  rules_.onStay(named("ballTool"), named("choclateBall"), [this] { ballRub(); });
}

Routine level3::fridgeCome3() {
  co_await seconds(0.8F);
  slide(bowl, {-0.09F, -10.03F});
  slide(stove, kFirstSetPlaces.stoveGone);
  co_await seconds(0.8F);
  slideInWorld(fridgeStage.fridge, {4.08F, -1.47F});
  co_await seconds(1);
  offer(bowl3);
  isToolDone = false;
}

Routine level3::fridgeBtnIndi() {
  co_await seconds(0.5F);
  pointAt(fridgeStage.fridge, 1, 0);
  arm(fridgeStage.btnFridge);
  freeze(fridgeStage.btnFridge, false);
}

void level3::fridgeAqkingFun() {
  handIndi->hide();
  fridgeStage.isfridgeWorking = true;
  fridgeStage.fridgeSound->play();
  fridgeStage.fridgeParticle->play();
  rattle(fridgeStage.fridge, {0, 0.02F}, 0.3F);
}

void level3::fridge2WorkingStopFun() {
  fridgeStage.isfridgeWorking = false;
  fridgeStage.fridgeParticle->stop();
  fridgeStage.fridgeSound->stop();
  handIndi->show();
  tween::stop(fridgeStage.fridge);
}

Routine level3::fridge2Done() {
  fridgeStage.isfridgeWorking = false;
  tween::stop(fridgeStage.fridge);
  clearBar();
  disarm(fridgeStage.btnFridge);
  freeze(fridgeStage.btnFridge);
  celebrate();
  handIndi->hide();
  fridgeStage.fridgeSound->stop();
  fridgeStage.fridgeParticle->stop();
  co_await seconds(1.5F);
  start(trayComeOut());
}

Routine level3::trayComeOut() {
  disarm(fridgeStage.fridge);
  doorSound->play();
  handIndi->hide();
  fridgeStage.fridgeDoor->setScale({1, -0.7F, 0});
  dragSound->play();
  slide(bowl3, bowl3->position() + Vec3{0, 1}, 0.4F);
  co_await seconds(0.4F);
  resize(bowl3, {0.9F, 0.9F, 0});
  slide(bowl3, {-1.61F, 0.61F});
  co_await seconds(0.7F);
  fridgeStage.fridgeDoor->setScale({1, 1, 0});
  doorSound->play();
  celebrate();
  co_await seconds(1);
  slideInWorld(fridgeStage.fridge, {13.85F, -0.96F});
  start(bowl3Blink());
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
  streamOf(powder, 0)->play();
  co_await seconds(1.5F);
  streamOf(powder, 0)->stop();  // it has done its turn; no stream runs on after its step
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
  start(creamCome());
}

}  // namespace game
