// The cutting machine and its handle.
#include "game/levels/kitchen/cutting_machine.h"

#include <string>

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"
#include "game/recipe/verbs.h"

namespace game::kitchen {
namespace {

// Feeds three pieces through the machine, one round of routines for each. machineCome offers the
// piece at itemCount, dropping it runs putInMachine, and machineIndi then arms the handle, whose
// press and release run and pause the clip. machineDone counts the piece and either offers the
// next or sends the machine away. itemCount belongs to the kitchen and is used by other steps too,
// so it is put back to 0 before the next one starts.
constexpr Vec3 kMachineGone{-2.94F, -10.6F};
constexpr Vec3 kBoardGone{-0.21F, -10.76F};
constexpr Vec3 kHandAtHandle{-0.1F, 0.2F};
constexpr Vec3 kHandAtMachine{-1, 1};
constexpr float kHandTowardsHandle = 100;
constexpr float kMoveTime = 0.4F;
// The fries' plate waits under the chute's mouth, so that the cut fries slide out onto it, not onto the counter.
constexpr Vec3 kUnderChute{1.3F, -2.05F};

}  // namespace

CuttingMachine::CuttingMachine(levelFries& kitchen) : kitchen_(kitchen) {
  kitchen.steps.machineCome = [this] { return machineCome(); };
  kitchen.steps.machineDone = [this] { return machineDone(); };
  addRules();
}

void CuttingMachine::addRules() {
  levelFries& k = kitchen_;
  k.rules().onPress(tagged(kPieceTag), [this, &k](Obj piece) {
    k.handIndi->show();
    k.handIndi->setRotation({1, 1, kHandTowardsHandle});
    k.handIndi->setPosition(machine->position() + kHandAtMachine);
    arm(machine);
    pulse(piece, false);
  });
  k.rules().onRelease(tagged(kPieceTag), [this, &k](Obj piece) {
    k.handIndi->hide();
    disarm(machine);
    pulse(piece, true);
  });
  k.rules().onBegin(tagged(kPieceTag), named("machine"), [this] { putInMachineFun(); });
  k.rules().onPress(named("handle"), [this] { machineWorking(); });
  k.rules().onRelease(named("handle"), [this] { machineWorkingStop(); });
}

Routine CuttingMachine::machineCome() {
  levelFries& k = kitchen_;
  co_await seconds(0.5F);
  slide(machine, kPlace, kMoveTime);
  // The plate comes only for the fries, and only if it is not out yet. It starts at x = -2.94 +
  // 1.3 = -1.64 at its own height and slides to y = -0.6 - 2.05 = -2.65, under the chute.
  if (k.dish() == levelFries::Dish::fries && !k.fries.plateF->shown()) {
    const Obj plate = k.fries.plateF;
    plate->setPosition({kPlace.x + kUnderChute.x, plate->position().y, 0});
    plate->show();
    slide(plate, kPlace + kUnderChute, kMoveTime);
  }
  co_await seconds(0.5F);
  offer(k.peeling.potatosP[k.itemCount]);
}

void CuttingMachine::putInMachineFun() {
  kitchen_.start(putInMachine());
}

Routine CuttingMachine::putInMachine() {
  levelFries& k = kitchen_;
  const Obj piece = k.peeling.potatosP[k.itemCount];
  disarm(machine);
  disarm(piece);
  freeze(piece);
  slideInWorld(piece, potatoM->position(), kMoveTime);
  resize(piece, potatoM->scale(), kMoveTime);
  tween::rotateTo(piece, {.rotation = potatoM->localRotation(), .time = kMoveTime, .ease = Ease::linear});
  k.dragSound->play();
  // Longer than the 0.4 s of kMoveTime, so the piece has taken potatoM's place, size and angle
  // before the two are swapped. A shorter wait would show a jump.
  co_await seconds(0.5F);

  piece->hide();
  potatoM->show();
  // The speed is still 0 after the previous piece, and without this the clip would stand on its
  // first frame.
  machineAnimator->speed = 1;
  machineAnimator->play(kPieceGoesIn);
  k.start(machineIndi());
}

Routine CuttingMachine::machineIndi() {
  levelFries& k = kitchen_;
  co_await seconds(0.7F);
  arm(handle);
  freeze(handle, false);
  k.handIndi->show();
  k.handIndi->setRotation({0, 0, kHandTowardsHandle});
  k.handIndi->setPosition(machine->child(0)->position() + kHandAtHandle);
}

// Runs at each press of the handle. With itemCount 0 it shows cutsParent[0] and plays
// machineWork1; with itemCount 2, cutsParent[2] and machineWork3.
void CuttingMachine::machineWorking() {
  levelFries& k = kitchen_;
  k.cutsParent[k.itemCount]->show();
  machineAnimator->speed = 1;
  // Pressing again goes on with the piece's clip where it stopped.
  const std::string cutting = kCutting + std::to_string(k.itemCount + 1);
  if (!machineAnimator->isIn(cutting)) machineAnimator->play(cutting);
  tween::shakePosition(machine, {.y = 0.12F, .time = 0.6F, .loop = Loop::pingPong});
  isMachineWorking = true;
  machineSound->play();
  k.handIndi->hide();
  k.statusSlider->object()->hide();
}

// Zero speed holds the clip where it is instead of leaving it, which is what lets the next press
// find it with isIn and carry on.
void CuttingMachine::machineWorkingStop() {
  machineAnimator->speed = 0;
  isMachineWorking = false;
  tween::stop(machine);
  machineSound->stop();
  kitchen_.handIndi->show();
}

void CuttingMachine::machineDoneFun() {
  kitchen_.start(machineDone());
}

// The clip can end with the handle still held, so everything that machineWorking started is
// stopped here as well.
Routine CuttingMachine::machineDone() {
  levelFries& k = kitchen_;
  tween::stop(machine);
  isMachineWorking = false;
  machineSound->stop();
  machineAnimator->speed = 0;
  k.handIndi->hide();
  disarm(handle);
  freeze(handle);
  k.clearBar();
  k.completion->play();
  ++k.itemCount;
  SoundManager23::cheer();
  co_await seconds(0.4F);

  // Counts 1 and 2 offer the next piece; at 3 the board and the machine leave.
  if (k.itemCount < kPieces) {
    offer(k.peeling.potatosP[k.itemCount]);
    co_return;
  }
  co_await seconds(1);
  slide(k.cuttingBoard, kBoardGone, kMoveTime);
  slide(machine, kMachineGone, kMoveTime);
  co_await seconds(0.5F);
  k.itemCount = 0;
  k.start(k.dish() == levelFries::Dish::burger ? k.steps.meatDone() : k.steps.stoveWorkingCome());
}

}  // namespace game::kitchen
