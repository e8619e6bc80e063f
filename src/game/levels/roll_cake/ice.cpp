// Crushed ice: the hammer crushes the ice in the glass, and a bowl of crushed ice is poured into the slush machine's
// four tanks. A clip of the hammer can also lead on to the grinder.
#include "game/levels/roll_cake/roll_cake.h"

namespace game {
namespace {

constexpr float kHammerRest = 75;
enum GlassChild { kIce = 7, kIceChips = 8 };

}  // namespace

void level3::addIceRules() {
  rules_.onPress(named("hammer"), [this](Obj held) {
    pointAt(CurrentGlass, -0.3F, 0);
    pulse(held, false);
  });
  rules_.onRelease(named("hammer"), [this](Obj held) {
    handIndi->hide();
    pulse(held, true);
    spin(held, false);
    held->setAngle(kHammerRest);
    CurrentGlass->child(kIceChips)->get<ParticleSystem>()->stop();
    hammerSound->stop();
    start(&level3::stopItemsANi, held);
  });
  rules_.onStay(named("hammer"), named("ice"), [this] { hammerMoveFun(); });

  slushMachine.addIceRules(rules_);
}

Routine level3::machineCome() {
  co_await seconds(1);
  slide(bowlIce, kSlushPlaces.iceBowl);
  slide(machine, {-1.58F, -0.31F});
  co_await seconds(0.4F);
  trayIce->hide();
  trayIce2->show();
  slide(hammer, {3.92F, -1.51F});
  start(hammerBlink());
}

Routine level3::hammerBlink() {
  slide(hammer, {3.92F, -1.51F});
  co_await seconds(0.5F);
  offer(hammer);
  arm(CurrentGlass->child(kIce));
  isToolDone = false;
}

void level3::hammerMoveFun() {
  const Obj ice = CurrentGlass->child(kIce);
  if (!hammerSound->isPlaying()) spin(hammer, true);
  if (!fill({.tool = hammer,
             .target = ice,
             .sound = hammerSound,
             .stream = CurrentGlass->child(kIceChips)->get<ParticleSystem>(),
             .fadesOut = {ice},
             .rest = Vec3{4.55F, -11.25F}})) {
    return;
  }
  isToolDone = true;
  spin(hammer, false);
  hammer->hide();
  hammer->setAngle(kHammerRest);
  CurrentGlass->child(kIceChips)->hide();
  CoinMove();
  start(decGridCome());
}

Routine level3::hammerMove() {
  retire(hammer);
  tableClips().play("hammerAni");
  co_await seconds(0.5F);
  hammerSound->play();
  co_await seconds(1);
  hammerSound->stop();
  co_await seconds(0.8F);
  celebrate();
  slide(trayIce2, {-1.58F, -10.31F});
  co_await seconds(0.5F);
  start(machineIndi());
}

}  // namespace game
