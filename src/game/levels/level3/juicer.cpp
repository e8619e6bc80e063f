// Four times over, a plate of cut fruit goes into the juicer, which runs while its button is held, and the juice is
// poured into a cream bowl of its own. Then the spoon stirs each bowl.
#include "game/levels/level3/level3.h"

#include "game/frame/sound_bank.h"
#include "game/recipe/hold.h"

namespace game {
namespace {

constexpr float kJuicerRate = 0.002F;
constexpr Vec3 kJugRest{-0.18F, 2.48F};
// The bar's step goes with kStirFade. A mixed layer that starts at alpha 0 needs about 140 reports
// to pass 0.98, which adds about 0.25 to the bar for one bowl and about 1.0 for four. Change one
// and the other has to follow.
constexpr float kStirStep = 0.0018F;
constexpr float kStirFade = 0.007F;
constexpr float kStirred = 0.98F;
constexpr int kStirringOrder = 43;
constexpr int kSpoonRestingOrder = 51;
constexpr float kSpoonTilt = 36;
constexpr int kBowlItemsCleared = 8;

}  // namespace

void level3::addJuicerRules() {
  rules_.onPress(named("plate2"), [this](Obj plate) {
    playHand("handIndiJuicerJug");
    arm(jugJuicer);
    pulse(plate, false);
  });
  rules_.onRelease(named("plate2"), [this](Obj plate) {
    stopAiming(jugJuicer);
    pulse(plate, true);
  });
  rules_.onStay(named("plate2"), named("jugJuicer"), [this] { fruitMoveFun(); });

  rules_.pin(named("juicer"));
  rules_.onPress(named("juicer"), [this] {
    handIndi->hide();
    juicerAqkingFun();
  });
  rules_.onRelease(named("juicer"), [this] {
    handIndi->show();
    juicer2WorkingStopFun();
  });
  // The press and release rules only switch the juicer on and off; the progress is made here, and
  // only while the flag is set. When heldTick reports the end, juicer2Done takes over.
  workWhileHeld([this] {
    if (!isJuicerWorking) return;
    if (heldTick(*this, isJuicerWorking, kJuicerRate, {juice}, {fruitsJug[fruitCounter]})) start(juicer2Done());
  });

  rules_.onPress(named("jugJuicer"), [this](Obj jug) {
    playHand("handIndiJar");
    arm(creamBowl[fruitCounter]);
    pulse(jug, false);
  });
  rules_.onRelease(named("jugJuicer"), [this](Obj jug) {
    stopAiming(bowl);
    pulse(jug, true);
    disarm(creamBowl[fruitCounter]);
  });
  rules_.onStay(named("jugJuicer"), tagged(kCreamZoneTag), [this] { juicePourFun(); });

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
  // The spoon can leave a bowl while it is still held, so the release rule alone is not enough to
  // bring that bowl to rest. The loop includes kStirSplashes itself.
  rules_.onEnd(named("spoon"), tagged(kCreamZoneTag), [](Obj, Obj bowl) {
    log::debug(bowl->name);
    for (int part = 0; part <= kStirSplashes; ++part) tween::stop(bowl->child(part));
    bowl->child(kBowlStream)->getAbove<ParticleSystem>()->stop();
  });
}

// Built afresh at each call from the level's current members. Press, release and end all go
// through this one description, so what the press starts and what the others stop can't drift
// apart.
Hold level3::juicerHold() {
  return {.level = *this,
          .working = isJuicerWorking,
          .button = juicer,
          .sound = juicerSound,
          .particles = juicerParticle,
          .shaken = {juicer, jugJuicer->child(0)}};
}

// The fruit in the jug, and as many of its pieces as there are on the plate.
List<Obj> level3::fruitInJug() const {
  const Obj fruit = fruitsJug[fruitCounter];
  // The fruit must stay first: juicerAqkingFun gives entry 0 its own slower turn and treats the
  // entries from 1 on as pieces.
  List<Obj> parts{fruit};
  for (int k = 0; k < fruitsPlate[fruitCounter]->childCount(); ++k) parts.push_back(fruit->child(k));
  return parts;
}

// Switches renderers only and leaves the objects as they are. The number of pieces is read from
// the plate, so the fruit in the jug needs at least as many children.
void level3::showFruit(int f, bool shown) const {
  fruitsPlate[f]->enable<SpriteRenderer>(shown);
  fruitsJug[f]->enable<SpriteRenderer>(shown);
  for (int k = 0; k < fruitsPlate[f]->childCount(); ++k) {
    fruitsPlate[f]->child(k)->enable<SpriteRenderer>(shown);
    fruitsJug[f]->child(k)->enable<SpriteRenderer>(shown);
  }
}

Routine level3::juicerCome() {
  co_await seconds(0.9F);
  plate2->child(0)->show();
  slide(juicer, {4.59F, -0.43F});
  co_await seconds(0.5F);
  start(plateFruitBlink());
}

Routine level3::plateFruitBlink() {
  co_await seconds(0.5F);
  juice->setSprite(juiceSprites[fruitCounter]);
  // Clears what the earlier rounds left on the plate and in the jug. The hide() on the jug's fruit
  // outlasts the showFruit call below, which brings back its renderer but not the object; only the
  // fruit on the plate gets a show() here.
  for (int i = 0; i < fruitsPlate.count(); ++i) {
    fruitsJug[i]->hide();
    showFruit(i, false);
  }
  showFruit(fruitCounter, true);
  fruitsPlate[fruitCounter]->show();
  slide(plate2, {0.18F, -1.68F});
  co_await seconds(0.5F);
  offer(plate2);
  isToolDone = false;
}

Routine level3::fruitMove() {
  co_await dropByClip(plate2, jugJuicer, "putFruit2", dragSound, 1.3F);
  start(juicerIndi());
}

Routine level3::juicerIndi() {
  co_await seconds(0.5F);
  playHand("handIndiJuicerBtn");
  // The button is armed only now, with the fruit already in the jug, so the juicer can't be
  // started empty.
  arm(juicer);
  freeze(juicer, false);
}

// The shakes loop back and forth without an end of their own. They run until settleJuicer or
// juicer2Done stops them, so anything newly shaken here has to be stopped in both.
void level3::juicerAqkingFun() {
  juicerHold().press();
  const List<Obj> fruit = fruitInJug();
  rattle(juicer, {0, 0.13F}, 0.3F);
  tween::shakeRotation(fruit[0], {.y = -45, .time = 0.7F, .loop = Loop::pingPong});
  for (int k = 1; k < fruit.count(); ++k)
    tween::shakeRotation(fruit[k], {.y = 45, .time = 0.3F, .loop = Loop::pingPong});
  tween::shakePosition(fruit[0], {.y = 0.1F, .time = 0.5F, .loop = Loop::pingPong});
  tween::shakePosition(jugJuicer->child(0), {.y = 0.13F, .time = 0.4F, .loop = Loop::pingPong});
}

void level3::settleJuicer() const {
  stopTweens(fruitInJug());
  stopTweens({juicer, jugJuicer->child(0)});
  // Comes after the stops, because a position shake still running on the jug would pull against
  // this slide. A shake is cut off at any point of its swing, hence the return to a fixed place.
  slide(jugJuicer->child(0), kJugRest, 0.1F);
}

void level3::juicer2WorkingStopFun() {
  juicerHold().release();
  handIndi->get<Animation>()->play();
  settleJuicer();
}

// Stops the same shakes as settleJuicer but holds back the jug's return for half a second.
// fruitCounter keeps its value here, since bowlsSmallCome and the pouring still need this round's
// number.
Routine level3::juicer2Done() {
  stopTweens(fruitInJug());
  stopTweens({juicer, jugJuicer->child(0)});
  showFruit(fruitCounter, false);
  juicerHold().end();
  celebrate();
  co_await seconds(0.5F);
  slide(jugJuicer->child(0), kJugRest, 0.1F);
  co_await seconds(1);
  itemDropCount = 0;
  start(bowlsSmallCome());
}

Routine level3::bowlsSmallCome() {
  const Obj bowlForJuice = creamBowl[fruitCounter];
  // The juice layer is made invisible before the bowl slides in, so the bowl arrives without juice
  // showing.
  bowlForJuice->child(kJuiceLayer)->setAlpha(0);
  slide(bowlForJuice, {-4.08F, -1.46F});
  co_await seconds(1);
  offer(jugJuicer);
  isToolDone = false;
}

Routine level3::jarCome() {
  const Obj jar = jars[fruitCounter];
  jar->child(0)->setAlpha(0);
  slide(jar, {-4.66F, -1.3F});
  co_await seconds(1);
  offer(jugJuicer);
  isToolDone = false;
}

Routine level3::juicePour() {
  // The number is copied because fruitCounter moves on before the bowl leaves. In the first round
  // the counter is already 1 when creamBowl[0] has to slide away; reading the counter there would
  // send off the next bowl.
  const int f = fruitCounter;
  disarm(creamBowl[f]);
  retire(jugJuicer);
  co_await seconds(0.1F);
  tableClips().play("juicePour2");
  waterSound->play();
  juiceFall[f]->play();
  co_await seconds(2.6F);
  juiceFall[f]->stop();
  waterSound->stop();
  co_await seconds(0.5F);
  celebrate();
  ++fruitCounter;
  co_await seconds(0.5F);
  slide(creamBowl[f], {-4.66F, -11.3F});
  // The counter has already been raised, so 1, 2 and 3 lead to another plate and 4 ends the
  // juicing: four rounds in all.
  if (fruitCounter <= 3) {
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
  // All the bowls are armed together, so they can be stirred in any order. spoonRub disarms each
  // one as it is finished.
  armAll(creamBowl);
  isToolDone = false;
  mixtureCounter = 0;
}

// Runs once for each report of the spoon resting on a bowl, so the fades and the bar advance with
// contact, not with distance stirred. The state of a bowl is kept in the alpha of its layers,
// which lets the player leave it half mixed and come back.
void level3::spoonRub(Obj bowlTouched) {
  if (!mixSound->isPlaying()) {
    mixSound->play();
    spoon->setOrder(kStirringOrder);
  }
  const auto splashes = bowlTouched->child(kStirSplashes)->getAbove<ParticleSystem>();
  splashes->play();
  advanceBar(kStirStep);
  // Relies on the layer numbers being consecutive and on kMixedLayer being the last: the ones
  // before it fade out while it fades in.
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

  // The fade ends just above 0.98, so the layers are set to their exact final values, after the
  // bobbing has been stopped.
  for (int k = kCreamLayer; k <= kMixedLayer; ++k) tween::stop(bowlTouched->child(k));
  bowlTouched->child(kCreamLayer)->setAlpha(0);
  bowlTouched->child(kJuiceLayer)->setAlpha(0);
  bowlTouched->child(kMixedLayer)->setAlpha(kOpaque);
  bowlTouched->child(kMixedLayer)->setLocalPosition({});
  splashes->stop();
  isToolDone = true;
  // Without this the bowl, now fully mixed, would pass the check above at its next report and be
  // counted a second time.
  disarm(bowlTouched);
  if (++mixtureCounter < kCreamBowls) return;

  retire(spoon);
  slide(spoon, {-5.14F, -11.6F});
  completion->play();
  burst();
  clearBar();
  // The last bowl can be finished with the spoon still in the hand, so the sound and the particles
  // are stopped here as well as in the release rule.
  mixSound->stop();
  for (int i = 0; i < kCreamBowls; ++i) mixParticlesS[i]->stop();
  stopTweens(allBowlItems);
  for (int i = 0; i < kBowlItemsCleared; ++i) allBowlItems[i]->hide();
  jarCounter = 0;
  start(hanger3Come());
}

}  // namespace game
