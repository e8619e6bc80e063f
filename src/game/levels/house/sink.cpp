/*
 * Takes the plates through a loop of scrubbing and rinsing, with the level's itemCount as the
 * index of the current plate throughout. plateCome brings a plate, plateRub hands over to the tap,
 * and nullDone raises the count and either starts plateCome again or leaves the sink. The lists of
 * plates, dirt and foam run in parallel, so one index must mean the same plate in all three.
 */
#include "game/levels/house/sink.h"

#include "game/levels/house/house.h"
#include "game/recipe/hold.h"

namespace game {

void DishWashing::addRules(TouchRules& rules) {
  rules.onPress(named("sponge3"), [this](Obj sponge) {
    level_.pointAt(platesW[level_.itemCount], 1);
    pulse(sponge, false);
    arm(platesW[level_.itemCount]);
  });
  rules.onRelease(named("sponge3"), [this](Obj sponge) {
    level_.handIndi->hide();
    pulse(sponge, true);
    disarm(platesW[level_.itemCount]);
  });
  rules.onStay(named("sponge3"), named("plateW"), [this] { plateRub(); });
  rules.pin(named("tap"));
  rules.onPress(named("tap"), [this] { nullWorking(); });
  rules.onRelease(named("tap"), [this] { nullWorkingStop(); });
}

Routine DishWashing::sinkCome() {
  co_await seconds(0.7F);
  // The counter is shared with other stages, so it is zeroed before it indexes platesW.
  level_.itemCount = 0;
  level_.table.tablePlates->hide();
  sinkBg->show();
  sponge3->show();
  co_await seconds(1);
  level_.start(plateCome());
}

Routine DishWashing::plateCome() {
  tween::moveTo(platesW[level_.itemCount],
                {.position = kPlaces.plate, .time = 0.9F, .ease = Ease::easeInCubic, .local = true});
  co_await seconds(1);
  offer(sponge3);
}

void DishWashing::plateRub() {
  const int plate = level_.itemCount;
  const bool done = level_.fill({.tool = sponge3,
                                 .target = platesW[plate],
                                 .sound = level_.rubSound,
                                 .stream = washBubbles,
                                 .rate = kRate,
                                 .fadesIn = {foamPlate[plate]},
                                 .fadesOut = {dustPlate[plate]}});
  if (!done) return;
  tween::moveTo(sponge3, {.position = kPlaces.sponge, .time = 0.5F, .ease = Ease::easeInCubic, .local = true});
  level_.CoinMove();
  level_.start(tabIndi());
}

Routine DishWashing::tabIndi() {
  level_.handIndi->show();
  level_.handIndi->setAngle(kTapHandAngle);
  level_.handIndi->setPosition(tab->position() + Vec3{0, 0.1F});
  co_await seconds(1);
  // The tap comes into use a second after the hand has pointed it out.
  arm(tab);
  freeze(tab, false);
}

void DishWashing::nullWorking() {
  level_.handIndi->hide();
  waterFall->play();
  waterSound->play();
  isNullWorking = true;
}

void DishWashing::nullWorkingStop() {
  // Letting go too early brings the hint back, and the rinse waits for the next press.
  level_.handIndi->show();
  waterFall->stop();
  waterSound->stop();
  isNullWorking = false;
}

// Rinses a little each frame of holding. At 0.0025 a frame, a bar going from 0 to 1 needs 400
// frames.
void DishWashing::tapTick() {
  if (!isNullWorking) return;
  if (heldTick(level_, isNullWorking, kRinseRate, {}, {foamPlate[level_.itemCount]})) {
    level_.clearBar();
    level_.start(nullDone());
  }
}

Routine DishWashing::nullDone() {
  // Cleared before the first wait, so tapTick returns at once from here on and doesn't start this
  // ending again.
  isNullWorking = false;
  level_.handIndi->hide();
  disarm(tab);
  freeze(tab);
  waterFall->stop();
  waterSound->stop();
  level_.celebrate();
  co_await seconds(1);
  tween::moveTo(platesW[level_.itemCount],
                {.position = kPlaces.plateGone, .time = 0.9F, .ease = Ease::easeInCubic, .local = true});
  co_await seconds(1);
  // After the first four plates the count is 1 to 4 and the next one comes; after the fifth it is
  // 5 and the sink closes.
  if (++level_.itemCount <= kPlates - 1) {
    level_.start(plateCome());
    co_return;
  }
  co_await seconds(1.5F);
  sinkBg->hide();
  sponge3->hide();
  level_.start(level_.decoration.decGridCome());
}

}  // namespace game
