/*
 * Takes the bowl into the fridge, out again and aside for the stove. Contact between bowl and
 * fridge starts putBowlInfridge; the shared stage carries the bowl in and comes back through
 * links.afterTrayIn to fridgeBtnIndi. fridgeDone ends the chilling and starts bowlComeOut, which
 * goes on to stoveWorkingCome2.
 */
#include "game/levels/kitchen/fridge.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Fridge::Fridge(levelFries& level)
    : stage(level, {level.bowl, noWhisk_}, {.trayInside = kPlaces.bowlInside, .doorOpen = kDoorOpen},
            {.doorOpensOnPress = false, .cheersAloud = true}),
      level_(level) {
  level.steps.fridgeCome = [this] { return fridgeCome(); };
  level.steps.fridgeDone = [this] { return fridgeDone(); };
  level.steps.stoveWorkingCome2 = [this] { return stoveWorkingCome2(); };
  stage.links.afterTrayIn = [this] { return fridgeBtnIndi(); };
  TouchRules& rules = level.rules();
  stage.addCarryRules(rules, named("bowl"));
  rules.onBegin(named("bowl"), named("fridge"), [this] { putBowlInfridgeFun(); });
}

Routine Fridge::fridgeCome() {
  co_await seconds(0.4F);
  slide(stage.fridge, kPlaces.fridge);
  slide(level_.bowl, kPlaces.bowlBeside);
  resize(level_.bowl, kBowlBesideScale);
  co_await seconds(1);
  offer(level_.bowl);
}

void Fridge::putBowlInfridgeFun() {
  level_.start(putBowlInfridge());
}

Routine Fridge::putBowlInfridge() {
  return stage.trayMoveInFridge(level_.bowl);
}

Routine Fridge::fridgeBtnIndi() {
  return stage.fridgeBtnIndi();
}

Routine Fridge::fridgeDone() {
  // Hides children 0 to 5 and leaves the bowl itself and its later children as they are. The bowl
  // must have at least six.
  for (int i = 0; i < kChilledChildren; ++i) level_.bowl->child(i)->hide();
  HeldMachines& machines = level_.machines;
  machines.isfridgeWorking = false;
  tween::stop(stage.fridge);
  level_.clearBar();
  retire(stage.btnFridge);
  level_.burst();
  SoundManager23::cheer();
  level_.completion->play();
  level_.handIndi->hide();
  machines.fridgeSound->stop();
  machines.fridgeParticle->stop();
  co_await seconds(1.5F);
  level_.start(bowlComeOut());
}

Routine Fridge::bowlComeOut() {
  disarm(stage.btnFridge);
  disarm(stage.fridge);
  level_.handIndi->hide();
  stage.setDoorOpen(true);
  level_.dragSound->play();
  // The same place and scale as in fridgeCome, so the bowl returns to where it was picked up. The
  // door opens before it moves and shuts 0.7 s later, leaving it time to pass.
  slide(level_.bowl, kPlaces.bowlBeside);
  resize(level_.bowl, kBowlBesideScale);
  co_await seconds(0.7F);
  stage.setDoorOpen(false);
  level_.completion->play();
  level_.burst();
  SoundManager23::cheer();
  co_await seconds(1);
  slide(stage.fridge, kPlaces.fridgeGone);
  co_await seconds(0.5F);
  stage.fridge->hide();
  level_.start(stoveWorkingCome2());
}

Routine Fridge::stoveWorkingCome2() {
  co_await seconds(0.5F);
  slide(level_.bowl, kPlaces.bowlAside);
  const List<Obj>& batches = level_.cutsParent;
  // The first batch's child count drives both, so the second needs at least as many children.
  for (int i = 0; i < batches[0]->childCount(); ++i) {
    batches[0]->child(i)->setOrder(kPanOrder);
    batches[1]->child(i)->setOrder(kPanOrder);
  }
  level_.start(level_.steps.stoveCome());
}

}  // namespace game::kitchen
