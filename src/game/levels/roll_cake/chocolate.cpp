// Chocolate streams from whichever machines the child holds, into the bowl under the grinder; then the grinder is held
// until the chocolate is crushed.
#include "game/levels/roll_cake/roll_cake.h"

#include "game/recipe/hold.h"

namespace game {
namespace {

constexpr float kGrinding = 0.002F;

}  // namespace

void level3::addChocolateRules() {
  rules_.pin(tagged(kChocolateMachineTag));
  rules_.onPress(tagged(kChocolateMachineTag), [this](Obj item) {
    choclateCounter = item->number();
    machineChocWorkingFun();
  });
  rules_.onRelease(tagged(kChocolateMachineTag), [this](Obj item) {
    choclateCounter = item->number();
    machineChocWorkingStopFun();
  });

  holdRows(
      *this, rules_, named("machine"), [this] { machineWorkingFun(); }, [this] { machineWorkingStopFun(); });
  workWhileHeld([this] {
    if (heldTick(*this, isMachineWorking, kGrinding, {crushedChoclate})) start(machineDone());
  });
}

Routine level3::choclateMachineComes() {
  co_await seconds(0.8F);
  slide(hanger1, kFirstSetPlaces.rail);
  slide(machine, kFirstSetPlaces.grinder, 0.7F);
  slide(bowl2, kFirstSetPlaces.grinderBowl, 0.7F);
  co_await seconds(0.5F);
  start(machineChocIndi());
  chocolatesSelect->play();
}

Routine level3::machineChocIndi() {
  co_await seconds(0.5F);
  choclateRub->play();
  playHand("handIndiChoc");
  for (const Obj each : choclateMachines) {
    arm(each);
    freeze(each, false);
  }
}

void level3::machineChocWorkingFun() {
  handIndi->hide();
  machineSound3->play();
  machine->setLocalPosition(machinePos[choclateCounter]);
  bowl2->setLocalPosition(bowlPos[choclateCounter]);
  const Obj chosen = choclateMachines[choclateCounter];
  streamOf(chosen, 1)->play();
  heartbeat(chosen, true);
}

void level3::machineChocWorkingStopFun() {
  handIndi->show();
  handIndi->get<Animation>()->play();
  machineSound3->stop();
  tickBtn->show();
  const Obj chosen = choclateMachines[choclateCounter];
  streamOf(chosen, 1)->stop();
  heartbeat(chosen, false);
}

void level3::tickChocPress() {
  if (!takeOnce(tickBtn)) return;
  handIndi->get<Animation>()->stop();
  handIndi->hide();
  slide(hanger1, {1.89F, 12.25F});
  for (const Obj each : choclateMachines) {
    retire(each);
    streamOf(each, 1)->stop();
  }
  machineSound3->stop();
  slide(machine, kFirstSetPlaces.grinder, 0.7F);
  slide(bowl2, kFirstSetPlaces.grinderBowl, 0.7F);
  start(machineIndi());
}

Routine level3::machineIndi() {
  co_await seconds(0.5F);
  crushChoclate->play();
  handIndi->show();
  handIndi->setAngle(-67);
  handIndi->setPosition(handle->position() + Vec3{-0.3F, 1});
  arm(machine);
  freeze(machine, false);
}

Crank level3::grinder() {
  return {*this, isMachineWorking, machine, handle, machineSound, choclateFall, "machineAni2"};
}

void level3::machineWorkingFun() {
  grinder().work();
}

void level3::machineWorkingStopFun() {
  grinder().stop();
}

Routine level3::machineDone() {
  machineDoneSound->play();
  clearBar();
  isJuicerWorking = false;
  grinder().finish();
  co_await seconds(0.5F);
  slide(machine, {0.12F, -10.14F}, 0.7F);
  co_await seconds(0.5F);
  start(stoveCome());
}

}  // namespace game
