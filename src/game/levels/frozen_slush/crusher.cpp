// A stage that only a scene starts: the crushed-ice machine, whose ice fills four ice-cream bowls.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

void level5::addCrusherRules() {
  holdRows(
      *this, rules_, named("machine"), [this] { machineWorkingFun(); }, [this] { machineWorkingStopFun(); });

  slushMachine.addIceRules(rules_);
}

Routine level5::machineIndi() {
  co_await seconds(0.5F);
  pointAt(handle, 2.2F, 0);
  handIndi->setPosition(handle->position() + Vec3{0.2F, 2});
  arm(fridgeStage.btnFridge);
  arm(machine);
  freeze(machine, false);
  crushIce->play();
}

Crank level5::crusher() {
  return {*this, isMachineWorking, machine, handle, machineSound, iceFall, "machineAniN"};
}

void level5::machineWorkingFun() {
  crusher().work();
}

void level5::machineWorkingStopFun() {
  crusher().stop();
}

Routine level5::machineDone() {
  statusSlider->setValue(0);
  statusSlider->object()->hide();
  crusher().finish();
  co_await seconds(0.5F);
  slide(machine, {3, -11.38F}, 0.7F);
  co_await seconds(0.5F);
  start(slushMachine.bowlIceBlink());
  jarCounter = 0;
}

Routine level5::decgridCome() {
  co_await seconds(0.5F);
  slushMachine.icecreamCone->child(1)->show();
  resize(slushMachine.icecreamCone, {1.2F, 1.2F, 0});
  slide(slushMachine.icecreamCone, {0.03F, -0.92F});
  tween::moveTo(decGrid, {.position = gridPos2->position(), .time = 0.5F, .ease = Ease::easeOutCubic});
}

}  // namespace game
