#include "game/levels/roll_cake/roll_cake.h"

#include "game/recipe/hold.h"

namespace game {

level3::level3()
    : RecipeLevel({.showsInterstitial = false,
                   .next = "level4",
                   .replay = "level3",
                   .home = "Selection1",
                   .levelUpWait = 2.5F}) {
  openWith(shopping, &Shopping::basketCome);
  addFrameRules();
  // The second set's held machines come first in each frame.
  secondSet.addRules();
  shopping.addRules();
  addChocolateRules();
  addBatterRules();
  addWhiskingRules();
  addFridgeRules();
  addToppingRules();
  addBakingRules();
  rolling.addRules();
  addGlazeRules();
  addServingRules();
}

void level3::onStart() {
  instance = this;
  secondSet.serveSlushStage();
  RecipeLevel::onStart();
}

void level3::addFrameRules() {
  // Things that nothing asks for only wobble when they are touched.
  rules_.onPress(tagged(kShakeOnlyTag), [](Obj item) {
    tween::shakePosition(item, {.y = 0.16F, .time = 0.4F, .ease = Ease::easeOutElastic});
  });
}

void level3::onFrame() {
  for (const auto& work : heldMachines_) work();
  if (oven.isOvenWorking && statusSlider->value() <= Hold::kDoneAbove) bakedLayer->setAlpha(statusSlider->value());
  const OvenBake::Outcome outcome = oven.heat();
  if (outcome == OvenBake::Outcome::burnt) start(mictureBurnt());
  if (outcome == OvenBake::Outcome::baked) {
    bakedLayer->setAlpha(kOpaque);
    start(machine3Done());
  }
  oven.cool();
}

void level3::aimAt(Obj target, float handAbove, float angle) const {
  pointAt(target, handAbove, angle);
  arm(target);
}

void level3::stopAiming(Obj target) const {
  handIndi->hide();
  disarm(target);
}

}  // namespace game
