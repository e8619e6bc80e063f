#include "game/levels/roll_cake/roll_cake.h"

#include "game/recipe/hold.h"

namespace game {
namespace {

constexpr int kBottleOrder = 63;
constexpr int kHeldBottleOrder = 68;
constexpr float kBottleScale = 0.4F;
constexpr float kHeldBottleScale = 0.5F;
constexpr float kColourLag = 0.1F;  // a cream or glaze shows only once the bar is past this

}  // namespace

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
  chocolateMachines.addRules();
  addBatterRules();
  addWhiskingRules();
  addFridgeRules();
  toppings.addRules();
  addBakingRules();
  rolling.addRules();
  glazeAndCups.addRules();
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

void level3::holdBottle(Obj bottle, Obj over) {
  jarCounter = bottle->number();
  pointAt(over, 1, 0);
  heartbeat(bottle, false);
  bottle->setOrder(kHeldBottleOrder);
  bottle->setScale(kHeldBottleScale);
}

void level3::putDownBottle(Obj bottle, const List<Obj>& rack) {
  armAll(rack, false);
  handIndi->hide();
  heartbeat(bottle, true);
  bottle->setOrder(kBottleOrder);
  bottle->setAngle(0);
  bottle->setScale(kBottleScale);
  streamOf(bottle)->stop();
  creamSound->stop();
  start(&level3::stopItemsANi2);
}

bool level3::pourBottle(Obj bottle, Obj layer, const List<Obj>& rack, const List<Sprite>& looks) {
  if (!creamSound->isPlaying()) {
    creamSound->play();
    bottle->setAngle(-180);
  }
  fillValue += (1 - fillValue) * 0.014F;
  showBar(fillValue);
  streamOf(rack[jarCounter])->play();
  layer->setSprite(looks[jarCounter]);
  layer->setAlpha(fillValue - kColourLag);
  if (fillValue < 0.9F) return false;

  armAll(rack, false);
  isToolDone = true;
  disarm(layer);
  const Obj picked = rack[jarCounter];
  retire(picked);
  // Quickly back to its place on the rack, so that it is not seen hanging on its way. A glaze bottle is lifted over
  // the bottles beside it, the sky clear above their rack; a cream bottle goes straight, under the shakers' shelf.
  constexpr float kBackToTheRack = 0.35F;
  constexpr float kOverTheOtherBottles = 2.5F;
  if (&rack == &glazeAndCups.colors) {
    carryHome(picked, toppings.creamPos[jarCounter], kOverTheOtherBottles, kBackToTheRack);
  } else {
    slide(picked, toppings.creamPos[jarCounter], kBackToTheRack);
  }
  bottle->setScale(kBottleScale);
  bottle->setAngle(0);
  clearBar();
  layer->setAlpha(0);
  layer->child(0)->setSprite(layer->sprite());
  layer->child(0)->setAlpha(kOpaque);
  celebrate();
  creamSound->stop();
  streamOf(bottle)->stop();
  CoinMove();
  return true;
}

Routine level3::stopItemsANi2() {
  co_await seconds(0.7F);
  armAll(toppings.creams);
  armAll(glazeAndCups.colors);
}

}  // namespace game
