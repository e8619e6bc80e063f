// Chocolate streams from whichever machines the child holds, into the bowl under the grinder; then the grinder is held
// until the chocolate is crushed.
#include "game/levels/roll_cake/chocolate_machines.h"

#include "game/levels/roll_cake/roll_cake.h"

#include "game/recipe/hold.h"

namespace game {
namespace {

// Takes the chocolate from the pods to the crushed bowl in two held stages. Holding a pod moves
// the grinder and bowl2 under it and runs its stream; letting go shows the tick, which ends the
// choosing and leads to machineIndi. Holding the grinder then works through the Crank and heldTick
// until machineDone hands over to the level's stoveCome. choclateCounter carries the pod's number
// from the rules to the functions they call.
constexpr float kGrinding = 0.002F;

}  // namespace

void ChocolateMachines::addRules() {
  level_.rules().pin(tagged(level3::kChocolateMachineTag));
  level_.rules().onPress(tagged(level3::kChocolateMachineTag), [this](Obj item) {
    // The number indexes choclateMachines, machinePos and bowlPos alike, so the three lists must
    // keep the same order and length.
    choclateCounter = item->number();
    machineChocWorkingFun();
  });
  level_.rules().onRelease(tagged(level3::kChocolateMachineTag), [this](Obj item) {
    // Set again from the pod let go, so that its own stream stops even if another pod was pressed
    // in the meantime.
    choclateCounter = item->number();
    machineChocWorkingStopFun();
  });

  holdRows(
      level_, level_.rules(), named("machine"), [this] { machineWorkingFun(); }, [this] { machineWorkingStopFun(); });
  level_.workWhileHeld([this] {
    // The flag passed here is also the one grinder() gives its Crank, which ties the hold rows to
    // this tick.
    if (heldTick(level_, level_.isMachineWorking, kGrinding, {crushedChoclate})) level_.start(machineDone());
  });
}

Routine ChocolateMachines::choclateMachineComes() {
  co_await seconds(0.8F);
  slide(hanger1, level3::kFirstSetPlaces.rail);
  slide(level_.machine, level3::kFirstSetPlaces.grinder, 0.7F);
  slide(level_.bowl2, level3::kFirstSetPlaces.grinderBowl, 0.7F);
  co_await seconds(0.5F);
  level_.start(machineChocIndi());
  level_.chocolatesSelect->play();
}

Routine ChocolateMachines::machineChocIndi() {
  co_await seconds(0.5F);
  level_.choclateRub->play();
  level_.playHand("handIndiChoc");
  for (const Obj each : choclateMachines) {
    arm(each);
    freeze(each, false);
  }
}

void ChocolateMachines::machineChocWorkingFun() {
  level_.handIndi->hide();
  machineSound3->play();
  level_.machine->setLocalPosition(machinePos[choclateCounter]);
  level_.bowl2->setLocalPosition(bowlPos[choclateCounter]);
  const Obj chosen = choclateMachines[choclateCounter];
  streamOf(chosen, 1)->play();
  heartbeat(chosen, true);
}

void ChocolateMachines::machineChocWorkingStopFun() {
  machineSound3->stop();
  level_.tickBtn->show();
  // A chocolate is in the bowl: the hand shows the tick, the next thing to do, not the pods again.
  level_.handIndi->get<Animation>()->stop();
  level_.pointAt(level_.tickBtn, 1, 0);
  const Obj chosen = choclateMachines[choclateCounter];
  streamOf(chosen, 1)->stop();
  heartbeat(chosen, false);
}

void ChocolateMachines::tickChocPress() {
  if (!takeOnce(level_.tickBtn)) return;
  level_.handIndi->get<Animation>()->stop();
  level_.handIndi->hide();
  slide(hanger1, {1.89F, 12.25F});
  // The tick stays up while another pod is pressed, so a stream may still be running; every pod is
  // stopped, not just the one choclateCounter names.
  for (const Obj each : choclateMachines) {
    retire(each);
    streamOf(each, 1)->stop();
  }
  machineSound3->stop();
  // Holding a pod left the grinder and bowl at that pod's places, so both return to where
  // choclateMachineComes first put them.
  slide(level_.machine, level3::kFirstSetPlaces.grinder, 0.7F);
  slide(level_.bowl2, level3::kFirstSetPlaces.grinderBowl, 0.7F);
  level_.start(machineIndi());
}

// The hammer's ice stage can lead here too, through its afterBlow link, so the hand is shown,
// turned and placed here without relying on tickChocPress.
Routine ChocolateMachines::machineIndi() {
  co_await seconds(0.5F);
  level_.crushChoclate->play();
  level_.handIndi->show();
  level_.handIndi->setAngle(-67);
  level_.handIndi->setPosition(handle->position() + Vec3{-0.3F, 1});
  arm(level_.machine);
  freeze(level_.machine, false);
}

// A new Crank is built for each call, so whatever must last from work to stop to finish has to
// live in the objects passed to it.
Crank ChocolateMachines::grinder() {
  return {level_, level_.isMachineWorking, level_.machine, handle, machineSound, choclateFall, "machineAni2"};
}

void ChocolateMachines::machineWorkingFun() {
  grinder().work();
}

void ChocolateMachines::machineWorkingStopFun() {
  grinder().stop();
}

Routine ChocolateMachines::machineDone() {
  level_.machineDoneSound->play();
  level_.clearBar();
  level_.isJuicerWorking = false;
  grinder().finish();
  co_await seconds(0.5F);
  slide(level_.machine, {0.12F, -10.14F}, 0.7F);
  co_await seconds(0.5F);
  level_.start(level_.stoveCome());
}

}  // namespace game
