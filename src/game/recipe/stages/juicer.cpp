/*
 * Drives the held juicer and the stirring after it as a chain of routines joined by touch rules. A
 * dropped plate leads to juicerIndi, which arms the button; while it is held, tick fills the bar,
 * and juicer2Done hands over to links.afterJuice for a vessel. juicePour then loops back to
 * plateFruitBlink or, after the last plate, calls spoonCome, and spoonRub counts bowls until
 * links.afterStirring takes over. fruitCounter picks the current fruit, stream and vessel, while
 * the state in shared_ belongs to the level and can be changed by its other stages. tick has to be
 * called each frame for the juicer to make progress.
 */
#include "game/recipe/stages/juicer.h"

#include "game/frame/sound_bank.h"
#include "game/recipe/hold.h"

namespace game {
namespace {

constexpr float kStirStep = 0.0018F;
// A mixed layer that starts at alpha 0 needs about 141 calls of spoonRub to pass 0.98, since 140 x
// 0.007 is 0.98. The bar gains about 0.25 in that time, at 0.0018 a call.
constexpr float kStirFade = 0.007F;
constexpr float kStirred = 0.98F;
constexpr int kStirringOrder = 43;
constexpr int kSpoonRestingOrder = 51;
constexpr float kSpoonTilt = 36;
constexpr int kBowlItemsPutAway = 8;

}  // namespace

JuicerStage::JuicerStage(RecipeLevel& level, Shared shared, const Places& places)
    : JuicerStage(level, shared, places, Rows{}) {}

// shared is copied, but its members are references, so the level's fields must outlive the stage,
// as must places. The default afterJuice brings a bowl; a level that fills jars can set jarCome
// instead.
JuicerStage::JuicerStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows)
    : level_(level), shared_(shared), places_(places), rows_(rows) {
  links.afterJuice = [this] { return bowlsSmallCome(); };
}

void JuicerStage::addRules(TouchRules& rules) {
  addJuicerRules(rules);
  addSpoonRules(rules);
}

void JuicerStage::addJuicerRules(TouchRules& rules) {
  rules.onPress(named("plate2"), [this](Obj item) {
    level_.playHand("handIndiJuicerJug");
    arm(jugJuicer);
    pulse(item, false);
  });
  rules.onRelease(named("plate2"), [this](Obj item) {
    level_.handIndi->hide();
    disarm(jugJuicer);
    pulse(item, true);
  });
  rules.onStay(named("plate2"), named("jugJuicer"), [this] { fruitMoveFun(); });

  holdRows(
      level_, rules, named("juicer"), [this] { juicerAqkingFun(); }, [this] { juicer2WorkingStopFun(); });

  rules.onPress(named("jugJuicer"), [this](Obj item) {
    level_.playHand("handIndiJar");
    arm(shared_.bowls[fruitCounter]);
    pulse(item, false);
  });
  rules.onRelease(named("jugJuicer"), [this](Obj item) {
    level_.handIndi->hide();
    disarm(shared_.batterBowl);
    pulse(item, true);
    disarm(shared_.bowls[fruitCounter]);
  });
  rules.onStay(named("jugJuicer"), tagged(kBowlTag), [this] { juicePourFun(); });
}

void JuicerStage::addSpoonRules(TouchRules& rules) {
  rules.onPress(named("spoon"), [this](Obj spoon) {
    level_.playHand("handiNidsmallBowls");
    pulse(spoon, false);
    spoon->setAngle(kSpoonTilt);
  });
  // The release is not told which bowl the spoon was over, so it quiets the items and splashes of
  // them all. links.spoonDown is called unchecked and must be set.
  rules.onRelease(named("spoon"), [this](Obj spoon) {
    stopTweens(shared_.allBowlItems);
    level_.arrow->hide();
    level_.handIndi->hide();
    pulse(spoon, true);
    spoon->setAngle(-kSpoonTilt);
    spoon->setOrder(kSpoonRestingOrder);
    shared_.mixSound->stop();
    for (int i = 0; i < kBowls; ++i) shared_.mixParticlesS[i]->stop();
    links.spoonDown(spoon);
  });
  rules.onStay(named("spoon"), tagged(kBowlTag), [this](Obj, Obj bowl) {
    level_.arrow->hide();
    spoonRub(bowl);
  });
  rules.onEnd(named("spoon"), tagged(kBowlTag), [this](Obj, Obj bowl) { spoonLeaves(bowl); });
}

// juicer2Done clears the working flag before its first wait, and from then on this returns at
// once.
void JuicerStage::tick() {
  if (!shared_.working) return;
  if (heldTick(level_, shared_.working, rows_.rate, {juice}, {fruitsJug[fruitCounter]})) level_.start(juicer2Done());
}

// Sets the bowls' places and juice layers alone; fruitCounter and the count of stirred bowls stay
// as they are.
void JuicerStage::finish() {
  for (int i = 0; i < kBowls; ++i) {
    const Obj bowl = shared_.bowls[i];
    bowl->setLocalPosition(places_.bowlRow[i]);
    bowl->child(kJuiceLayer)->setAlpha(1);
  }
}

// A level that keeps no such note leaves the pointer null, and nothing happens. The note goes
// false as a plate, a vessel or the spoon is offered, and true as a bowl is finished.
void JuicerStage::noteTool(bool done) const {
  if (shared_.toolDone) *shared_.toolDone = done;
}

// The fruit in the jug, and as many of its pieces as there are on the plate.
List<Obj> JuicerStage::jugFruit() const {
  const Obj whole = fruitsJug[fruitCounter];
  // The whole fruit goes first, because juicerAqkingFun treats entry 0 differently from the pieces
  // after it.
  List<Obj> parts{whole};
  for (int k = 0; k < fruitsPlate[fruitCounter]->childCount(); ++k) parts.push_back(whole->child(k));
  return parts;
}

// Switches the graphics and leaves the objects' own shown or hidden state alone. The jug's fruit
// must have at least as many children as the plate's, whose count is used for both.
void JuicerStage::showPieces(int of, bool shown) const {
  fruitsPlate[of]->enable<Graphic>(shown);
  fruitsJug[of]->enable<Graphic>(shown);
  for (int k = 0; k < fruitsPlate[of]->childCount(); ++k) {
    fruitsPlate[of]->child(k)->enable<Graphic>(shown);
    fruitsJug[of]->child(k)->enable<Graphic>(shown);
  }
}

// Ends the looping shakes that juicerAqkingFun starts. It finds the fruit through fruitCounter, so
// it must run before the counter moves on.
void JuicerStage::settle() const {
  stopTweens(jugFruit());
  stopTweens({juicer, jugJuicer->child(0)});
}

Routine JuicerStage::juicerCome() {
  co_await seconds(0.9F);
  plate2->child(0)->show();
  slide(juicer, places_.juicer);
  co_await seconds(0.5F);
  level_.start(plateFruitBlink());
}

// The next plate comes, with only its own fruit to see.
Routine JuicerStage::plateFruitBlink() {
  co_await seconds(0.5F);
  juice->setSprite(juiceSprites[fruitCounter]);
  for (int i = 0; i < fruitsPlate.count(); ++i) {
    fruitsJug[i]->hide();
    showPieces(i, false);
  }
  // Comes after the loop has cleared all the fruits, so the current one is the one left with its
  // graphics on.
  showPieces(fruitCounter, true);
  fruitsPlate[fruitCounter]->show();
  slide(plate2, places_.plate);
  co_await seconds(0.5F);
  offer(plate2);
  noteTool(false);
}

Routine JuicerStage::fruitMove() {
  co_await level_.dropByClip(plate2, jugJuicer, "putFruit2", level_.dragSound, 1.3F);
  level_.start(juicerIndi());
}

// The button is armed here, after the drop clip has ended, so the juicer is offered with the fruit
// already in the jug.
Routine JuicerStage::juicerIndi() {
  co_await seconds(0.5F);
  level_.playHand("handIndiJuicerBtn");
  arm(juicer);
  freeze(juicer, false);
}

namespace {

// Press and release both build their Hold here, so they act on the same button, flag, sound and
// particles.
Hold juicerHold(RecipeLevel& level, bool& working, Obj juicer, Obj jug, Ref<AudioSource> sound,
                Ref<ParticleSystem> particles) {
  return {.level = level,
          .working = working,
          .button = juicer,
          .sound = sound,
          .particles = particles,
          .shaken = {juicer, jug->child(0)}};
}

}  // namespace

void JuicerStage::juicerAqkingFun() {
  juicerHold(level_, shared_.working, juicer, jugJuicer, juicerSound, juicerParticle).press();
  rattle(juicer, {0, rows_.shake}, 0.3F);
  const List<Obj> parts = jugFruit();
  // These shakes loop until settle stops them. For a fruit with three pieces, entry 0 gets y -45
  // over 0.7 s and entries 1 to 3 get y 45 over 0.3 s.
  tween::shakeRotation(parts[0], {.y = -45, .time = 0.7F, .loop = Loop::pingPong});
  for (int k = 1; k < parts.count(); ++k)
    tween::shakeRotation(parts[k], {.y = 45, .time = 0.3F, .loop = Loop::pingPong});
  tween::shakePosition(parts[0], {.y = 0.1F, .time = 0.5F, .loop = Loop::pingPong});
  tween::shakePosition(jugJuicer->child(0), {.y = 0.13F, .time = 0.4F, .loop = Loop::pingPong});
}

// The bar keeps its value, so holding the button again goes on from there.
void JuicerStage::juicer2WorkingStopFun() {
  juicerHold(level_, shared_.working, juicer, jugJuicer, juicerSound, juicerParticle).release();
  level_.handIndi->get<Animation>()->play();
  settle();
  // Follows settle, since the lid's looping shake would otherwise still be moving it during the
  // slide.
  slide(jugJuicer->child(0), places_.jugLidRest, 0.1F);
}

// Reached from tick while the button is still held, so it does its own quieting and does not rely
// on a release.
Routine JuicerStage::juicer2Done() {
  level_.clearBar();
  settle();
  showPieces(fruitCounter, false);
  shared_.working = false;
  juicerSound->stop();
  juicerParticle->stop();
  level_.handIndi->hide();
  retire(juicer);
  level_.celebrate();
  co_await seconds(0.5F);
  slide(jugJuicer->child(0), places_.jugLidRest, 0.1F);
  co_await seconds(1);
  shared_.itemDropCount = 0;
  level_.start(links.afterJuice());
}

// A bowl, or a jar, comes empty for the jug. `layer` is its child that the juice fills.
Routine JuicerStage::vesselComes(Obj vessel, int layer, Vec3 place) {
  // Emptied before the slide, so no juice shows on arrival. Bowls pass child 1 here and jars child
  // 0.
  vessel->child(layer)->setAlpha(0);
  slide(vessel, place);
  co_await seconds(1);
  offer(jugJuicer);
  noteTool(false);
}

Routine JuicerStage::bowlsSmallCome() {
  co_await vesselComes(shared_.bowls[fruitCounter], kJuiceLayer, places_.bowl);
}

Routine JuicerStage::jarCome() {
  co_await vesselComes(shared_.jars[fruitCounter], 0, places_.jar);
}

Routine JuicerStage::juicePour() {
  // Kept in a local because fruitCounter is raised before this bowl slides away.
  const int f = fruitCounter;
  disarm(shared_.bowls[f]);
  retire(jugJuicer);
  co_await seconds(0.1F);
  // The clip is not awaited: the 2.6 s wait below times the stream and sound, so a change to the
  // clip's length calls for a change there too.
  level_.tableClips().play("juicePour2");
  level_.waterSound->play();
  juiceFall[f]->play();
  co_await seconds(2.6F);
  juiceFall[f]->stop();
  level_.waterSound->stop();
  co_await seconds(0.5F);
  level_.celebrate();
  ++fruitCounter;
  co_await seconds(0.5F);
  slide(shared_.bowls[f], places_.filledAway);
  // The counter is already raised: values 1 to 3 bring another plate, and 4 brings the spoon.
  if (fruitCounter < kPlates) {
    level_.start(plateFruitBlink());
  } else {
    slide(juicer, places_.juicerAway);
    level_.start(spoonCome());
  }
}

Routine JuicerStage::spoonCome() {
  SoundManager23::play(&SoundManager23::mixSpeakSound);
  co_await seconds(0.8F);
  for (int i = 0; i < kBowls; ++i) slide(shared_.bowls[i], places_.bowlRow[i]);
  slide(shared_.spoon, places_.spoon);
  co_await seconds(1);
  offer(shared_.spoon);
  // The bowls are armed together, so they can be stirred in whatever order the player likes.
  for (int i = 0; i < kBowls; ++i) arm(shared_.bowls[i]);
  noteTool(false);
  shared_.stirred = 0;
}

void JuicerStage::spoonRub(Obj bowl) {
  // The sound doubles as the mark of a stroke under way. A release stops it and raises the spoon's
  // order, so the next rub has to lower the order again.
  if (!shared_.mixSound->isPlaying()) {
    shared_.mixSound->play();
    shared_.spoon->setOrder(kStirringOrder);
  }
  const auto splashes = bowl->child(kStirSplashes)->getAbove<ParticleSystem>();
  splashes->play();
  level_.advanceBar(kStirStep);
  for (int k = kCreamLayer; k <= kMixedLayer; ++k) {
    const Obj layer = bowl->child(k);
    // Without oneBobAtATime a new bob is added at each call, even while earlier ones run.
    if (!rows_.oneBobAtATime || tween::count(layer) == 0) {
      tween::punchPosition(layer, {.y = 0.05F, .time = 0.4F, .ease = Ease::linear, .loop = Loop::pingPong});
    }
    // The mixed layer gains what the cream and juice layers lose, 0.007 a call, and is put back at
    // its parent's origin.
    if (k == kMixedLayer) {
      layer->setAlpha(layer->alpha() + kStirFade);
      layer->setLocalPosition({});
    } else {
      layer->setAlpha(layer->alpha() - kStirFade);
    }
  }
  if (bowl->child(kMixedLayer)->alpha() <= kStirred) return;

  // The bobs loop, so they are stopped before the layers get their final alpha and position.
  for (int k = kCreamLayer; k <= kMixedLayer; ++k) tween::stop(bowl->child(k));
  bowl->child(kCreamLayer)->setAlpha(0);
  bowl->child(kJuiceLayer)->setAlpha(0);
  bowl->child(kMixedLayer)->setAlpha(kOpaque);
  bowl->child(kMixedLayer)->setLocalPosition({});
  splashes->stop();
  noteTool(true);
  // A finished bowl is disarmed as it is counted. The first three raise the count to 1, 2 and 3
  // and return; the fourth makes it 4 and ends the stirring.
  disarm(bowl);
  if (++shared_.stirred < kBowls) return;

  retire(shared_.spoon);
  slide(shared_.spoon, places_.spoonAway);
  level_.celebrate();
  level_.clearBar();
  shared_.mixSound->stop();
  for (int i = 0; i < kBowls; ++i) shared_.mixParticlesS[i]->stop();
  stopTweens(shared_.allBowlItems);
  // The list may be shorter than eight: with five items all five are hidden, with twelve the first
  // eight.
  for (int i = 0; i < kBowlItemsPutAway && i < shared_.allBowlItems.count(); ++i) shared_.allBowlItems[i]->hide();
  shared_.turn = 0;
  level_.start(links.afterStirring());
}

// The spoon has left a bowl: its layers stop bobbing, and its splashes stop.
void JuicerStage::spoonLeaves(Obj bowl) const {
  log::debug(bowl->name);
  // Covers children 0 to 3. The spoon may come back to an unfinished bowl, as the layers keep the
  // alpha they have reached.
  for (int part = kCreamLayer; part <= kStirSplashes; ++part) tween::stop(bowl->child(part));
  if (const auto splashes = bowl->child(kBowlStream)->getAbove<ParticleSystem>()) splashes->stop();
}

}  // namespace game
