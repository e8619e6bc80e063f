// A stage that only a scene starts: the crushed-ice machine, whose ice fills four ice-cream bowls.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

// While the machine is held, isMachineWorking is set, and level5::tickMachines() does the rest: it
// moves the bar, fades in the crushed ice and starts machineDone() at the end.
void SideSteps::addCrusherRules() {
  holdRows(
      level_, level_.rules(), named("machine"), [this] { machineWorkingFun(); }, [this] { machineWorkingStopFun(); });

  level_.slushMachine.addIceRules(level_.rules());
}

Routine SideSteps::machineIndi() {
  co_await seconds(0.5F);
  level_.pointAt(handle, 2.2F, 0);
  level_.handIndi->setPosition(handle->position() + Vec3{0.2F, 2});
  arm(level_.fridgeStage.btnFridge);
  arm(level_.machine);
  freeze(level_.machine, false);
  crushIce->play();
}

// Built anew for every call, so it keeps no state between press, release and finish; what must
// last lives in the members it is given.
Crank SideSteps::crusher() {
  return {level_, isMachineWorking, level_.machine, handle, machineSound, level_.iceFall, "machineAniN"};
}

void SideSteps::machineWorkingFun() {
  crusher().work();
}

void SideSteps::machineWorkingStopFun() {
  crusher().stop();
}

// The bar goes back to 0 before the first wait, because the other held machines fill the same bar
// and must find it empty.
Routine SideSteps::machineDone() {
  level_.statusSlider->setValue(0);
  level_.statusSlider->object()->hide();
  crusher().finish();
  co_await seconds(0.5F);
  slide(level_.machine, {3, -11.38F}, 0.7F);
  co_await seconds(0.5F);
  level_.start(level_.slushMachine.bowlIceBlink());
  level_.jarCounter = 0;
}

// After the wait the cone's resize, its slide and the grid's move all start together.
Routine SideSteps::decgridCome() {
  co_await seconds(0.5F);
  level_.slushMachine.icecreamCone->child(1)->show();
  resize(level_.slushMachine.icecreamCone, {1.2F, 1.2F, 0});
  slide(level_.slushMachine.icecreamCone, {0.03F, -0.92F});
  tween::moveTo(decGrid, {.position = level_.gridPos2->position(), .time = 0.5F, .ease = Ease::easeOutCubic});
}

}  // namespace game
