// The cutting machine and its handle.
#include "game/levels/kitchen/cutting_machine.h"

#include <string>

#include "game/frame/sound_bank.h"

namespace game {
namespace {

constexpr Vec3 kMachineGone{-2.94F, -10.6F};
constexpr Vec3 kBoardGone{-0.21F, -10.76F};
constexpr Vec3 kHandAtHandle{-0.1F, 0.2F};
constexpr float kHandTowardsHandle = 100;
constexpr float kMoveTime = 0.4F;

}  // namespace

void CuttingMachine::addRules(TouchRules& rules) {
  rules.onPress(tagged(kPieceTag), [this](Obj piece) {
    level_.handIndi->show();
    level_.handIndi->setRotation({1, 1, kHandTowardsHandle});
    level_.handIndi->setPosition(machine->position() + Vec3{-1, 1});
    arm(machine);
    pulse(piece, false);
  });
  rules.onRelease(tagged(kPieceTag), [this](Obj piece) {
    level_.handIndi->hide();
    disarm(machine);
    pulse(piece, true);
  });
  rules.onBegin(tagged(kPieceTag), named("machine"), [this] { putInMachineFun(); });
  rules.pin(named("handle"));
  rules.onPress(named("handle"), [this] { machineWorking(); });
  rules.onRelease(named("handle"), [this] { machineWorkingStop(); });
}

Routine CuttingMachine::machineCome() {
  co_await seconds(0.5F);
  slide(machine, kPlace, kMoveTime);
  co_await seconds(0.5F);
  offer(pieces_[shared_.itemCount]);
}

Routine CuttingMachine::putInMachine() {
  const Obj piece = pieces_[shared_.itemCount];
  disarm(machine);
  disarm(piece);
  freeze(piece);
  slideInWorld(piece, potatoM->position(), kMoveTime);
  resize(piece, potatoM->scale(), kMoveTime);
  tween::rotateTo(piece, {.rotation = potatoM->localRotation(), .time = kMoveTime, .ease = Ease::linear});
  level_.dragSound->play();
  co_await seconds(0.5F);

  piece->hide();
  potatoM->show();
  machineAnimator->speed = 1;
  machineAnimator->play(kPieceGoesIn);
  level_.start(machineIndi());
}

Routine CuttingMachine::machineIndi() {
  co_await seconds(0.7F);
  arm(handle);
  freeze(handle, false);
  level_.handIndi->show();
  level_.handIndi->setRotation({0, 0, kHandTowardsHandle});
  level_.handIndi->setPosition(machine->child(0)->position() + kHandAtHandle);
}

void CuttingMachine::machineWorking() {
  shared_.cutsParent[shared_.itemCount]->show();
  machineAnimator->speed = 1;
  // Pressing again goes on with the piece's clip where it stopped.
  const std::string cutting = kCutting + std::to_string(shared_.itemCount + 1);
  if (!machineAnimator->isIn(cutting)) machineAnimator->play(cutting);
  tween::shakePosition(machine, {.y = 0.12F, .time = 0.6F, .loop = Loop::pingPong});
  isMachineWorking = true;
  machineSound->play();
  level_.handIndi->hide();
  level_.statusSlider->object()->hide();
}

void CuttingMachine::machineWorkingStop() {
  machineAnimator->speed = 0;
  isMachineWorking = false;
  tween::stop(machine);
  machineSound->stop();
  level_.handIndi->show();
}

Routine CuttingMachine::machineDone() {
  tween::stop(machine);
  isMachineWorking = false;
  machineSound->stop();
  machineAnimator->speed = 0;
  level_.handIndi->hide();
  disarm(handle);
  freeze(handle);
  level_.clearBar();
  level_.completion->play();
  ++shared_.itemCount;
  SoundManager23::cheer();
  co_await seconds(0.4F);

  if (shared_.itemCount < kPieces) {
    offer(pieces_[shared_.itemCount]);
    co_return;
  }
  co_await seconds(1);
  slide(shared_.cuttingBoard, kBoardGone, kMoveTime);
  slide(machine, kMachineGone, kMoveTime);
  co_await seconds(0.5F);
  shared_.itemCount = 0;
  if (links.next) level_.start(links.next());
}

}  // namespace game
