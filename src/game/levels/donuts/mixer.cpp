// The batter bowl is the mixing machine. While its handle is held the bowl shakes, its whirls turn and the dough forms;
// letting go pauses it all, with the progress kept.
#include "game/frame/idle_motion.h"
#include "game/levels/donuts/donuts.h"

namespace game {
namespace {

constexpr float kHoldStep = 0.002F;
constexpr Vec3 kHintTurn{1.5F, 0, 20};
constexpr Vec3 kHintFromHandle{-0.5F, 0.3F};

}  // namespace

Hold level4::mixerHold() {
  return {*this, isMachineWorking, handle, machineSound, mixtureParticleF, {machine}};
}

void level4::spinWhirls(bool on) const {
  for (const int whirl : {kWhirl, kWhirl2}) machine->child(whirl)->enable<Rotate>(on);
}

void level4::onFrame() {
  if (!isMachineWorking) return;
  const float held = statusSlider->value();
  const Obj mix = machine->child(kMix);
  if (held > Hold::kDoneAbove) {
    mix->setAlpha(kOpaque);
    start(machineDone());
    return;
  }
  mix->setAlpha(held);
  advanceBar(kHoldStep);
}

// From now on the bowl is the machine, and takes no more pours.
Routine level4::machineIndi() {
  co_await seconds(0.5F);
  machine = batter.bowl;
  machine->name = "machineF";
  handIndi->show();
  handIndi->setRotation(kHintTurn);
  handIndi->setPosition(handle->position() + kHintFromHandle);
  arm(handle);
  freeze(handle, false);
}

void level4::machineWorkingFun() {
  mixerHold().press();
  tween::shakePosition(machine, {.x = 0, .y = 0.16F, .time = 0.4F, .ease = Ease::easeOutElastic, .loop = Loop::loop});
  spinWhirls(true);
}

void level4::machineWorkingStopFun() {
  mixerHold().release();
  tableClips().stop();
  handle->setScale(1);
  spinWhirls(false);
}

Routine level4::machineDone() {
  mixerHold().end();
  machineDoneSound->play();
  spinWhirls(false);
  handle->setScale(1);
  celebrate();
  co_await seconds(1);
  slide(machine, {0.65F, -10.59F});
  co_await seconds(0.5F);
  start(tableCome());
}

}  // namespace game
