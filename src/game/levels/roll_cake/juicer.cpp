// Four times over, a plate of cut fruit goes into the juicer, which runs while its button is held, and the juice is
// poured into a cream bowl of its own. Then the spoon stirs each bowl.
#include "game/levels/roll_cake/roll_cake.h"

#include "game/frame/sound_bank.h"
#include "game/recipe/hold.h"

namespace game {
namespace {

constexpr float kJuicerRate = 0.002F;
constexpr float kStirStep = 0.0018F;
constexpr float kStirFade = 0.007F;
constexpr float kStirred = 0.98F;
constexpr int kStirringOrder = 43;
constexpr int kSpoonRestingOrder = 51;
constexpr float kSpoonTilt = 36;
constexpr int kBowlItemsCleared = 8;

}  // namespace

void level3::addJuicerRules() {
  juicing.addRows(rules_, tagged(kCreamZoneTag),
                  {.fruitIntoJug = [this] { fruitMoveFun(); },
                   .press = [this] { juicerAqkingFun(); },
                   .release = [this] { juicer2WorkingStopFun(); },
                   .pour = [this] { juicePourFun(); }});
  workWhileHeld([this] {
    if (!isJuicerWorking) return;
    if (heldTick(*this, isJuicerWorking, kJuicerRate, {juice}, {fruitsJug[fruitCounter]})) start(juicer2Done());
  });

  rules_.onPress(named("spoon"), [this](Obj spoon) {
    playHand("handiNidsmallBowls");
    pulse(spoon, false);
    spoon->setAngle(kSpoonTilt);
  });
  rules_.onRelease(named("spoon"), [this](Obj spoon) {
    stopTweens(allBowlItems);
    arrow->hide();
    handIndi->hide();
    pulse(spoon, true);
    spoon->setAngle(-kSpoonTilt);
    spoon->setOrder(kSpoonRestingOrder);
    mixSound->stop();
    for (int i = 0; i < kCreamBowls; ++i) mixParticlesS[i]->stop();
    start(&level3::stopItemsANi, spoon);
  });
  rules_.onStay(named("spoon"), tagged(kCreamZoneTag), [this](Obj, Obj bowl) {
    arrow->hide();
    spoonRub(bowl);
  });
  rules_.onEnd(named("spoon"), tagged(kCreamZoneTag), [](Obj, Obj bowl) {
    log::debug(bowl->name);
    for (int part = 0; part <= kStirSplashes; ++part) tween::stop(bowl->child(part));
    bowl->child(kBowlStream)->getAbove<ParticleSystem>()->stop();
  });
}

Routine level3::juicerCome() {
  co_await juicing.come();
  start(plateFruitBlink());
}

Routine level3::plateFruitBlink() {
  co_await juicing.plateComes();
  isToolDone = false;
}

Routine level3::fruitMove() {
  co_await juicing.fruitIntoJug();
  start(juicerIndi());
}

Routine level3::juicerIndi() {
  co_await juicing.offerButton();
}

void level3::juicerAqkingFun() {
  juicing.press();
}

void level3::juicer2WorkingStopFun() {
  juicing.release();
}

Routine level3::juicer2Done() {
  clearBar();
  co_await juicing.finish();
  itemDropCount = 0;
  start(bowlsSmallCome());
}

Routine level3::bowlsSmallCome() {
  co_await juicing.vesselComes(creamBowl[fruitCounter], kJuiceLayer, {-4.08F, -1.46F});
  isToolDone = false;
}

Routine level3::jarCome() {
  co_await juicing.vesselComes(jars[fruitCounter], 0, {-4.66F, -1.3F});
  isToolDone = false;
}

Routine level3::juicePour() {
  co_await juicing.pour();
  if (fruitCounter < FruitJuicer::kPlates) {
    start(plateFruitBlink());
  } else {
    slide(juicer, {4.59F, -11.48F});
    start(&level3::spoonCome);
  }
}

Routine level3::spoonCome() {
  SoundManager23::play(&SoundManager23::mixSpeakSound);
  co_await seconds(0.8F);
  for (int i = 0; i < kCreamBowls; ++i) slide(creamBowl[i], kCreamBowlRow[i]);
  slide(spoon, {-5.14F, -1.6F});
  co_await seconds(1);
  offer(spoon);
  armAll(creamBowl);
  isToolDone = false;
  mixtureCounter = 0;
}

void level3::spoonRub(Obj bowlTouched) {
  if (!mixSound->isPlaying()) {
    mixSound->play();
    spoon->setOrder(kStirringOrder);
  }
  const auto splashes = bowlTouched->child(kStirSplashes)->getAbove<ParticleSystem>();
  splashes->play();
  advanceBar(kStirStep);
  for (int k = kCreamLayer; k <= kMixedLayer; ++k) {
    const Obj layer = bowlTouched->child(k);
    // One bob at a time: a new one every report would pile up hundreds.
    if (tween::count(layer) == 0) {
      tween::punchPosition(layer, {.y = 0.05F, .time = 0.4F, .ease = Ease::linear, .loop = Loop::pingPong});
    }
    if (k == kMixedLayer) {
      layer->setAlpha(layer->alpha() + kStirFade);
      layer->setLocalPosition({});
    } else {
      layer->setAlpha(layer->alpha() - kStirFade);
    }
  }
  if (bowlTouched->child(kMixedLayer)->alpha() <= kStirred) return;

  for (int k = kCreamLayer; k <= kMixedLayer; ++k) tween::stop(bowlTouched->child(k));
  bowlTouched->child(kCreamLayer)->setAlpha(0);
  bowlTouched->child(kJuiceLayer)->setAlpha(0);
  bowlTouched->child(kMixedLayer)->setAlpha(kOpaque);
  bowlTouched->child(kMixedLayer)->setLocalPosition({});
  splashes->stop();
  isToolDone = true;
  disarm(bowlTouched);
  if (++mixtureCounter < kCreamBowls) return;

  retire(spoon);
  slide(spoon, {-5.14F, -11.6F});
  completion->play();
  burst();
  clearBar();
  mixSound->stop();
  for (int i = 0; i < kCreamBowls; ++i) mixParticlesS[i]->stop();
  stopTweens(allBowlItems);
  for (int i = 0; i < kBowlItemsCleared; ++i) allBowlItems[i]->hide();
  jarCounter = 0;
  start(slushMachine.hanger3Come());
}

}  // namespace game
