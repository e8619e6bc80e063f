// The juicer, which only a scene starts: four times, a plate of fruit goes into the jug, the juicer is held, and the
// juice is poured into a small bowl.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {

void level5::addJuicerRules() {
  juicing.addRows(rules_, tagged(kSmallBowlTag),
                  {.fruitIntoJug = [this] { fruitMoveFun(); },
                   .press = [this] { juicerAqkingFun(); },
                   .release = [this] { juicer2WorkingStopFun(); },
                   .pour = [this] { juicePourFun(); }});
}

Routine level5::juicerCome() {
  co_await juicing.come();
  start(plateFruitBlink());
}

Routine level5::plateFruitBlink() {
  co_await juicing.plateComes();
}

Routine level5::fruitMove() {
  co_await juicing.fruitIntoJug();
  start(juicerIndi());
}

Routine level5::juicerIndi() {
  co_await juicing.offerButton();
}

void level5::juicerAqkingFun() {
  juicing.press();
}

void level5::juicer2WorkingStopFun() {
  juicing.release();
}

Routine level5::juicer2Done() {
  statusSlider->setValue(0);
  statusSlider->object()->hide();
  co_await juicing.finish();
  itemDropCount = 0;
  start(bowlsSmallCome());
}

Routine level5::bowlsSmallCome() {
  co_await juicing.vesselComes(creamBowl[fruitCounter], 1, {-4.08F, -1.46F});
}

Routine level5::jarCome() {
  co_await juicing.vesselComes(jars[fruitCounter], 0, {-4.66F, -1.3F});
}

Routine level5::juicePour() {
  co_await juicing.pour();
  if (fruitCounter < FruitJuicer::kPlates) {
    start(plateFruitBlink());
  } else {
    slide(juicer, {4.59F, -11.48F});
    start(spoonCome());
  }
}

}  // namespace game
