/*
 * Carries the batter from the first powder to the filled tray as a chain of steps. A routine
 * brings a tool in and offers it, the touch rules report its contacts, and the report that
 * completes the work starts the next routine. `links` decides the order at the points where levels
 * differ, and `rows_` decides which touches are answered here and how tools enter. The pours share
 * the level's single fill value, so they are meant to run one at a time.
 */
#include "game/recipe/stages/batter.h"

#include "game/recipe/pouring.h"
#include "game/recipe/stirring.h"

namespace game {
namespace {

constexpr float kPouringBowlTilt = -51;
constexpr float kBowlBack = 0.3F;  // how quickly the bowl comes back to where it poured from

}  // namespace

// The defaults capture `this`, so the stage must stay where it was built. A level replaces links
// after construction. `cheer` and `offered` are called without a check, hence the empty functions,
// while `afterSugar` and `putBack` are tested and may be null. `afterBatter` gets no default and
// is called unchecked, so a level whose bowl pours into the tray has to set it.
BatterStage::BatterStage(RecipeLevel& level, const Places& places, Rows rows)
    : level_(level), places_(places), rows_(rows) {
  links.afterWater = [this] { return powderCome2(); };
  links.afterSugar = [this] { return granderCome(); };
  links.afterWhisk = [this] { return trayCome(); };
  links.replacedByMilk = [this] { return powder2; };
  links.cheer = [] {};
  links.offered = [] {};
}

void BatterStage::addRules(TouchRules& rules) {
  addPourRules(rules);
  if (rows_.whisks) addWhiskRules(rules);
  if (rows_.pours) addTrayRules(rules);
  if (rows_.cheese) addCheeseRules(rules);
}

void BatterStage::addPourRules(TouchRules& rules) {
  const Pourer powderPour{
      .name = "powder", .tilt = places_.powderLean.inHand, .restingTilt = places_.powderLean.atRest, .pours = [this] {
        powderPourFun();
      }};
  const Pourer jugPour{.name = "jug",
                       .tilt = places_.jugLean.inHand,
                       .restingTilt = places_.jugLean.atRest,
                       .liquid = true,
                       .pours = [this] { waterPourFun(); }};
  const Pourer powder2Pour{.name = "powder2",
                           .tilt = places_.powder2Lean.inHand,
                           .restingTilt = places_.powder2Lean.atRest,
                           .pours = [this] { powderPourFun2(); }};
  const Pourer milkPour{.name = "milk",
                        .tilt = places_.milkLean.inHand,
                        .restingTilt = places_.milkLean.atRest,
                        .liquid = true,
                        .pours = [this] { milkPourFun(); }};
  const Pourer eggDrop{.name = "egg", .carried = true, .pours = [this] { eggCrackFun(); }};
  const Pourer sugarPour{
      .name = "sugar", .tilt = places_.sugarLean.inHand, .restingTilt = places_.sugarLean.atRest, .pours = [this] {
        sugarPourFun();
      }};
  PourerHint hint{.show = [this](Obj) { level_.playHand(kBowlHint); }};
  if (rows_.pointsAtBowl) hint.show = [this](Obj) { level_.pointAt(bowl, 1); };
  // Without the egg, `firstPours` is not looked at and all five pours are added. With it,
  // `firstPours` chooses between the full set and just the second powder, the milk and the egg,
  // for a level that handles the other pours itself.
  if (!rows_.cracksEgg) {
    addPourers(level_, rules, bowl, "bowl", {powderPour, jugPour, powder2Pour, milkPour, sugarPour}, hint);
  } else if (rows_.firstPours) {
    addPourers(level_, rules, bowl, "bowl", {powderPour, jugPour, powder2Pour, milkPour, eggDrop, sugarPour}, hint);
  } else {
    addPourers(level_, rules, bowl, "bowl", {powder2Pour, milkPour, eggDrop}, hint);
  }
  // Each contact report sets the sieve shaking, so letting go halfway has to stop it; a completed
  // pour settles it in `powderPourFun`.
  if (rows_.sieveShakes) rules.onRelease(named("powder"), [this] { settleSieve(); });
}

void BatterStage::addWhiskRules(TouchRules& rules) {
  rules.onPress(named("grander"), [this](Obj whisk) {
    level_.arrow->show();
    level_.handIndi->hide();
    level_.handIndi->get<Animation>()->play(kBowlHint);
    arm(bowlCollider);
    pulse(whisk, false);
    whisk->setAngle(places_.whiskInHand);
  });
  rules.onRelease(named("grander"), [this](Obj whisk) {
    level_.stopAiming(whisk, bowlCollider);
    disarm(bowl);
    stopStirring(level_, whisk, mixParticle, granderSOund, batterLayers());
    whisk->setAngle(places_.whiskAtRest);
  });
  rules.onStay(named("grander"), named("bowlCollider"), [this] { granderRub(); });
}

void BatterStage::addTrayRules(TouchRules& rules) {
  rules.onPress(named("bowl"), [this](Obj item) {
    // The clip is stopped before the hand is placed, since one still running could move the hand
    // away from the tray.
    level_.handIndi->get<Animation>()->stop();
    level_.pointAt(tray, 1);
    arm(tray);
    pulse(item, false);
  });
  rules.onRelease(named("bowl"), [this](Obj item) {
    level_.stopAiming(item, tray);
    // The bowl is tipped by the contact reports, not by the press. Letting go before the tray is
    // full therefore has to undo the tilt, the sound and the stream, which `fill` clears up only
    // on its last report.
    item->setAngle(places_.bowlAtRest);
    level_.waterSound->stop();
    streamOf(item, kBowlStream)->stop();
  });
  rules.onStay(named("bowl"), named("tray"), [this] { mixturePourInTray(); });
}

void BatterStage::addCheeseRules(TouchRules& rules) {
  rules.onPress(named("cheez"), [this](Obj cheese) {
    level_.playHand(kBowlHint);
    arm(bowl);
    pulse(cheese, false);
  });
  rules.onRelease(named("cheez"), [this](Obj cheese) { level_.stopAiming(cheese, bowl); });
  rules.onStay(named("cheez"), named("bowl"), [this] { cheezMoveFun(); });
}

// One contact report of a pour. It returns false until the layer is full, then puts the tool down,
// pays one coin and returns true, so callers start the next step on true alone. `firstLayer`
// shifts the child that is filled: the milk layer is 3, so with a `firstLayer` of 1 it fills child
// 4.
bool BatterStage::pourIntoBowl(Obj tool, Ref<AudioSource> sound, BowlChild layer, Vec3 rest, float restingTilt) {
  const bool done = level_.fill({.tool = tool,
                                 .target = bowl,
                                 .sound = sound,
                                 .stream = streamOf(tool),
                                 .fadesIn = {bowl->child(layer + rows_.firstLayer)},
                                 .rest = spot(rest, places_.onBoard)});
  if (!done) return false;
  // `fill` leaves a tool with a resting place upright, so its own resting angle can be set only
  // afterwards.
  tool->setAngle(restingTilt);
  // Runs after `fill` has already started the straight glide, so a level's own path has to take
  // over from a slide in progress.
  if (links.putBack) links.putBack(tool, spot(rest, places_.onBoard));
  links.cheer();
  level_.CoinMove();
  return true;
}

// Plays the beats in order and then offers the tool. `beats` is a reference into the level's
// `Entrances`, which must outlive the routine because it is read again after each wait. The offer
// follows the last moves at once, without waiting for them to arrive; a final beat with a wait and
// no moves delays it.
Routine BatterStage::comeIn(const std::vector<Beat>& beats, Obj tool) {
  for (const Beat& beat : beats) {
    if (beat.wait > 0) co_await seconds(beat.wait);
    for (const Move& move : beat.moves) {
      // Worked out when the beat is reached, so a place on the board uses the board's x at that
      // moment.
      const Vec3 to = spot(move.to, move.onBoard);
      if (move.lateBy <= 0) {
        slide(this->*move.thing, to);
        continue;
      }
      // The delay is taken out of the travel time: a thing 0.2 late moves for `kSlideTime` - 0.2
      // and still arrives after `kSlideTime` in all. `lateBy` must therefore stay below
      // `kSlideTime`.
      tween::moveTo(this->*move.thing, {.position = to,
                                        .time = kSlideTime - move.lateBy,
                                        .delay = move.lateBy,
                                        .ease = Ease::easeOutCubic,
                                        .local = true});
    }
  }
  offer(tool);
  links.offered();
}

// Each step's tool comes by the level's beats, or else as the places say.
Routine BatterStage::bowlCome() {
  return rows_.entrances ? comeIn(rows_.entrances->bowl, powder) : bowlComes();
}
Routine BatterStage::jugCome() {
  return rows_.entrances ? comeIn(rows_.entrances->jug, jug) : jugComes();
}
Routine BatterStage::powderCome2() {
  return rows_.entrances ? comeIn(rows_.entrances->powder2, powder2) : powder2Comes();
}
Routine BatterStage::milkCome() {
  return rows_.entrances ? comeIn(rows_.entrances->milk, milk) : milkComes();
}
Routine BatterStage::eggCome() {
  return rows_.entrances ? comeIn(rows_.entrances->egg, egg) : eggComes();
}
Routine BatterStage::sugarCome() {
  return rows_.entrances ? comeIn(rows_.entrances->sugar, sugar) : sugarComes();
}
Routine BatterStage::granderCome() {
  return rows_.entrances ? comeIn(rows_.entrances->whisk, grander) : whiskComes();
}

Routine BatterStage::bowlComes() {
  slide(bowl, places_.bowl);
  co_await seconds(0.4F);
  slide(powder, places_.powder);
  co_await seconds(1);
  offer(powder);
}

void BatterStage::powderPourFun() {
  if (rows_.sieveShakes) rattle(stainer, {0.16F, 0}, 0.4F);
  if (!pourIntoBowl(powder, level_.powderound, kPowderLayer, places_.powder, places_.powderLean.atRest)) return;
  if (rows_.sieveShakes) settleSieve();
  level_.start(jugCome());
}

Vec3 BatterStage::spot(Vec3 place, bool onBoard) const {
  if (!onBoard) return place;
  // Only x is counted from the board; y is used as given. With the board at x 1.5, a place of {2,
  // 0.3} becomes {3.5, 0.3}.
  return {board->position().x + place.x, place.y};
}

void BatterStage::settleSieve() const {
  // The shake is stopped first, or it would go on moving the sieve after it has been put in place.
  tween::stop(stainer);
  stainer->setLocalPosition(kSieveRest);
}

Routine BatterStage::jugComes() {
  co_await seconds(0.4F);
  slide(stainer, places_.sieveAway);
  slide(powder, places_.powderAway);
  co_await seconds(0.1F);
  slide(jug, places_.jug);
  stainer->hide();
  co_await seconds(1);
  offer(jug);
}

void BatterStage::waterPourFun() {
  if (pourIntoBowl(jug, level_.waterSound, kWaterLayer, places_.jug)) level_.start(links.afterWater());
}

// Sets the end state directly, with no slides, sounds or coins, and starts nothing; the caller
// starts the step that follows. The jug is put at its place because the next entrance slides it
// away from there.
void BatterStage::finishWater() {
  bowl->setLocalPosition(places_.bowl);
  stainer->hide();  // it went with the flour
  for (const int layer : {kPowderLayer, kWaterLayer}) bowlItems[layer]->setAlpha(kOpaque);
  jug->setLocalPosition(places_.jug);
}

Routine BatterStage::plateCheezCome() {
  co_await seconds(0.4F);
  slide(jug, places_.jugAway);
  co_await seconds(0.1F);
  slide(plateCheez, places_.cheesePlate);
  offer(cheez);
}

// The cheese is dropped in whole, onto the bowl's third layer.
Routine BatterStage::cheezMove() {
  const Obj layer = bowl->child(kPowder2Layer);
  // Bowl and cheese are taken out of play before the first wait, so that further contacts do not
  // drop the cheese again.
  disarm(bowl);
  retire(cheez);
  co_await seconds(0.1F);
  co_await level_.lowerOnto(cheez, layer);
  // The layer appears only once `lowerOnto` has hidden the falling cheese, so the one takes over
  // from the other.
  layer->show();
  co_await seconds(0.3F);
  level_.celebrate();
  links.cheer();
  level_.start(milkCome());
}

Routine BatterStage::powder2Comes() {
  co_await seconds(0.4F);
  slide(jug, places_.jugAway);
  co_await seconds(0.1F);
  slide(powder2, places_.powder2);
  offer(powder2);
}

void BatterStage::powderPourFun2() {
  if (!pourIntoBowl(powder2, level_.powderound, kPowder2Layer, places_.powder2Rest)) return;
  if (places_.powder2Aside) slide(powder2, *places_.powder2Aside);
  level_.start(milkCome());
}

Routine BatterStage::milkComes() {
  co_await seconds(0.4F);
  // By default the second powder leaves here. A level that uses the cheese can point the link at
  // whatever stands in that place instead.
  slide(links.replacedByMilk(), places_.beforeMilkAway);
  slide(milk, places_.milk);
  co_await seconds(0.1F);
  offer(milk);
}

void BatterStage::milkPourFun() {
  if (pourIntoBowl(milk, level_.waterSound, kMilkLayer, places_.milk, places_.milkLean.atRest)) {
    level_.start(eggCome());
  }
}

Routine BatterStage::eggComes() {
  co_await seconds(0.4F);
  slide(milk, places_.milkAway);
  co_await seconds(0.1F);
  slide(egg, places_.egg);
  co_await seconds(1);
  offer(egg);
}

// The egg goes in whole, so there is no fill and no bar, and no coin is paid here; the next step
// waits for the clip, the sound and the celebration.
Routine BatterStage::eggCrack() {
  co_await level_.dropByClip(egg, bowl, "eggMove2", eggCrackSound, 1.2F);
  links.cheer();
  level_.start(sugarCome());
}

Routine BatterStage::sugarComes() {
  co_await seconds(0.8F);
  slide(sugar, places_.sugar);
  co_await seconds(0.1F);
  offer(sugar);
}

void BatterStage::sugarPourFun() {
  // The pour has to come first in the condition, since it does the work of each report. Tested the
  // other way round, a null `afterSugar` would keep the sugar from pouring at all.
  if (pourIntoBowl(sugar, level_.powderound, kSugarLayer, places_.sugarRest) && links.afterSugar) {
    level_.start(links.afterSugar());
  }
}

Routine BatterStage::whiskComes() {
  co_await seconds(0.4F);
  slide(sugar, places_.sugarAway);
  co_await seconds(0.8F);
  slide(grander, places_.whisk);
  co_await seconds(1);
  offer(grander);
}

// Copies the first seven entries, so `bowlItems` must hold at least that many, in the order of
// `BowlChild`.
List<Obj> BatterStage::batterLayers() const {
  List<Obj> layers;
  for (int i = 0; i < kBowlItems; ++i) layers.push_back(bowlItems[i]);
  return layers;
}

void BatterStage::granderRub() {
  level_.arrow->hide();
  List<Obj> ingredients = batterLayers();
  // The batter is the last of the seven layers. Taking it off leaves the six ingredients to fade
  // out while the batter fades in.
  ingredients.pop_back();
  const EasedFill whisking{.tool = grander,
                           .target = bowlCollider,
                           .sound = granderSOund,
                           .stream = mixParticle,
                           .rate = 0.005F,
                           .fadesIn = {bowlItems[kBatterLayer]},
                           .fadesOut = ingredients,
                           .rest = places_.whiskDone.value_or(places_.whisk)};
  if (!stir(level_, whisking, rows_.whiskClip, batterLayers())) return;
  grander->setAngle(places_.whiskAtRest);
  links.cheer();
  level_.start(links.afterWhisk());
}

Routine BatterStage::trayCome() {
  co_await seconds(0.4F);
  slide(grander, places_.whiskAway);
  slide(bowl, places_.pouring);
  resize(bowl, {places_.bowlScale, places_.bowlScale, 0});
  co_await seconds(0.5F);
  slide(tray, places_.tray);
  co_await seconds(1);
  offer(bowl);
}

void BatterStage::mixturePourInTray() {
  bowl->setAngle(kPouringBowlTilt);
  if (!level_.fill({.tool = bowl,
                    .target = tray,
                    .sound = level_.waterSound,
                    .stream = streamOf(bowl, kBowlStream),
                    .fadesIn = trayLayer(kTrayBatter),
                    .fadesOut = rows_.bowlEmpties ? List<Obj>{bowlItems[kBatterLayer]} : List<Obj>{},
                    .rest = places_.pouring})) {
    return;
  }
  bowl->setAngle(places_.bowlAtRest);
  // This second slide replaces the pace `fill` chose, bringing the bowl back in 0.3 seconds.
  slide(bowl, places_.pouring, kBowlBack);
  level_.CoinMove();
  links.cheer();
  level_.celebrate();
  level_.start(links.afterBatter());
}

void BatterStage::finish() {
  bowl->setLocalPosition(places_.pouring);
  bowl->setScale({places_.bowlScale, places_.bowlScale, 0});
  // The loop clears the batter layer too, so that layer has to be made opaque after it, not
  // before.
  for (const Obj layer : bowlItems) layer->setAlpha(0);
  bowlItems[kBatterLayer]->setAlpha(kOpaque);
  stainer->hide();
  tray->setLocalPosition(places_.tray);
  for (const Obj layer : trayLayer(kTrayBatter)) layer->setAlpha(kOpaque);
}

// Gives the layers that must fade as one. With `toppedTrayLayers` set, the layer needs a child 0,
// and both come back, so a fill treats the top exactly like the layer under it.
List<Obj> BatterStage::trayLayer(int child) const {
  const Obj layer = tray->child(child);
  if (!rows_.toppedTrayLayers) return {layer};
  return {layer, layer->child(0)};
}

}  // namespace game
