// The topped chocolate bakes on its plate while the button is held. Too much heat burns it; a panel then offers to try
// again or to go on with it as it is.
#include <utility>

#include "game/levels/roll_cake/roll_cake.h"

namespace game {

void level3::addBakingRules() {
  rules_.onHold(
      named("btnMachine3"),
      [this] {
        handIndi->hide();
        machine3WorkingFun();
      },
      [this] {
        handIndi->show();
        machine3StopWorkingFun();
      });
}

// The button is shown only while the sheet waits to bake, so that the racks before and the pin after never crowd it.
Routine level3::machine3BtnIndi() {
  co_await seconds(0.5F);
  oven.btnOven->show();
  pointAt(oven.btnOven, 1, 0);
  arm(oven.btnOven);
  freeze(oven.btnOven, false);
  oven.holdText->show();
  oven.barOven->show();
}

void level3::machine3WorkingFun() {
  oven.press();
}

void level3::machine3StopWorkingFun() {
  oven.release();
}

Routine level3::machine3Done() {
  oven.end();
  celebrate();
  co_await seconds(1.5F);
  bakeAccepted_ = true;
  skip();
}

Routine level3::mictureBurnt() {
  oven.end();
  burntLayer->show();
  burntParticle->play();
  oven.pointer->setLocalPosition({-2, 0});
  oven.burntPanel->show();
  burntSound->play();
  co_await seconds(1.5F);
}

void level3::retry() {
  if (!takeOnce(oven.burntPanel)) return;
  bakedLayer->setAlpha(0);
  burntLayer->hide();
  burntParticle->stop();
  start(machine3BtnIndi());
}

// The baked ending calls this by itself, and the burnt panel's button does; either way it counts once.
void level3::skip() {
  const bool offered = takeOnce(oven.burntPanel);
  if (!offered && !std::exchange(bakeAccepted_, false)) return;
  bakedLayer->setAlpha(kOpaque);
  for (const Obj cream : toppings.creamLayers) {
    cream->setAlpha(0);
    cream->child(0)->setAlpha(0);
  }
  for (const Obj grains : toppings.sugarLayer->children()) grains->setAlpha(0);
  for (const Obj grains : toppings.powderLayer->children()) grains->setAlpha(0);
  // The fruit is baked into the sheet: it stays, to be rolled up with its strip, and goes under the pin as the strip
  // does.
  for (const Obj fruit : toppings.newFrut) {
    if (fruit) fruit->get<SpriteRenderer>()->masking = Masking::outside;
  }
  choclateLayer->hide();
  oven.btnOven->hide();
  burntLayer->hide();
  machine3->child(1)->hide();
  burntParticle->stop();
  start(rolling.roolToolCome());
}

}  // namespace game
